#include "platform/gdi/shape_rows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace gdi {

namespace {

using Int = std::int64_t;
using Wide = __int128;

// GDI keeps coordinates within 27 bits; within that range every product
// below fits in 128 bits.
constexpr int kCoordLimit = 1 << 27;

int ClampCoord(int v) { return std::clamp(v, -kCoordLimit, kCoordLimit); }

Int ISqrt(Wide n) {
  if (n <= 0) return 0;
  auto s = static_cast<Int>(std::sqrt(static_cast<long double>(n)));
  while (static_cast<Wide>(s) * s > n) --s;
  while (static_cast<Wide>(s + 1) * (s + 1) <= n) ++s;
  return s;
}

// Offsets are doubled so that half-pixel centres stay integers: A and B are
// the doubled semi-axes (box width - 1, height - 1), Y the doubled distance
// of a row from the centre (same parity as B). Returns the largest doubled
// offset X (same parity as A) of a pixel of that row inside the ellipse.
//
// A pixel is inside when its midpoint half a pixel towards the centre lies
// strictly inside the ellipse, taken vertically (the flat part) or
// horizontally (the steep part), which is what a midpoint ellipse plots;
// the pixels at the ends of both axes are always inside.
Int HalfWidth(Int Y, Int A, Int B) {
  if (Y == B % 2) return A;
  const Wide a2 = static_cast<Wide>(A) * A;
  const Wide b2 = static_cast<Wide>(B) * B;
  Int best = -1;
  const Wide flat = a2 * (b2 - static_cast<Wide>(Y - 1) * (Y - 1));
  if (flat > 0) best = ISqrt(flat - 1) / B;
  const Wide steep = a2 * (b2 - static_cast<Wide>(Y) * Y);
  if (steep > 0) best = std::max(best, 1 + ISqrt(steep - 1) / B);
  best = std::min(best, A);
  if (best >= 0 && (A - best) % 2 != 0) --best;
  if (Y == B) best = std::max(best, A % 2);
  return best;
}

template <class RowFn>
ShapeRows BuildRows(const Rect& box, int yFrom, int yTo, RowFn&& rowAt) {
  ShapeRows rows;
  rows.top = box.top;
  rows.bottom = box.bottom;
  rows.first = std::max(yFrom, box.top);
  const int last = std::min(yTo, box.bottom);
  if (last > rows.first) {
    rows.ranges.reserve(static_cast<std::size_t>(last - rows.first));
    for (int y = rows.first; y < last; ++y) rows.ranges.push_back(rowAt(y));
  }
  return rows;
}

}  // namespace

Rect ClampShapeBox(const Rect& box) {
  return Rect{ClampCoord(box.left), ClampCoord(box.top), ClampCoord(box.right),
              ClampCoord(box.bottom)}
      .normalized();
}

ShapeRows RectangleRows(const Rect& box, int yFrom, int yTo) {
  const Rect b = ClampShapeBox(box);
  if (b.empty()) return {};
  return BuildRows(b, yFrom, yTo, [&](int) { return RowRange{b.left, b.right - 1}; });
}

ShapeRows EllipseRows(const Rect& box, int yFrom, int yTo) {
  const Rect b = ClampShapeBox(box);
  if (b.empty()) return {};
  const Int A = b.width() - 1, B = b.height() - 1;
  if (A == 0 || B == 0) return RectangleRows(b, yFrom, yTo);
  const Int cx2 = Int{b.left} + b.right - 1, cy2 = Int{b.top} + b.bottom - 1;
  return BuildRows(b, yFrom, yTo, [&](int y) {
    const Int X = HalfWidth(std::abs(2 * Int{y} - cy2), A, B);
    return RowRange{static_cast<int>((cx2 - X) / 2), static_cast<int>((cx2 + X) / 2)};
  });
}

ShapeRows RoundRectRows(const Rect& box, int cornerW, int cornerH, int yFrom, int yTo) {
  const Rect b = ClampShapeBox(box);
  if (b.empty()) return {};
  const Int cw = std::min<Int>(std::abs(Int{cornerW}), b.width());
  const Int ch = std::min<Int>(std::abs(Int{cornerH}), b.height());
  if (cw <= 1 || ch <= 1) return RectangleRows(b, yFrom, yTo);
  const Int A = cw - 1, B = ch - 1;
  // Doubled centres of the corner ellipses: left and right columns, top and
  // bottom rows. Rows between the centre rows are straight.
  const Int left2 = 2 * Int{b.left} + A, right2 = 2 * Int{b.right} - cw - 1;
  const Int top2 = 2 * Int{b.top} + B, bottom2 = 2 * Int{b.bottom} - ch - 1;
  return BuildRows(b, yFrom, yTo, [&](int y) {
    const Int y2 = 2 * Int{y};
    Int Y = 0;
    if (y2 < top2 && y2 > bottom2)
      Y = std::min(top2 - y2, y2 - bottom2);
    else if (y2 < top2)
      Y = top2 - y2;
    else if (y2 > bottom2)
      Y = y2 - bottom2;
    const Int X = Y == 0 ? A : HalfWidth(Y, A, B);
    return RowRange{static_cast<int>((left2 - X) / 2), static_cast<int>((right2 + X) / 2)};
  });
}

}  // namespace gdi
