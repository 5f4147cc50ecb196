/*
 * Strokes open paths; LineTo draws from the stored position, then moves it to its end point.
 */
#include "platform/gdi/dc.h"
#include "platform/gdi/stroke.h"

namespace gdi {

void DeviceContext::LineTo(int x, int y) {
  const Point path[] = {position_, {x, y}};
  StrokePath(*this, path, false);
  position_ = {x, y};
}

void DeviceContext::Polyline(std::span<const Point> points) { StrokePath(*this, points, false); }

}  // namespace gdi
