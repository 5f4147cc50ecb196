#pragma once

namespace vellix {

struct EditorState;

// The decorative frame's settings, as the border style dialog shows and
// changes them: line frame (1), wide bevel (2) or narrow bevel (3), the
// outer and inner lines' styles and counts, and whether a bevel's inner
// lines are off.
struct BorderSettings {
  int kind = 1;
  int outerLineStyle = 1;
  int outerLineCount = 6;
  int innerLineStyle = 1;
  int innerLineCount = 2;
  bool bevelLinesOff = false;
};

// The settings the editor state holds, and putting settings there.
BorderSettings BorderSettingsOf(const EditorState& state);
void SetBorderSettings(EditorState& state, const BorderSettings& settings);

}  // namespace vellix
