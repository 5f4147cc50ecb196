#include "platform/gdi/font_list.h"

#include <algorithm>
#include <cctype>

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

}  // namespace gdi
