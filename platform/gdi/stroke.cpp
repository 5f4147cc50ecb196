#include "platform/gdi/stroke.h"

namespace gdi {

void StrokePath(DeviceContext&, std::span<const Point>, bool) {}

}  // namespace gdi
