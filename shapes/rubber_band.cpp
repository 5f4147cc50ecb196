#include "shapes/rubber_band.h"

#include "editor/editor_state.h"

namespace vellix {
namespace {

void SelectBandInk(gdi::DeviceContext& dc) {
  dc.SetROP2(gdi::Rop2::XorPen);
  dc.SelectPen(gdi::Pen::Solid(1, PreviewInk));
  dc.SelectBrush(gdi::Brush::Hollow());
}

// The frame from a to c in the band's ink. Each side goes through its own
// device context, so that the panel repaints four thin strips and not the
// box they enclose, nor the tiles the strips of one context would join. A
// solid pen restarts nothing between sides, so the pixels are FrameOutline's.
void XorFrame(CanvasSurface& surface, gdi::Point a, gdi::Point c) {
  const gdi::Point corners[] = {a, {c.x, a.y}, c, {a.x, c.y}, a};
  for (int side = 0; side < 4; ++side) {
    CanvasDC dc(surface);
    SelectBandInk(*dc);
    SegmentOutline(*dc, corners[side], corners[side + 1]);
  }
}

}  // namespace

void EraseLastOutline(gdi::DeviceContext& dc, OutlineFn outline, const CanvasState& canvas) {
  SelectBandInk(dc);
  outline(dc, canvas.DragStart, canvas.DragLast);
}

// Only the strips the two outlines touch are repainted, not the box around
// them: a preview follows every mouse move.
void PreviewOutline(EditorState& state, OutlineFn outline, gdi::Point to) {
  const CanvasState& canvas = state.Canvas;
  CanvasDC dc(state.CanvasWindow, CanvasDC::Repaint::Strips);
  EraseLastOutline(*dc, outline, canvas);
  outline(*dc, canvas.DragStart, to);
  dc->SetROP2(gdi::Rop2::CopyPen);
}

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

void SegmentOutline(gdi::DeviceContext& dc, gdi::Point a, gdi::Point c) {
  dc.MoveTo(a.x, a.y);
  dc.LineTo(c.x, c.y);
}

void RectangleOutline(gdi::DeviceContext& dc, gdi::Point a, gdi::Point c) {
  dc.Rectangle(a.x, a.y, c.x, c.y);
}

void EllipseOutline(gdi::DeviceContext& dc, gdi::Point a, gdi::Point c) {
  dc.Ellipse(a.x, a.y, c.x, c.y);
}

void FrameOutline(gdi::DeviceContext& dc, gdi::Point a, gdi::Point c) {
  dc.MoveTo(a.x, a.y);
  dc.LineTo(c.x, a.y);
  dc.LineTo(c.x, c.y);
  dc.LineTo(a.x, c.y);
  dc.LineTo(a.x, a.y);
}

void ClosedSegments(gdi::DeviceContext& dc, std::span<const gdi::Point> points) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    const gdi::Point& from = points[i];
    // The remainder joins the last point back to the first; an empty list draws nothing.
    const gdi::Point& to = points[(i + 1) % points.size()];
    dc.MoveTo(from.x, from.y);
    dc.LineTo(to.x, to.y);
  }
}

}  // namespace vellix
