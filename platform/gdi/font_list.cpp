#include "platform/gdi/font_list.h"

#include "platform/gdi/font_cache.h"

namespace gdi {

std::vector<std::string> FontFamilies() { return FontCache::Instance().families(); }

}  // namespace gdi
