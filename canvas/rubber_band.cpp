#include "canvas/rubber_band.h"

#include "canvas/canvas_geometry.h"
#include "editor/canvas_state.h"
#include "editor/canvas_surface.h"
#include "editor/editor_state.h"

namespace vellix {
namespace {

// The frame from a to b inverted, as DrawFrame draws it. Each side goes
// through its own device context, so that the panel repaints four thin
// strips and not the whole box they enclose: a band follows every mouse move.
// A solid pen restarts nothing between sides, so the pixels are DrawFrame's.
void XorFrame(CanvasSurface& surface, gdi::Point a, gdi::Point b) {
  const gdi::Point corners[] = {a, {b.x, a.y}, b, {a.x, b.y}, a};
  for (int side = 0; side < 4; ++side) {
    CanvasDC dc(surface);
    dc->SetROP2(gdi::Rop2::XorPen);
    dc->SelectPen(gdi::Pen::Solid(1, gdi::kWhite));
    const gdi::Point from = corners[side];
    const gdi::Point to = corners[side + 1];
    DrawLine(*dc, from.x, from.y, to.x, to.y);
  }
}

}  // namespace

void RubberBand(EditorState& state, int x, int y) {
  CanvasState& canvas = state.Canvas;
  XorFrame(state.CanvasWindow, canvas.DragStart, canvas.DragLast);
  XorFrame(state.CanvasWindow, canvas.DragStart, {x, y});
  canvas.SelectionRect = {canvas.DragStart.x, canvas.DragStart.y, x, y};
}

void EraseRubberBand(EditorState& state) {
  const SelectionBounds& s = state.Canvas.SelectionRect;
  XorFrame(state.CanvasWindow, {s.left, s.top}, {s.right, s.bottom});
}

}  // namespace vellix
