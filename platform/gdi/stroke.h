#pragma once
#include <span>
#include <vector>

#include "platform/gdi/dc.h"

namespace gdi {

// Strokes the path through `points` with the context's selected pen, through
// its ROP2, as LineTo / Polyline / Polygon outlines do: a one-pixel pen as
// lines that leave out the final end pixel, a wider pen with round ends and
// round joins with every pixel painted once. `closed` joins the last point
// back to the first.
void StrokePath(DeviceContext& dc, std::span<const Point> points, bool closed);

// The pixels a pen wider than one pixel covers along that path, within the
// bitmap and the clip region's bounds: sorted spans, each pixel once.
std::vector<Span> WideOutlineSpans(const DeviceContext& dc, std::span<const Point> points,
                                   bool closed);

}  // namespace gdi
