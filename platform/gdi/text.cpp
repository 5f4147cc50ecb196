#include "platform/gdi/dc.h"

namespace gdi {

void DeviceContext::TextOut(int, int, std::string_view) {}
Size DeviceContext::GetTextExtent(std::string_view) { return {}; }

}  // namespace gdi
