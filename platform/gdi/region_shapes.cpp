#include <algorithm>
#include <cstdlib>

#include "platform/gdi/region.h"
#include "platform/gdi/region_ellipse.h"

namespace gdi {

std::vector<int> EllipseRowInsets(int w, int h) {
  std::vector<int> insets(std::max((h + 1) / 2, 0), 0);
  if (w < 2 || h < 2) return insets;
  // Doubled units keep the centres of an even number of pixels integral: the
  // pixel centres are at X = 2x + 1 - w, the semi-axes are w - 1 and h - 1.
  using Wide = __int128;
  const Wide a = w - 1, b = h - 1, a2 = a * a, b2 = b * b, a2b2 = a2 * b2;
  auto off = [&](long long x, long long y) {
    const Wide v = Wide(x) * x * b2 + Wide(y) * y * a2 - a2b2;
    return v < 0 ? -v : v;
  };
  long long x = (w & 1) ? 0 : 1, y = h - 1;
  while (y >= 0) {
    const auto row = static_cast<std::size_t>((h - 1 - y) / 2);
    if (x >= a) {  // reached the side: the rows to the middle are whole
      std::fill(insets.begin() + static_cast<long>(row), insets.end(), 0);
      break;
    }
    insets[row] = static_cast<int>((w - 1 - x) / 2);
    const Wide e = off(x + 2, y), se = off(x + 2, y - 2), s = off(x, y - 2);
    if (e <= se && e <= s) {
      x += 2;
    } else if (se <= s) {
      x += 2;
      y -= 2;
    } else {
      y -= 2;
    }
  }
  return insets;
}

// Elliptic and rounded regions lie one pixel inside their rectangle's right
// and bottom edges: the shape fills (l, t) .. (r - 1, b - 1), its corners are
// ellipses of the corner size cut down to that rectangle.
Region Region::RoundRect(int l, int t, int r, int b, int cornerW, int cornerH) {
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  --r;
  --b;
  const int w = r - l, h = b - t;
  if (w <= 0 || h <= 0) return {};
  const int ew = std::min(std::abs(cornerW), w), eh = std::min(std::abs(cornerH), h);
  if (ew < 2 || eh < 2) return FromRect(l, t, r, b);
  const std::vector<int> insets = EllipseRowInsets(ew, eh);
  const int cornerRows = static_cast<int>(insets.size());
  std::vector<Span> spans;
  spans.reserve(h);
  for (int y = t; y < b; ++y) {
    const int fromEdge = std::min(y - t, b - 1 - y);
    const int in = fromEdge < cornerRows ? insets[fromEdge] : 0;
    if (l + in < r - in) spans.push_back({y, l + in, r - in});
  }
  return Region(std::move(spans));
}

Region Region::Ellipse(int l, int t, int r, int b) {
  return RoundRect(l, t, r, b, std::abs(r - l), std::abs(b - t));
}

}  // namespace gdi
