#pragma once
#include "editor/canvas_state.h"

namespace vellix {

struct EditorState;

// The "Border" shapes (tool id = BorderShape): a frame just inside the
// dragged box, of lines or a shaded bevel as the border style dialog set it.
void DrawEllipseBorder(EditorState& state, int x, int y, ShapeStage stage);    // tool 2
void DrawRectangleBorder(EditorState& state, int x, int y, ShapeStage stage);  // tool 3
void DrawRoundRectBorder(EditorState& state, int x, int y, ShapeStage stage);  // tool 4

inline constexpr const char* kBorderTooSmall = "The bounding box needs to be bigger";

}  // namespace vellix
