/*
 * Passes each query on to the process-wide FontCache. Metrics and widths are taken inside the
 * callback and returned by value, so no ScaledFont pointer outlives the lock; without a font they
 * come out as zeros.
 */
#include "platform/gdi/font_engine.h"

#include "platform/gdi/font_cache.h"

namespace gdi {

TextMetrics GetTextMetrics(const LogFont& font) {
  return FontCache::Instance().with(font,
                                    [](ScaledFont* f) { return f ? f->metrics() : TextMetrics{}; });
}

ResolvedFont ResolveFont(const LogFont& font) { return FontCache::Instance().resolve(font); }

int TextWidth(const LogFont& font, std::string_view text) {
  return FontCache::Instance().with(font, [&](ScaledFont* f) {
    return f ? f->width(f->decode(text, font.charSet)) : 0;
  });
}

bool AddFontFile(const std::string& faceName, const std::string& path) {
  return FontCache::Instance().pin(faceName, path);
}

}  // namespace gdi
