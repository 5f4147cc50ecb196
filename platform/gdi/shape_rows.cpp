#include "platform/gdi/shape_rows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <limits>

namespace gdi {

namespace {

using Int = std::int64_t;
using Wide = __int128;

// GDI keeps coordinates within 27 bits; within that range every product
// below fits in 128 bits.
constexpr int kCoordLimit = 1 << 27;
constexpr Int kNone = std::numeric_limits<Int>::min() / 4;

int ClampCoord(int v) { return std::clamp(v, -kCoordLimit, kCoordLimit); }

// Floor of the square root of 0 <= n < 2^62.
Int ISqrt(Int n) {
  if (n <= 0) return 0;
  auto s = static_cast<Int>(std::sqrt(static_cast<double>(n)));
  while (s * s > n) --s;
  while ((s + 1) * (s + 1) <= n) ++s;
  return s;
}

// The ellipse of a corner (or of a whole box), in doubled offsets from its
// centre so that half-pixel centres stay integers: A and B are the doubled
// semi-axes (ellipse width - 1, height - 1), F(X, Y) = B²X² + A²Y² - A²B² is
// negative inside, a row lies Y from the centre (Y of B's parity) and its
// half-width X has A's parity.
//
// GDI traces the outline from the end of the horizontal axis (X = A on the
// middle row) towards the top: each step goes up a row when
// F(X - 2, Y + 1) + A² <= 0, in a column when F(X - 1, Y + 2) + B² >= 0
// (both at once is a diagonal step), and the trace ends when it crosses the
// vertical axis. A row's half-width is the X at which the trace reaches it;
// rows it never reaches (the tips of very narrow, tall ellipses) are empty.
//
// Row by row the trace comes to this: with S(Y) the largest X for which
// F(X - 1, Y) + B² < 0 (S = A on the middle row) and L(Y) the largest X for
// which F(X, Y - 1) + A² <= 0, the half-width is
//   min(max(S(Y), S(Y - 2) - 2), clamp(S(Y), L(Y), L(Y) + 2)),
// where the curve is steep the first term, where it is flat the second.
class CornerEllipse {
 public:
  CornerEllipse(Int A, Int B) : A_(A), B_(B), a2_(Wide{A} * A), b2_(Wide{B} * B) {}

  Int middle() const { return B_ % 2; }
  Int semiAxis() const { return A_; }

  // S(Y): kNone when no X qualifies.
  Int Steep(Int Y) const {
    if (Y == middle()) return A_;
    const Wide room = a2_ * (b2_ - Wide{Y} * Y) - b2_;  // B²(X - 1)² must stay below it
    if (room <= 0) return kNone;
    const Int reach = ISqrt(static_cast<Int>((room - 1) / b2_));  // largest |X - 1|
    const Int X = WithParity(std::min(reach + 1, A_));
    return X < 0 || (X == 0 && reach < 1) ? kNone : X;
  }

  // L(Y): kNone when no X qualifies.
  Int Flat(Int Y) const {
    const Wide room = a2_ * (b2_ - Wide{Y - 1} * (Y - 1) - 1);  // B²X² may reach it
    if (room < 0) return kNone;
    const Int X = WithParity(std::min(ISqrt(static_cast<Int>(room / b2_)), A_));
    return X < 0 ? kNone : X;
  }

  // The half-width of row Y from S(Y), S(Y - 2) and L(Y); -1 for a row the
  // trace never reaches.
  Int HalfWidth(Int Y, Int steep, Int steepBelow) const {
    if (Y == middle()) return A_;
    const Int flat = Flat(Y);
    const Int X = std::min(std::max(steep, steepBelow - 2), std::clamp(steep, flat, flat + 2));
    return X < 0 ? -1 : X;
  }

 private:
  Int WithParity(Int X) const { return (A_ - X) % 2 != 0 ? X - 1 : X; }

  Int A_, B_;
  Wide a2_, b2_;
};

// The half-widths of the rows lo <= Y <= hi of an ellipse, each computed
// once: a shape's upper and lower halves share them.
class HalfWidths {
 public:
  HalfWidths(const CornerEllipse& e, Int lo, Int hi) : lo_(lo) {
    if (hi < lo) return;
    widths_.reserve(static_cast<std::size_t>((hi - lo) / 2 + 1));
    Int below = lo == e.middle() ? e.semiAxis() : e.Steep(lo - 2);
    for (Int Y = lo; Y <= hi; Y += 2) {
      const Int steep = e.Steep(Y);
      widths_.push_back(e.HalfWidth(Y, steep, below));
      below = steep;
    }
  }
  Int at(Int Y) const { return widths_[static_cast<std::size_t>((Y - lo_) / 2)]; }

 private:
  Int lo_;
  std::vector<Int> widths_;
};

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
  ShapeRows rows = BuildRows(b, yFrom, yTo, [&](int) { return RowRange{b.left, b.right - 1}; });
  rows.rectangle = true;
  return rows;
}

ShapeRows CorneredRows(const Rect& box, int ellipseW, int ellipseH, int yFrom, int yTo) {
  const Rect b = ClampShapeBox(box);
  if (b.empty()) return {};
  const Int cw = std::min<Int>(std::abs(Int{ellipseW}), b.width());
  const Int ch = std::min<Int>(std::abs(Int{ellipseH}), b.height());
  if (cw < 2 || ch < 2) return RectangleRows(b, yFrom, yTo);
  const CornerEllipse corner(cw - 1, ch - 1);
  // Doubled centres of the corner ellipses: left and right columns, top and
  // bottom rows. Rows between the centre rows are straight.
  const Int left2 = 2 * Int{b.left} + cw - 1, right2 = 2 * Int{b.right} - cw - 1;
  const Int top2 = 2 * Int{b.top} + ch - 1, bottom2 = 2 * Int{b.bottom} - ch - 1;
  auto offset = [&](Int y) {  // a corner row's Y, or -1 on the straight part
    if (2 * y < top2) return top2 - 2 * y;
    if (2 * y > bottom2) return 2 * y - bottom2;
    return Int{-1};
  };
  // The offsets of the rows to compute: the top corners' rows run from the
  // first row's offset down to the row above their centre, the bottom
  // corners' from the row below their centre up to the last row's offset.
  const Int first = std::max(yFrom, b.top), last = Int{std::min(yTo, b.bottom)} - 1;
  Int lo = std::numeric_limits<Int>::max(), hi = -1;
  auto reach = [&](Int from, Int to) {  // rows from..to, all in one corner
    if (from > to) return;
    for (Int Y : {offset(from), offset(to)}) lo = std::min(lo, Y), hi = std::max(hi, Y);
  };
  reach(first, std::min(last, (top2 - 1) >> 1));
  reach(std::max(first, (bottom2 >> 1) + 1), last);
  const HalfWidths widths(corner, lo, hi);
  return BuildRows(b, yFrom, yTo, [&](int y) {
    const Int Y = offset(y);
    const Int X = Y < 0 ? corner.semiAxis() : widths.at(Y);
    if (X < 0) return RowRange{};
    return RowRange{static_cast<int>((left2 - X) / 2), static_cast<int>((right2 + X) / 2)};
  });
}

ShapeRows EllipseRows(const Rect& box, int yFrom, int yTo) {
  const Rect b = ClampShapeBox(box);
  if (b.width() <= 2 || b.height() <= 2) return RectangleRows(b, yFrom, yTo);
  return CorneredRows(b, b.width(), b.height(), yFrom, yTo);
}

ShapeRows RoundRectRows(const Rect& box, int cornerW, int cornerH, int yFrom, int yTo) {
  const Rect b = ClampShapeBox(box);
  if (std::min<Int>(std::abs(Int{cornerW}), b.width()) <= 2 ||
      std::min<Int>(std::abs(Int{cornerH}), b.height()) <= 2)
    return RectangleRows(b, yFrom, yTo);
  return CorneredRows(b, cornerW, cornerH, yFrom, yTo);
}

}  // namespace gdi
