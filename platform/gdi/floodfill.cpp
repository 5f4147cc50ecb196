#include "platform/gdi/dc.h"

namespace gdi {

bool DeviceContext::ExtFloodFill(int, int, Color, FloodFillType) { return false; }

}  // namespace gdi
