#include "shapes/rubber_band.h"

#include "editor/editor_state.h"

namespace vellix {

void EraseLastOutline(gdi::DeviceContext& dc, OutlineFn outline, const CanvasState& canvas) {
  dc.SetROP2(gdi::Rop2::XorPen);
  dc.SelectPen(gdi::Pen::Solid(1, PreviewInk));
  dc.SelectBrush(gdi::Brush::Hollow());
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
    const gdi::Point& to = points[(i + 1) % points.size()];
    dc.MoveTo(from.x, from.y);
    dc.LineTo(to.x, to.y);
  }
}

}  // namespace vellix
