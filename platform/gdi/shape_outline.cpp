#include "platform/gdi/shape_outline.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

#include "platform/gdi/region.h"

namespace gdi {

namespace {

using Int = std::int64_t;

// The outline pixels of row y: all of it when the row has no interior
// (`whole`), else a left and a right piece around the interior.
struct RowOutline {
  RowRange whole;
  RowRange left;
  RowRange interior;
  RowRange right;
};

RowOutline OutlineOfRow(const ShapeRows& rows, int y) {
  const RowRange s = rows.at(y), up = rows.at(y - 1), down = rows.at(y + 1);
  if (s.empty()) return {};
  if (!up.empty() && !down.empty()) {
    const int ia = std::max({s.x0 + 1, up.x0, down.x0});
    const int ib = std::min({s.x1 - 1, up.x1, down.x1});
    if (ia <= ib) return {{}, {s.x0, ia - 1}, {ia, ib}, {ib + 1, s.x1}};
  }
  return {s, {}, {}, {}};
}

int FirstRow(const ShapeRows& rows, const Rect& visible) { return std::max(rows.top, visible.top); }
int EndRow(const ShapeRows& rows, const Rect& visible) {
  return std::min(rows.bottom, visible.bottom);
}

void PaintBrushRange(DeviceContext& dc, int y, RowRange r) {
  if (!r.empty()) dc.PaintSpanBrush(y, r.x0, r.x1 + 1, dc.brush(), dc.rop2());
}

void PaintPenRange(DeviceContext& dc, int y, RowRange r) {
  if (!r.empty()) dc.PaintSpanColor(y, r.x0, r.x1 + 1, dc.pen().color, dc.rop2());
}

// --- styled one-pixel outline ---

// Runs a style pattern along the outline, pixel by pixel in travel order,
// painting only what is visible but counting every pixel.
class StyleWalker {
 public:
  StyleWalker(DeviceContext& dc, std::span<const int> pattern, const Rect& visible)
      : dc_(dc),
        pattern_(pattern),
        visible_(visible),
        period_(std::accumulate(pattern.begin(), pattern.end(), Int{0})) {}

  // Pixels a..b of row y, walked left to right when `forward`.
  void Run(int y, int a, int b, bool forward) {
    if (a > b) return;
    const Int length = Int{b} - a + 1;
    const int ca = std::max(a, visible_.left), cb = std::min(b, visible_.right - 1);
    if (y < visible_.top || y >= visible_.bottom || ca > cb || period_ <= 0) {
      Advance(length);
      return;
    }
    Advance(forward ? ca - a : b - cb);
    const Int shown = Int{cb} - ca + 1;
    for (Int done = 0; done < shown;) {
      const auto [element, left] = Element();
      const Int chunk = std::min(left, shown - done);
      const int x0 =
          forward ? static_cast<int>(ca + done) : static_cast<int>(cb - done - chunk + 1);
      const int x1 = x0 + static_cast<int>(chunk);
      if (element % 2 == 0)
        dc_.PaintSpanColor(y, x0, x1, dc_.pen().color, dc_.rop2());
      else if (dc_.bkMode() == BkMode::Opaque)
        dc_.PaintSpanColor(y, x0, x1, dc_.bkColor(), dc_.rop2());
      done += chunk;
      Advance(chunk);
    }
    Advance(forward ? b - cb : ca - a);
  }

 private:
  void Advance(Int n) {
    if (period_ > 0) position_ = (position_ + n) % period_;
  }
  // The pattern element at the current position and the pixels left in it.
  std::pair<std::size_t, Int> Element() const {
    Int p = position_;
    for (std::size_t i = 0; i < pattern_.size(); ++i) {
      if (p < pattern_[i]) return {i, pattern_[i] - p};
      p -= pattern_[i];
    }
    return {0, 1};
  }

  DeviceContext& dc_;
  std::span<const int> pattern_;
  Rect visible_;
  Int period_;
  Int position_ = 0;
};

// --- wide outline ---

std::vector<Span> RowsAsSpans(const ShapeRows& rows) {
  std::vector<Span> spans;
  for (int y = rows.first; y < rows.first + static_cast<int>(rows.ranges.size()); ++y) {
    const RowRange r = rows.at(y);
    if (!r.empty()) spans.push_back({y, r.x0, r.x1 + 1});
  }
  return spans;
}

Int FloorDiv(Int a, Int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
Int CeilDiv(Int a, Int b) { return -FloorDiv(-a, b); }

// Rows of a convex polygon with integer vertices, sampled at whole pixel
// positions with left and top edges inside, right and bottom edges outside.
std::vector<Span> ConvexPolygonSpans(std::span<const Point> pts) {
  int top = pts[0].y, bottom = pts[0].y;
  for (const Point& p : pts) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  std::vector<Span> spans;
  for (int y = top; y < bottom; ++y) {
    Int lo = 0, hi = 0;
    int crossings = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
      Point a = pts[i], b = pts[(i + 1) % pts.size()];
      if (a.y == b.y) continue;
      if (a.y > b.y) std::swap(a, b);
      if (y < a.y || y >= b.y) continue;
      const Int x = a.x + CeilDiv(Int{y - a.y} * (b.x - a.x), b.y - a.y);
      if (crossings++ == 0)
        lo = hi = x;
      else
        lo = std::min(lo, x), hi = std::max(hi, x);
    }
    if (hi > lo) spans.push_back({y, static_cast<int>(lo), static_cast<int>(hi)});
  }
  return spans;
}

// The pieces a wide pen is made of, relative to the outline pixel they sit on.
struct PenPieces {
  std::vector<Span> dab;        // the pen's round dab
  std::vector<Span> backslash;  // band of a diagonal step to (x + 1, y + 1)
  std::vector<Span> slash;      // band of a diagonal step to (x - 1, y + 1)
};

PenPieces MakePenPieces(int width) {
  // The dab is the ellipse of a width x width box whose centre pixel is the
  // outline pixel (for even widths the box reaches one further up and left).
  const int before = width / 2, after = width - before;
  PenPieces pieces;
  pieces.dab = RowsAsSpans(EllipseRows({-before, -before, after, after}, -before, after));
  // A diagonal band reaches k1 pixels to one side and k2 to the other, in
  // each axis: k1 = w / (2 sqrt 2) rounded, k2 the same rounded up.
  const Int w2 = Int{width} * width;
  int k1 = 1, k2 = 1;
  while (2 * (2 * Int{k1} + 1) * (2 * Int{k1} + 1) < w2) ++k1;
  while (8 * Int{k2} * k2 < w2) ++k2;
  const Point back[] = {{-k1, k1}, {1 - k1, 1 + k1}, {1 + k2, 1 - k2}, {k2, -k2}};
  const Point fore[] = {{-k1, -k1}, {-1 - k1, 1 - k1}, {k2 - 1, 1 + k2}, {k2, k2}};
  pieces.backslash = ConvexPolygonSpans(back);
  pieces.slash = ConvexPolygonSpans(fore);
  return pieces;
}

// The pen's pixels on the visible rows, as sorted, merged spans per row.
// Spans are bucketed by row (a counting sort), since each row gets only a
// handful of them.
class PenRows {
 public:
  explicit PenRows(const Rect& visible) : visible_(visible) {}

  void Add(int y, int x0, int x1) {
    if (y >= visible_.top && y < visible_.bottom && x0 < x1) raw_.push_back({y, x0, x1});
  }

  void Finish() {
    const int rows = visible_.height();
    start_.assign(static_cast<std::size_t>(rows) + 1, 0);
    for (const Span& s : raw_) ++start_[s.y - visible_.top + 1];
    for (int i = 0; i < rows; ++i) start_[i + 1] += start_[i];
    std::vector<Span> sorted(raw_.size());
    std::vector<std::size_t> next(start_.begin(), start_.end() - 1);
    for (const Span& s : raw_) sorted[next[s.y - visible_.top]++] = s;
    // Sort and merge each row in place; start_ then marks the merged rows.
    std::size_t out = 0;
    for (int i = 0; i < rows; ++i) {
      const auto begin = sorted.begin() + static_cast<std::ptrdiff_t>(start_[i]);
      const auto end = sorted.begin() + static_cast<std::ptrdiff_t>(start_[i + 1]);
      std::sort(begin, end, [](const Span& a, const Span& b) { return a.x0 < b.x0; });
      start_[i] = out;
      for (auto it = begin; it != end; ++it) {
        if (out > start_[i] && it->x0 <= sorted[out - 1].x1)
          sorted[out - 1].x1 = std::max(sorted[out - 1].x1, it->x1);
        else
          sorted[out++] = *it;
      }
    }
    start_[rows] = out;
    sorted.resize(out);
    spans_ = std::move(sorted);
    raw_.clear();
  }

  std::span<const Span> row(int y) const {
    if (y < visible_.top || y >= visible_.bottom) return {};
    const auto i = static_cast<std::size_t>(y - visible_.top);
    return {spans_.data() + start_[i], start_[i + 1] - start_[i]};
  }

 private:
  Rect visible_;
  std::vector<Span> raw_;
  std::vector<Span> spans_;
  std::vector<std::size_t> start_;
};

// Collects the pen's pixels: a dab on every outline pixel and a band on
// every diagonal step between two rows.
class WidePenCollector {
 public:
  WidePenCollector(const PenPieces& pieces, PenRows& out) : pieces_(pieces), out_(out) {}

  void Run(int y, RowRange r) {
    if (r.empty()) return;
    for (const Span& d : pieces_.dab) out_.Add(y + d.y, r.x0 + d.x0, r.x1 + d.x1);
  }
  void Step(int x, int y, bool backslash) {
    for (const Span& s : backslash ? pieces_.backslash : pieces_.slash)
      out_.Add(y + s.y, x + s.x0, x + s.x1);
  }
  // The steps of the outline between rows y and y + 1, on both sides.
  void StepsBetween(RowRange s, RowRange n, int y) {
    if (s.empty() || n.empty()) return;
    if (s.x1 < n.x1) Step(s.x1, y, true);
    if (s.x1 > n.x1) Step(n.x1 + 1, y, false);
    if (s.x0 > n.x0) Step(s.x0, y, false);
    if (s.x0 < n.x0) Step(n.x0 - 1, y, true);
  }

 private:
  const PenPieces& pieces_;
  PenRows& out_;
};

// Paints row y of the shape minus the pen's spans with the brush.
void PaintInteriorBesidePen(DeviceContext& dc, int y, RowRange s, std::span<const Span> pen) {
  if (s.empty()) return;
  int cur = s.x0;
  for (const Span& p : pen) {
    if (p.x0 > cur) PaintBrushRange(dc, y, {cur, std::min(p.x0 - 1, s.x1)});
    cur = std::max(cur, p.x1);
    if (cur > s.x1) return;
  }
  PaintBrushRange(dc, y, {cur, s.x1});
}

}  // namespace

void PaintShapeFilled(DeviceContext& dc, const ShapeRows& rows, const Rect& visible) {
  for (int y = FirstRow(rows, visible); y < EndRow(rows, visible); ++y)
    PaintBrushRange(dc, y, rows.at(y));
}

void PaintShapeThinOutline(DeviceContext& dc, const ShapeRows& rows, const Rect& visible) {
  if (rows.singlePixel()) return;
  for (int y = FirstRow(rows, visible); y < EndRow(rows, visible); ++y) {
    const RowOutline o = OutlineOfRow(rows, y);
    PaintBrushRange(dc, y, o.interior);
    PaintPenRange(dc, y, o.whole);
    PaintPenRange(dc, y, o.left);
    PaintPenRange(dc, y, o.right);
  }
}

void PaintShapeStyledOutline(DeviceContext& dc, const ShapeRows& rows, const Rect& visible,
                             std::span<const int> pattern) {
  if (rows.singlePixel() || rows.bottom <= rows.top) return;
  for (int y = FirstRow(rows, visible); y < EndRow(rows, visible); ++y)
    PaintBrushRange(dc, y, OutlineOfRow(rows, y).interior);
  // Clockwise: the top row, the right side down, the bottom row, the left
  // side up. A middle row without interior is split between the sides.
  StyleWalker walk(dc, pattern, visible);
  auto sides = [&](int y) {
    const RowOutline o = OutlineOfRow(rows, y);
    if (o.whole.empty()) return std::pair{o.left, o.right};
    const int mid = o.whole.x0 + (o.whole.x1 - o.whole.x0 + 1) / 2;
    return std::pair{RowRange{o.whole.x0, mid - 1}, RowRange{mid, o.whole.x1}};
  };
  // Only the computed rows are walked (all of them unless the shape is huge).
  const int first = std::max(rows.top + 1, rows.first);
  const int end = std::min(rows.bottom - 1, rows.first + static_cast<int>(rows.ranges.size()));
  const RowRange top = rows.at(rows.top);
  walk.Run(rows.top, top.x0, top.x1, true);
  if (rows.bottom - rows.top == 1) return;
  for (int y = first; y < end; ++y) {
    const RowRange r = sides(y).second;
    walk.Run(y, r.x0, r.x1, rows.at(y).x1 >= rows.at(y - 1).x1);
  }
  const RowRange bottom = rows.at(rows.bottom - 1);
  walk.Run(rows.bottom - 1, bottom.x0, bottom.x1, false);
  for (int y = end - 1; y >= first; --y) {
    const RowRange l = sides(y).first;
    walk.Run(y, l.x0, l.x1, rows.at(y).x0 > rows.at(y + 1).x0);
  }
}

void PaintShapeWideOutline(DeviceContext& dc, const ShapeRows& rows, const Rect& visible,
                           int width) {
  const PenPieces pieces = MakePenPieces(width);
  const int reach = width + 1;
  PenRows pen(visible);
  WidePenCollector collect(pieces, pen);
  const int from = std::max(rows.top, visible.top - reach);
  const int to = std::min(rows.bottom, visible.bottom + reach);
  for (int y = from; y < to; ++y) {
    const RowOutline o = OutlineOfRow(rows, y);
    collect.Run(y, o.whole);
    collect.Run(y, o.left);
    collect.Run(y, o.right);
    if (y + 1 < rows.bottom) collect.StepsBetween(rows.at(y), rows.at(y + 1), y);
  }
  pen.Finish();
  const int paintFrom = std::max(visible.top, rows.top - reach);
  const int paintTo = std::min(visible.bottom, rows.bottom + reach);
  for (int y = paintFrom; y < paintTo; ++y) {
    const auto penRow = pen.row(y);
    PaintInteriorBesidePen(dc, y, rows.at(y), penRow);
    for (const Span& s : penRow) dc.PaintSpanColor(y, s.x0, s.x1, dc.pen().color, dc.rop2());
  }
}

}  // namespace gdi
