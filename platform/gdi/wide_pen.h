#pragma once
#include <span>
#include <vector>

#include "platform/gdi/geometry.h"
#include "platform/gdi/region.h"

namespace gdi {

// Pens are at most this wide; wider ones are drawn this wide.
constexpr int kMaxPenWidth = 1 << 16;

// Pixels left out at each end of row j of the round dab of a `width`-pixel
// pen (the pixel set of a width x width ellipse); `width` rows.
std::vector<int> RoundDabInsets(int width);

// The pixels a pen `width` (>= 2) pixels wide covers along the path through
// `points`: a round dab on every vertex and a band along every segment (the
// last point joined back to the first when `closed`), limited to `box`. The
// spans come sorted by row, then x, and never overlap, so each pixel is
// painted once.
std::vector<Span> WidePenSpans(std::span<const Point> points, bool closed, int width,
                               const Rect& box);

}  // namespace gdi
