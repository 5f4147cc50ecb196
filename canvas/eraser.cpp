/*
 * Erases by stamping one white square, its size looked up from the tool size.
 */
#include "canvas/eraser.h"

#include <algorithm>
#include <array>

#include "editor/canvas_surface.h"
#include "editor/editor_state.h"

namespace vellix {

int EraserHalfSize(int toolSize) {
  static constexpr std::array<int, 10> kHalfSize = {2, 3, 4, 5, 6, 8, 10, 12, 14, 16};
  return kHalfSize[std::clamp(toolSize, 1, 10) - 1];
}

void EraseAt(EditorState& state, int x, int y) {
  const int c = EraserHalfSize(state.ToolSize);
  CanvasDC dc(state.CanvasWindow);
  dc->SelectPen(gdi::Pen::Solid(1, gdi::kWhite));
  dc->SelectBrush(gdi::Brush::Solid(gdi::kWhite));
  // The right and bottom edges are exclusive: c = 2 covers x - 1 to x + 1, three pixels.
  dc->Rectangle(x - c + 1, y - c + 1, x + c, y + c);
}

}  // namespace vellix
