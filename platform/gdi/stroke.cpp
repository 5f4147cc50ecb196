/*
 * Strokes a path by pen width: thin pens go segment by segment through one line object, wider ones
 * become spans computed for the whole path first.
 */
#include "platform/gdi/stroke.h"

#include "platform/gdi/line_cosmetic.h"
#include "platform/gdi/wide_pen.h"

namespace gdi {

void StrokePath(DeviceContext& dc, std::span<const Point> points, bool closed) {
  const Pen& pen = dc.pen();
  if (pen.isNull() || points.size() < 2) return;
  if (pen.width <= 1) {
    CosmeticLine line(dc);
    for (std::size_t i = 1; i < points.size(); ++i) line.Segment(points[i - 1], points[i]);
    // With two points this runs the only segment again, backwards.
    if (closed) line.Segment(points.back(), points.front());
    return;
  }
  // Segments overlap at joins; painting each pixel once keeps an XOR pen from cancelling itself
  // there.
  for (const Span& s : WideOutlineSpans(dc, points, closed))
    dc.PaintSpanColor(s.y, s.x0, s.x1, pen.color, dc.rop2());
}

std::vector<Span> WideOutlineSpans(const DeviceContext& dc, std::span<const Point> points,
                                   bool closed) {
  // Wide pens are solid whatever their style, as GDI draws them.
  Rect box = dc.target().bounds();
  // Only the region's bounding box cuts the spans, so they can still cover pixels outside an
  // irregular region.
  if (dc.clipRegion()) box = box.intersected(dc.clipRegion()->bounds());
  return WidePenSpans(points, closed, dc.pen().width, box);
}

}  // namespace gdi
