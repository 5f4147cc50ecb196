#include "platform/gdi/dc.h"

namespace gdi {

void DeviceContext::Rectangle(int, int, int, int) {}
void DeviceContext::Ellipse(int, int, int, int) {}
void DeviceContext::RoundRect(int, int, int, int, int, int) {}

}  // namespace gdi
