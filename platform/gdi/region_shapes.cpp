#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/gdi/region.h"

namespace gdi {

namespace {

using Wide = unsigned __int128;

// Elliptic and rounded regions cover one pixel less to the right and below
// than their rectangle: the shape is laid in (l, t) .. (r - 1, b - 1), and a
// corner ellipse of ew x eh pixels keeps the pixels whose centres lie inside
// it. Works in doubled units so that half-pixel centres stay integral.
class CornerEllipse {
 public:
  CornerEllipse(int ew, int eh) : ew_(ew), eh_(eh) {}

  // How many pixels of corner row i (0 = outermost) lie outside the ellipse,
  // counted from the corner box's side; ew / 2 rounded up when none is inside.
  int inset(int i) const {
    const std::int64_t a = ew_, b = eh_;
    const std::int64_t y = std::llabs(2 * static_cast<std::int64_t>(i) + 1 - b);
    // Largest |X| with X^2 b^2 + y^2 a^2 <= a^2 b^2, X of the parity of ew + 1.
    const Wide limit = Wide(a * a) * Wide(b * b - y * y) / Wide(b * b);
    auto x = static_cast<std::int64_t>(std::sqrt(static_cast<long double>(limit)));
    while (x > 0 && Wide(x) * Wide(x) > limit) --x;
    while (Wide(x + 1) * Wide(x + 1) <= limit) ++x;
    if ((x & 1) == (a & 1)) --x;
    if (x < 0) return static_cast<int>((a + 1) / 2);
    return static_cast<int>((a - 1 - x) / 2);
  }

 private:
  int ew_;
  int eh_;
};

}  // namespace

Region Region::RoundRect(int l, int t, int r, int b, int cornerW, int cornerH) {
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  --r;
  --b;
  const int w = r - l, h = b - t;
  if (w <= 0 || h <= 0) return {};
  const int ew = std::min(std::abs(cornerW), w), eh = std::min(std::abs(cornerH), h);
  if (ew < 2 || eh < 2) return FromRect(l, t, r, b);
  const CornerEllipse corner(ew, eh);
  std::vector<Span> spans;
  spans.reserve(h);
  const int cornerRows = (eh + 1) / 2;
  for (int y = t; y < b; ++y) {
    const int fromEdge = std::min(y - t, b - 1 - y);
    const int in = fromEdge < cornerRows ? corner.inset(fromEdge) : 0;
    if (l + in < r - in) spans.push_back({y, l + in, r - in});
  }
  return Region(std::move(spans));
}

Region Region::Ellipse(int l, int t, int r, int b) {
  return RoundRect(l, t, r, b, std::abs(r - l), std::abs(b - t));
}

}  // namespace gdi
