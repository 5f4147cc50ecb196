#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/gdi/dc.h"
#include "platform/gdi/poly_scan.h"
#include "platform/gdi/stroke.h"

namespace gdi {

namespace {

// A non-horizontal edge, oriented downwards: rows top <= y < bottom.
struct Edge {
  int top = 0;
  int bottom = 0;
  std::int64_t x0 = 0;  // x at row `top`
  std::int64_t dx = 0;  // x change over the edge's height
  std::int64_t dy = 0;  // the edge's height, > 0
  int winding = 0;      // +1 downwards, -1 upwards
};

using Wide = __int128;

Wide CeilDiv(Wide n, Wide d) {  // d > 0
  const Wide q = n / d;
  return q + ((n % d) > 0 ? 1 : 0);
}

struct Crossing {
  int x;
  int winding;
};

std::vector<Edge> EdgesOf(std::span<const Point> points) {
  std::vector<Edge> edges;
  edges.reserve(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    Point a = points[i];
    Point b = points[(i + 1) % points.size()];
    if (a.y == b.y) continue;
    int winding = 1;
    if (a.y > b.y) {
      std::swap(a, b);
      winding = -1;
    }
    edges.push_back({a.y, b.y, a.x, static_cast<std::int64_t>(b.x) - a.x,
                     static_cast<std::int64_t>(b.y) - a.y, winding});
  }
  std::sort(edges.begin(), edges.end(), [](const Edge& e, const Edge& f) { return e.top < f.top; });
  return edges;
}

// Appends the inside runs of one row, given its crossings sorted by x.
void EmitRow(int y, const std::vector<Crossing>& xs, PolyFillMode mode, std::vector<Span>& out) {
  int winding = 0;
  for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
    winding += mode == PolyFillMode::Alternate ? 1 : xs[i].winding;
    const bool inside = mode == PolyFillMode::Alternate ? (winding & 1) != 0 : winding != 0;
    if (!inside || xs[i].x >= xs[i + 1].x) continue;
    if (!out.empty() && out.back().y == y && out.back().x1 >= xs[i].x)
      out.back().x1 = std::max(out.back().x1, xs[i + 1].x);
    else
      out.push_back({y, xs[i].x, xs[i + 1].x});
  }
}

}  // namespace

std::vector<Span> PolygonSpans(std::span<const Point> points, PolyFillMode mode, int yMin,
                               int yMax) {
  std::vector<Span> out;
  if (points.size() < 3) return out;
  const std::vector<Edge> edges = EdgesOf(points);
  if (edges.empty()) return out;
  int top = INT_MAX, bottom = INT_MIN;
  for (const Edge& e : edges) {
    top = std::min(top, e.top);
    bottom = std::max(bottom, e.bottom);
  }
  top = std::max(top, yMin);
  bottom = std::min(bottom, yMax);
  std::vector<const Edge*> active;
  std::vector<Crossing> xs;
  std::size_t next = 0;
  for (int y = top; y < bottom; ++y) {
    while (next < edges.size() && edges[next].top <= y) active.push_back(&edges[next++]);
    std::erase_if(active, [y](const Edge* e) { return e->bottom <= y; });
    xs.clear();
    for (const Edge* e : active) {
      const Wide n = Wide{e->x0} * e->dy + Wide{static_cast<std::int64_t>(y) - e->top} * e->dx;
      // Between the edge's end points, so within int.
      xs.push_back({static_cast<int>(CeilDiv(n, e->dy)), e->winding});
    }
    std::sort(xs.begin(), xs.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
    EmitRow(y, xs, mode, out);
  }
  return out;
}

Region Region::Polygon(std::span<const Point> points, PolyFillMode mode) {
  return Region(PolygonSpans(points, mode, INT_MIN, INT_MAX));
}

// The interior with the brush through ROP2 (the polygon fill mode decides
// which parts are inside), then the closed outline with the pen. A wide
// pen's pixels take only the pen: the brush leaves them out, and a pixel the
// outline covers more than once is combined once.
void DeviceContext::Polygon(std::span<const Point> points) {
  if (points.size() < 2) return;
  const bool widePen = !pen_.isNull() && pen_.width > 1;
  if (!widePen) {
    if (!brush_.isHollow())
      PaintSpans(PolygonSpans(points, polyFillMode_, 0, target_->height()), brush_, rop2_);
    if (!pen_.isNull()) StrokePath(*this, points, true);
    return;
  }
  const Region pen(WideOutlineSpans(*this, points, true));
  if (!brush_.isHollow()) {
    const Region inside(PolygonSpans(points, polyFillMode_, 0, target_->height()));
    PaintSpans(inside.combined(pen, CombineMode::Diff).spans(), brush_, rop2_);
  }
  for (const Span& s : pen.spans()) PaintSpanColor(s.y, s.x0, s.x1, pen_.color, rop2_);
}

}  // namespace gdi
