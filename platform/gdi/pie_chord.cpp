// Arc, Chord and Pie as polylines and polygons through points of the
// ellipse, so that they share the pens, brushes and fill rules of the other
// primitives.
#include "platform/gdi/pie_chord.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/gdi/shape_rows.h"

namespace gdi {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr int kMaxArcPoints = 8192;

// The ellipse through the centres of the box's outermost pixels, as Ellipse
// draws it.
struct EllipseGeometry {
  double cx, cy, rx, ry;

  explicit EllipseGeometry(const Rect& box)
      : cx((box.left + box.right - 1) / 2.0),
        cy((box.top + box.bottom - 1) / 2.0),
        rx((box.right - 1 - box.left) / 2.0),
        ry((box.bottom - 1 - box.top) / 2.0) {}

  // Parameter of the point where the ray through p meets the ellipse;
  // angles grow counter-clockwise on the screen (y down).
  double angleOf(Point p) const {
    const double dx = p.x - cx, dy = p.y - cy;
    if (dx == 0 && dy == 0) return 0;
    return std::atan2(-dy * std::max(rx, 1e-9), dx * std::max(ry, 1e-9));
  }
  Point at(double t) const {
    return {static_cast<int>(std::lround(cx + rx * std::cos(t))), static_cast<int>(std::lround(cy - ry * std::sin(t)))};
  }
};

}  // namespace

std::vector<Point> ArcPoints(const Rect& box, Point start, Point end) {
  const EllipseGeometry e(ClampShapeBox(box));
  const double a0 = e.angleOf(start);
  double sweep = e.angleOf(end) - a0;
  while (sweep <= 0) sweep += kTwoPi;
  const double steps = std::ceil(sweep * std::max({e.rx, e.ry, 1.0}));
  const int n = static_cast<int>(std::clamp(steps, 2.0, static_cast<double>(kMaxArcPoints)));
  std::vector<Point> points;
  points.reserve(n + 1);
  for (int i = 0; i <= n; ++i) {
    const Point p = e.at(a0 + sweep * i / n);
    if (points.empty() || !(points.back() == p)) points.push_back(p);
  }
  return points;
}

void Arc(DeviceContext& dc, const Rect& box, Point start, Point end) {
  const std::vector<Point> points = ArcPoints(box, start, end);
  if (points.size() == 1) {
    const Point path[] = {points[0], {points[0].x + 1, points[0].y}};
    dc.Polyline(path);
    return;
  }
  dc.Polyline(points);
}

void Chord(DeviceContext& dc, const Rect& box, Point start, Point end) {
  dc.Polygon(ArcPoints(box, start, end));
}

void Pie(DeviceContext& dc, const Rect& box, Point start, Point end) {
  const Rect b = ClampShapeBox(box);
  std::vector<Point> points = ArcPoints(b, start, end);
  const EllipseGeometry e(b);
  const Point centre{static_cast<int>(std::lround(e.cx)), static_cast<int>(std::lround(e.cy))};
  points.insert(points.begin(), centre);
  dc.Polygon(points);
}

}  // namespace gdi
