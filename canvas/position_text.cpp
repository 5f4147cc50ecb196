/*
 * Builds the pointer text from the drag state alone, changing nothing: the long form needs both a
 * held button and a tool listed here.
 */
#include "canvas/position_text.h"

#include <algorithm>
#include <cstdlib>

#include "editor/canvas_state.h"
#include "editor/editor_state.h"
#include "editor/tool_ids.h"

namespace vellix {
namespace {

// The scissors and the text effects are not listed, so their drags show only the pointer position.
constexpr int kExtentTools[] = {
    tool::kEllipseBorder, tool::kRectangleBorder, tool::kRoundRectBorder, tool::kRectangle,
    tool::kRoundRect,     tool::kEllipse,         tool::kOctagon,         tool::kPlainLine,
    tool::kDiamond,       tool::kRoundBullet,     tool::kSquareBullet,    tool::kRoundedBullet,
    tool::k3DLine,
};

std::string Number(long long n) { return std::to_string(n); }

}  // namespace

bool ShowsDragExtent(int tool) {
  return std::find(std::begin(kExtentTools), std::end(kExtentTools), tool) !=
         std::end(kExtentTools);
}

std::string PositionText(const EditorState& state, int x, int y) {
  const CanvasState& canvas = state.Canvas;
  if (!canvas.ButtonDown || !ShowsDragExtent(state.CurrentTool)) return Number(x) + "," + Number(y);
  const gdi::Point s = canvas.DragStart;
  // Widened before subtracting, so the difference of two ints cannot overflow. The absolute value
  // drops the direction: a drag from 110,70 back to 10,20 still reads 100 x 50.
  return Number(s.x) + "," + Number(s.y) + " to " + Number(x) + "," + Number(y) + " : " +
         Number(std::llabs(static_cast<long long>(x) - s.x)) + " x " +
         Number(std::llabs(static_cast<long long>(y) - s.y));
}

}  // namespace vellix
