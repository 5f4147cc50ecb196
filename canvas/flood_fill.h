#pragma once

namespace vellix {

struct EditorState;

// The flood fill (tool 58) at (x, y): the pixels connected to (x, y) that
// have its colour are painted with the brush of FillStyle in PrimaryColor;
// the fill stops at any other colour. Hatches keep the old pixels between
// their lines. A click on a pixel already in PrimaryColor changes nothing,
// whatever the fill; so does a fill style without a brush (gradients,
// texture). Throws platform::Error when a pattern file cannot be loaded.
void FloodFillAt(EditorState& state, int x, int y);

}  // namespace vellix
