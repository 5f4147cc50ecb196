#include "platform/gdi/dc.h"

namespace gdi {

void DeviceContext::PatBlt(int, int, int, int, Rop3) {}
void DeviceContext::BitBlt(int, int, int, int, const Bitmap&, int, int, Rop3) {}
void DeviceContext::StretchBlt(int, int, int, int, const Bitmap&, int, int, int, int, Rop3) {}

}  // namespace gdi
