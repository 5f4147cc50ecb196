#pragma once
#include <array>
#include <vector>

#include "editor/canvas_state.h"
#include "platform/gdi/color.h"

namespace vellix {

struct EditorState;

// The "Line" tool with Line Type "3D" (tool 59): a segment as rubber band on
// Preview; on Final a shaded tube of ToolSize + 2 pairs of parallel lines,
// dark at the edges and light in the middle.
void Draw3DLine(EditorState& state, int x, int y, ShapeStage stage);

// The ten two-pixel pens of the tube and of the bevels, lightest first: pen 0
// is the colour raised by 40 per channel (capped at 255), each next pen 10
// darker (not below 0).
std::array<gdi::Color, 10> ShadeRamp(gdi::Color colour);

// The pen index of each pass of the 3D line, outermost pass first.
std::vector<int> Line3DPenIndices(int toolSize);

}  // namespace vellix
