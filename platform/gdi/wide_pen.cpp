#include "platform/gdi/wide_pen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "platform/gdi/line_math.h"

namespace gdi {

using linemath::CeilDiv;
using linemath::Wide;

namespace {

struct Point64 {
  std::int64_t x = 0;
  std::int64_t y = 0;
};

std::int64_t FloorSqrt(std::int64_t v) {
  auto r = static_cast<std::int64_t>(std::sqrt(static_cast<double>(v)));
  while (r * r > v) --r;
  while ((r + 1) * (r + 1) <= v) ++r;
  return r;
}

// In doubled coordinates centred on the dab (pixel centres at -R, -R + 2, ...,
// R with R = width - 1), the first pixel centre from the low end that is
// nearest to the circle point at distance sqrt(s) from the axis; ties go
// towards the centre.
std::int64_t NearestFromLow(std::int64_t s, std::int64_t R) {
  const std::int64_t k = s > 0 ? FloorSqrt(s - 1) : -1;  // largest k with k * k < s
  std::int64_t z = -k - 1;
  if (((z - R) & 1) != 0) ++z;
  return z;
}

// Rounds to the nearest whole number, halves up; on a slanted segment
// halves go away from zero.
std::int64_t RoundNear(double v, bool slanted) {
  if (slanted && v < 0 && v - std::floor(v) == 0.5) return static_cast<std::int64_t>(std::floor(v));
  return static_cast<std::int64_t>(std::floor(v + 0.5));
}
// Rounds away from zero to the next whole number. On a slanted segment a
// side that falls exactly on whole numbers (a 3-4-5 direction) goes one
// further, as GDI puts it; an axis-parallel side stays where it is.
std::int64_t CeilAway(double v, bool slanted) {
  const double a = std::abs(v);
  const double up = slanted && a > 0 && a == std::floor(a) ? a + 1 : std::ceil(a);
  return static_cast<std::int64_t>(v < 0 ? -up : up);
}

// One part of the stroke: a round dab on a vertex or the band of a segment,
// with the rows [top, bottom) it covers.
struct Piece {
  std::int64_t top = 0, bottom = 0;
  bool dab = false;
  Point64 v[4];  // a dab's top-left corner in v[0]; a band's four corners

  // Appends the piece's run on row y (top <= y < bottom), if any, as [x0, x1).
  void row(std::int64_t y, int width, const std::vector<int>& insets,
           std::vector<std::array<std::int64_t, 2>>& out) const;
};

Piece Dab(Point64 c, int width) {
  Piece p;
  p.dab = true;
  p.v[0] = {c.x - width / 2, c.y - width / 2};
  p.top = p.v[0].y;
  p.bottom = p.top + width;
  return p;
}

// The band of a segment: the segment moved by half the pen width to either
// side along its normal. The left side (the upper one of a horizontal
// segment) is rounded to the nearest pixel, the other side away from the
// segment, which is where GDI puts the odd pixel of the width.
Piece Band(Point64 a, Point64 b, int width) {
  const double dx = static_cast<double>(b.x - a.x), dy = static_cast<double>(b.y - a.y);
  const double len = std::sqrt(dx * dx + dy * dy);
  double nx = -dy * width / (2.0 * len), ny = dx * width / (2.0 * len);
  if (nx > 0 || (nx == 0 && ny > 0)) {
    nx = -nx;
    ny = -ny;
  }
  const bool slanted = dx != 0 && dy != 0;
  const Point64 near{RoundNear(nx, slanted), RoundNear(ny, slanted)};
  const Point64 far{CeilAway(-nx, slanted), CeilAway(-ny, slanted)};
  Piece p;
  p.v[0] = {a.x + near.x, a.y + near.y};
  p.v[1] = {b.x + near.x, b.y + near.y};
  p.v[2] = {b.x + far.x, b.y + far.y};
  p.v[3] = {a.x + far.x, a.y + far.y};
  p.top = p.bottom = p.v[0].y;
  for (const Point64& q : p.v) {
    p.top = std::min(p.top, q.y);
    p.bottom = std::max(p.bottom, q.y);
  }
  return p;
}

// A dab row comes from the inset table. A band is filled as GDI fills
// polygons: rows are sampled at whole y, top edges in and bottom edges out,
// and a row runs from ceil(left crossing) up to ceil(right crossing).
void Piece::row(std::int64_t y, int width, const std::vector<int>& insets,
                std::vector<std::array<std::int64_t, 2>>& out) const {
  if (dab) {
    const int inset = insets[static_cast<std::size_t>(y - top)];
    out.push_back({v[0].x + inset, v[0].x + width - inset});
    return;
  }
  std::array<std::int64_t, 4> xs{};
  std::size_t n = 0;
  for (std::size_t e = 0; e < 4; ++e) {
    Point64 a = v[e], b = v[(e + 1) % 4];
    if (a.y == b.y) continue;
    if (a.y > b.y) std::swap(a, b);
    if (y < a.y || y >= b.y) continue;
    xs[n++] = a.x + CeilDiv(Wide{y - a.y} * (b.x - a.x), b.y - a.y);
  }
  for (std::size_t i = 1; i < n; ++i)  // at most four crossings
    for (std::size_t j = i; j > 0 && xs[j - 1] > xs[j]; --j) std::swap(xs[j - 1], xs[j]);
  for (std::size_t i = 0; i + 1 < n; i += 2) out.push_back({xs[i], xs[i + 1]});
}

}  // namespace

std::vector<int> RoundDabInsets(int width) {
  // The ends of a row are the pixels nearest to the circle, found along each
  // row and along each column (ties towards the centre); the dab is square,
  // so row k and column k meet the circle at the same distance.
  const std::int64_t R = width - 1;
  std::vector<int> insets(static_cast<std::size_t>(width), width);
  auto lower = [&](std::int64_t row, std::int64_t inset) {
    int& v = insets[static_cast<std::size_t>(row)];
    v = std::min(v, static_cast<int>(inset));
  };
  for (int k = 0; k < width; ++k) {
    const std::int64_t c = 2 * std::int64_t{k} - R;
    const std::int64_t edge = NearestFromLow(R * R - c * c, R);
    lower(k, (edge + R) / 2);  // row k reaches in to column (edge + R) / 2
    lower((edge + R) / 2, k);  // column k's top pixel
    lower((R - edge) / 2, k);  // and its bottom pixel
  }
  return insets;
}

std::vector<Span> WidePenSpans(std::span<const Point> points, bool closed, int width,
                               const Rect& box) {
  width = std::clamp(width, 2, kMaxPenWidth);
  std::vector<Span> spans;
  if (box.empty() || points.empty()) return spans;

  // The pieces that reach into the box, by their top row.
  std::vector<Piece> pieces;
  auto keep = [&](const Piece& p) {
    if (p.bottom <= box.top || p.top >= box.bottom) return;
    // A piece wholly left or right of the box adds nothing to it; dropping
    // it keeps a long outline mostly outside the box from costing a sweep.
    std::int64_t left = p.v[0].x, right = p.v[0].x + width;
    if (!p.dab) {
      left = right = p.v[0].x;
      for (const Point64& v : p.v) {
        left = std::min(left, v.x);
        right = std::max(right, v.x + 1);
      }
    }
    if (right > box.left && left < box.right) pieces.push_back(p);
  };
  auto at = [&](std::size_t i) { return Point64{points[i].x, points[i].y}; };
  for (std::size_t i = 0; i < points.size(); ++i) keep(Dab(at(i), width));
  const std::size_t segments = closed ? points.size() : points.size() - 1;
  for (std::size_t i = 0; i < segments; ++i) {
    const Point64 a = at(i), b = at((i + 1) % points.size());
    if (a.x != b.x || a.y != b.y) keep(Band(a, b, width));
  }
  if (pieces.empty()) return spans;
  std::sort(pieces.begin(), pieces.end(),
            [](const Piece& a, const Piece& b) { return a.top < b.top; });
  const std::vector<int> insets = RoundDabInsets(width);

  // Sweep the rows, keeping the pieces that cover the current one, and merge
  // their runs on each row.
  std::vector<const Piece*> active;
  std::vector<std::array<std::int64_t, 2>> runs;
  std::size_t next = 0;
  const std::int64_t yEnd = box.bottom;
  for (std::int64_t y = std::max<std::int64_t>(pieces.front().top, box.top); y < yEnd; ++y) {
    std::erase_if(active, [y](const Piece* p) { return p->bottom <= y; });
    while (next < pieces.size() && pieces[next].top <= y) active.push_back(&pieces[next++]);
    if (active.empty()) {
      if (next == pieces.size()) break;
      y = std::max<std::int64_t>(pieces[next].top, box.top) - 1;  // skip to the next piece
      continue;
    }
    runs.clear();
    for (const Piece* p : active) p->row(y, width, insets, runs);
    std::sort(runs.begin(), runs.end());
    const std::size_t rowStart = spans.size();
    for (const auto& [a, b] : runs) {
      const auto x0 = static_cast<int>(std::max<std::int64_t>(a, box.left));
      const auto x1 = static_cast<int>(std::min<std::int64_t>(b, box.right));
      if (x0 >= x1) continue;
      if (spans.size() > rowStart && x0 <= spans.back().x1)
        spans.back().x1 = std::max(spans.back().x1, x1);
      else
        spans.push_back({static_cast<int>(y), x0, x1});
    }
  }
  return spans;
}

}  // namespace gdi
