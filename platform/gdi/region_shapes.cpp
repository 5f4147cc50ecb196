#include <algorithm>
#include <cstdlib>

#include "platform/gdi/region.h"
#include "platform/gdi/shape_rows.h"

namespace gdi {

// Elliptic and rounded regions lie one pixel inside their rectangle's right
// and bottom edges: they are the shape of the box (l, t, r - 1, b - 1), with
// quarters of the corner ellipse, cut down to that box, traced as the drawn
// shapes are (see shape_rows.h). Unlike a drawn shape, a corner ellipse two
// pixels wide or high keeps its trace; only a thinner one leaves a rectangle.
Region Region::RoundRect(int l, int t, int r, int b, int cornerW, int cornerH) {
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  const Rect inner{l, t, r - 1, b - 1};
  if (inner.empty()) return {};
  const ShapeRows rows = CorneredRows(inner, cornerW, cornerH, inner.top, inner.bottom);
  std::vector<Span> spans;
  spans.reserve(rows.ranges.size());
  for (int y = rows.first; y < rows.first + static_cast<int>(rows.ranges.size()); ++y) {
    const RowRange s = rows.at(y);
    if (!s.empty()) spans.push_back({y, s.x0, s.x1 + 1});
  }
  return Region(std::move(spans));
}

Region Region::Ellipse(int l, int t, int r, int b) {
  return RoundRect(l, t, r, b, std::abs(r - l), std::abs(b - t));
}

}  // namespace gdi
