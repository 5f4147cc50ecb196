#include "platform/gdi/region.h"

namespace gdi {

Region Region::Ellipse(int, int, int, int) { return {}; }
Region Region::RoundRect(int, int, int, int, int, int) { return {}; }

}  // namespace gdi
