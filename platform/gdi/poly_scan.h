#pragma once
#include <span>
#include <vector>

#include "platform/gdi/geometry.h"
#include "platform/gdi/region.h"

namespace gdi {

// The pixels inside the closed polygon through `points`, as sorted spans, for
// rows yMin <= y < yMax only. Pixel (x, y) is sampled at the point (x, y): an
// edge crosses row y when it starts at or above y and ends below it, and a run
// between two crossings at xa <= xb covers ceil(xa) <= x < ceil(xb). This is
// the rule both polygon regions and filled polygons follow, computed exactly.
std::vector<Span> PolygonSpans(std::span<const Point> points, PolyFillMode mode, int yMin,
                               int yMax);

}  // namespace gdi
