#include "platform/gdi/dc.h"

namespace gdi {

void DeviceContext::LineTo(int x, int y) { position_ = {x, y}; }

void DeviceContext::Polyline(std::span<const Point> points) {
  if (points.empty()) return;
  const Point saved = position_;
  MoveTo(points[0].x, points[0].y);
  for (std::size_t i = 1; i < points.size(); ++i) LineTo(points[i].x, points[i].y);
  position_ = saved;
}

}  // namespace gdi
