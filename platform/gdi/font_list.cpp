#include "platform/gdi/font_list.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/gdi/font_cache.h"
#include "platform/gdi/font_engine.h"

namespace gdi {

namespace {

// The classic faces that designs and the program's default name. Fontconfig
// maps them to metric-compatible families (Liberation) without listing them,
// so they are listed here when they resolve to something other than the
// fallback face.
constexpr const char* kMetricAliases[] = {"Arial", "Times New Roman", "Courier New"};

bool SameName(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::vector<std::string> FontFamilies() {
  std::vector<std::string> names = FontCache::Instance().families();
  LogFont probe;
  probe.faceName = "\x01no such face\x01";
  const std::string fallback = ResolveFont(probe).family;
  for (const char* alias : kMetricAliases) {
    const bool listed = std::any_of(names.begin(), names.end(),
                                    [&](const std::string& n) { return SameName(n, alias); });
    probe.faceName = alias;
    if (!listed && ResolveFont(probe).family != fallback) names.emplace_back(alias);
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
      return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
  });
  return names;
}

bool FamilyHasLatinLetters(const std::string& family) {
  LogFont probe;
  probe.faceName = family;
  probe.height = -13;
  return FontCache::Instance().with(probe, [](ScaledFont* scaled) {
    if (!scaled) return true;
    const FontFile& file = scaled->file();
    if (file.symbol) return false;
    FT_Face face = file.face.get();
    const FT_UInt index = FT_Get_Char_Index(face, 'a');
    if (index == 0) return false;
    // The glyph a face draws for "a" is named by what it shows: "alpha" or
    // "a71" in symbol and dingbat fonts.
    char name[64] = {};
    if (!FT_HAS_GLYPH_NAMES(face) || FT_Get_Glyph_Name(face, index, name, sizeof name) != 0) return true;
    return std::string_view(name) == "a";
  });
}

}  // namespace gdi
