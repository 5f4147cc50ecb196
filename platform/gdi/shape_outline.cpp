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

// Paints the brush on row y: the whole row under a curved shape's pen,
// else (a rectangle, or a curved shape that comes out as one) the part
// inside the outline.
void PaintRowBrush(DeviceContext& dc, const ShapeRows& rows, int y, const RowOutline& o,
                   const ThinOutline& how) {
  PaintBrushRange(dc, y, how.brushUnderPen && !rows.rectangle ? rows.at(y) : o.interior);
}

// Whether the shape is one pixel wide (every row a single pixel).
bool OneColumn(const ShapeRows& rows) {
  const RowRange r = rows.at(rows.top);
  return r.x0 == r.x1 && rows.at(rows.bottom - 1) == r && rows.rectangle;
}

// A side piece of row y that reaches past both its neighbours is a tip: the
// trace runs out along it and back, so the pixels between its end and the
// nearer neighbour are passed twice. These are the pixels passed again, on
// the left and on the right.
struct TipReturns {
  RowRange left;
  RowRange right;
};

TipReturns TipReturnsOfRow(const ShapeRows& rows, int y, const RowOutline& o) {
  const RowRange up = rows.at(y - 1), down = rows.at(y + 1);
  if (o.interior.empty()) return {};
  return {{o.left.x0 + 1, std::min(up.x0, down.x0) - 1},
          {std::max(up.x1, down.x1) + 1, o.right.x1 - 1}};
}

// One run of the outline trace: pixels a..b of row y, walked left to right
// when `forward`.
struct TraceRun {
  int y, a, b;
  bool forward;
};

// The outline counter-clockwise from the top row's right end: the top row
// leftwards, the left side down, the bottom row rightwards, the right side
// up. A middle row without interior is split between the sides; a tip row
// is walked out and back (TipReturns). A shape one pixel high walks back
// over its row, one pixel wide back up its column, as a closed outline of
// no area does.
std::vector<TraceRun> OutlineTrace(const ShapeRows& rows) {
  std::vector<TraceRun> trace;
  trace.reserve(4 * rows.ranges.size() + 4);  // at most two runs a side a row
  auto add = [&](int y, RowRange r, bool forward) {
    if (!r.empty()) trace.push_back({y, r.x0, r.x1, forward});
  };
  // The box's rows that the outline never reaches are left out.
  const int end = rows.first + static_cast<int>(rows.ranges.size());
  int topRow = rows.top, bottomRow = rows.bottom;
  while (topRow < bottomRow && topRow >= rows.first && rows.at(topRow).empty()) ++topRow;
  while (bottomRow > topRow && bottomRow <= end && rows.at(bottomRow - 1).empty()) --bottomRow;
  if (topRow >= bottomRow) return trace;
  const RowRange top = rows.at(topRow);
  add(topRow, top, false);
  if (bottomRow - topRow == 1) {
    add(topRow, {top.x0 + 1, top.x1 - 1}, true);
    return trace;
  }
  const bool column = OneColumn(rows);
  auto sides = [&](int y) {
    const RowOutline o = OutlineOfRow(rows, y);
    if (o.whole.empty()) return std::pair{o.left, o.right};
    if (column) return std::pair{o.whole, o.whole};
    const int mid = o.whole.x0 + (o.whole.x1 - o.whole.x0 + 1) / 2;
    return std::pair{RowRange{o.whole.x0, mid - 1}, RowRange{mid, o.whole.x1}};
  };
  // Only the computed rows are walked (all of them unless the shape is huge).
  const int first = std::max(topRow + 1, rows.first);
  const int last = std::min(bottomRow - 1, end);
  for (int y = first; y < last; ++y) {
    const RowRange up = rows.at(y - 1), left = sides(y).first;
    const RowRange back = TipReturnsOfRow(rows, y, OutlineOfRow(rows, y)).left;
    if (back.empty()) {
      add(y, left, up.x0 <= left.x0);  // entered from above at its left end
    } else {  // out to the tip and back
      add(y, {left.x0, up.x0 - 1}, false);
      add(y, back, true);
    }
  }
  add(bottomRow - 1, rows.at(bottomRow - 1), true);
  for (int y = last - 1; y >= first; --y) {
    const RowRange up = rows.at(y - 1), down = rows.at(y + 1), right = sides(y).second;
    const RowRange back = TipReturnsOfRow(rows, y, OutlineOfRow(rows, y)).right;
    if (back.empty()) {
      add(y, right, up.x1 >= right.x1);  // left upwards from its right end
    } else {
      add(y, {down.x1 + 1, right.x1}, true);
      add(y, back, false);
    }
  }
  return trace;
}

// The trace turned to begin at the rightmost pixel of `startRow`, where it
// passes that pixel on the right side (else it begins where it is).
std::vector<TraceRun> FromStart(std::vector<TraceRun> trace, const ShapeRows& rows,
                                int startRow) {
  const int x = rows.at(startRow).x1;
  std::size_t k = 0;
  for (std::size_t i = trace.size(); i-- > 1 && k == 0;)
    if (trace[i].y == startRow && trace[i].a <= x && trace[i].b == x) k = i;
  if (k == 0) return trace;
  // Split the start run at the start pixel: the part walked before it goes last.
  TraceRun run = trace[k], rest = run;
  if (run.forward) {
    run.a = run.b;
    rest.b = run.b - 1;
  } else {
    rest.b = rest.a - 1;
  }
  std::vector<TraceRun> out;
  out.reserve(trace.size() + 1);
  out.push_back(run);
  for (std::size_t i = 1; i < trace.size(); ++i) out.push_back(trace[(k + i) % trace.size()]);
  if (rest.a <= rest.b) out.push_back(rest);
  return out;
}

}  // namespace

void PaintShapeFilled(DeviceContext& dc, const ShapeRows& rows, const Rect& visible) {
  for (int y = FirstRow(rows, visible); y < EndRow(rows, visible); ++y)
    PaintBrushRange(dc, y, rows.at(y));
}

void PaintShapeThinOutline(DeviceContext& dc, const ShapeRows& rows, const Rect& visible,
                           const ThinOutline& how) {
  if (rows.singlePixel()) return;
  const bool oneRow = rows.bottom - rows.top == 1, oneColumn = !oneRow && OneColumn(rows);
  for (int y = FirstRow(rows, visible); y < EndRow(rows, visible); ++y) {
    const RowOutline o = OutlineOfRow(rows, y);
    PaintRowBrush(dc, rows, y, o, how);
    PaintPenRange(dc, y, o.whole);
    PaintPenRange(dc, y, o.left);
    PaintPenRange(dc, y, o.right);
    // Out and back: the inner pixels get the pen a second time.
    if (oneRow) PaintPenRange(dc, y, {o.whole.x0 + 1, o.whole.x1 - 1});
    if (oneColumn && y > rows.top && y < rows.bottom - 1) PaintPenRange(dc, y, o.whole);
    const TipReturns tips = TipReturnsOfRow(rows, y, o);
    PaintPenRange(dc, y, tips.left);
    PaintPenRange(dc, y, tips.right);
  }
}

void PaintShapeStyledOutline(DeviceContext& dc, const ShapeRows& rows, const Rect& visible,
                             std::span<const int> pattern, const ThinOutline& how) {
  if (rows.singlePixel() || rows.bottom <= rows.top) return;
  for (int y = FirstRow(rows, visible); y < EndRow(rows, visible); ++y)
    PaintRowBrush(dc, rows, y, OutlineOfRow(rows, y), how);
  StyleWalker walk(dc, pattern, visible);
  const int startRow = rows.rectangle ? rows.top : how.startRow;
  for (const TraceRun& r : FromStart(OutlineTrace(rows), rows, startRow))
    walk.Run(r.y, r.a, r.b, r.forward);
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
