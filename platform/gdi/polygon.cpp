#include "platform/gdi/dc.h"

namespace gdi {

Region Region::Polygon(std::span<const Point>, PolyFillMode) { return {}; }
void DeviceContext::Polygon(std::span<const Point>) {}

}  // namespace gdi
