#pragma once
#include "editor/canvas_state.h"

namespace vellix {

// The "Border" shapes (tool id = BorderShape): a frame just inside the
// dragged box, of lines or a shaded bevel as the border style dialog set it.
void DrawEllipseBorder(const CanvasState& canvas, int x, int y, ShapeStage stage);    // tool 2
void DrawRectangleBorder(const CanvasState& canvas, int x, int y, ShapeStage stage);  // tool 3
void DrawRoundRectBorder(const CanvasState& canvas, int x, int y, ShapeStage stage);  // tool 4

inline constexpr const char* kBorderTooSmall = "The bounding box needs to be bigger";

}  // namespace vellix
