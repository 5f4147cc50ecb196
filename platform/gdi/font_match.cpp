/*
 * Turns a family, weight, slant and optional language into a font file by building a fontconfig
 * pattern, letting fontconfig pick the nearest face and then checking that face. The check matters
 * because fontconfig answers with a substitute rather than failing, so scalability and language
 * coverage are tested on the result. match() runs matchOne() through a series of ever looser
 * requests until one succeeds. All lookups read the one configuration loaded by the constructor,
 * and without it they return nothing.
 */
#include "platform/gdi/font_match.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>
#include <strings.h>

namespace gdi {

namespace {

struct PatternFree {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct ObjectSetFree {
  void operator()(FcObjectSet* s) const { FcObjectSetDestroy(s); }
};
struct FontSetFree {
  void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

const FcChar8* Utf8(const std::string& s) { return reinterpret_cast<const FcChar8*>(s.c_str()); }

// A failed lookup leaves v untouched, so a missing property yields the fallback.
int IntOf(FcPattern* p, const char* object, int fallback) {
  int v = fallback;
  FcPatternGetInteger(p, object, 0, &v);
  return v;
}

// Whether the face has the letters of a language (a territory of it will do).
bool Covers(FcPattern* face, const std::string& language) {
  FcLangSet* langs = nullptr;
  // The language set still belongs to the pattern, so it is not freed here.
  if (FcPatternGetLangSet(face, FC_LANG, 0, &langs) != FcResultMatch || !langs) return false;
  return FcLangSetHasLang(langs, Utf8(language)) != FcLangDifferentLang;
}

}  // namespace

FontMatcher::FontMatcher() : config_(FcInitLoadConfigAndFonts()) {}

FontMatcher::~FontMatcher() {
  if (config_) FcConfigDestroy(config_);
}

std::optional<FaceChoice> FontMatcher::match(const std::string& family, int weight, bool italic,
                                             std::string_view language) const {
  if (!family.empty())
    if (auto choice = matchOne(family, weight, italic, language)) return choice;
  if (auto choice = matchOne("sans-serif", weight, italic, language)) return choice;
  // No face has the language's letters: the family's own face, as without one.
  if (!language.empty()) return match(family, weight, italic);
  // Reached only with an empty language: the retry above drops the language, so the recursion goes
  // one level deep.
  return std::nullopt;
}

std::optional<FaceChoice> FontMatcher::matchOne(const std::string& family, int weight, bool italic,
                                                std::string_view language) const {
  if (!config_) return std::nullopt;
  Pattern request(FcPatternCreate());
  if (!request) return std::nullopt;
  FcPatternAddString(request.get(), FC_FAMILY, Utf8(family));
  const std::string lang(language);
  if (!lang.empty()) FcPatternAddString(request.get(), FC_LANG, Utf8(lang));
  FcPatternAddInteger(request.get(), FC_WEIGHT, FcWeightFromOpenType(weight));
  FcPatternAddInteger(request.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(request.get(), FC_SCALABLE, FcTrue);
  // Both substitutions must come before FcFontMatch: the first applies the configuration's rules
  // and aliases, the second fills in properties still unset.
  FcConfigSubstitute(config_, request.get(), FcMatchPattern);
  FcDefaultSubstitute(request.get());

  FcResult result = FcResultNoMatch;
  Pattern found(FcFontMatch(config_, request.get(), &result));
  if (!found) return std::nullopt;
  // Points into the pattern found, so it is copied into choice.file before that pattern is
  // released.
  FcChar8* file = nullptr;
  FcBool scalable = FcFalse;
  if (FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
  if (FcPatternGetBool(found.get(), FC_SCALABLE, 0, &scalable) != FcResultMatch || !scalable)
    return std::nullopt;
  if (!lang.empty() && !Covers(found.get(), lang)) return std::nullopt;

  FaceChoice choice;
  choice.file = reinterpret_cast<const char*>(file);
  choice.index = IntOf(found.get(), FC_INDEX, 0);
  // fontconfig's own rules mark a face they would embolden or slant (and then
  // report it as bold or oblique), so those marks count as well.
  FcBool embolden = FcFalse;
  FcPatternGetBool(found.get(), FC_EMBOLDEN, 0, &embolden);
  FcMatrix* slantMatrix = nullptr;
  const bool slanted = FcPatternGetMatrix(found.get(), FC_MATRIX, 0, &slantMatrix) ==
                           FcResultMatch && slantMatrix && slantMatrix->xy != 0;
  // Asking for 700 and getting a regular face (80 on fontconfig's scale, below demibold's 180)
  // sets this; a request under 600 never does.
  choice.syntheticBold =
      weight >= 600 &&
      (embolden || IntOf(found.get(), FC_WEIGHT, FC_WEIGHT_REGULAR) < FC_WEIGHT_DEMIBOLD);
  // A true oblique face counts as italic, since only a roman slant or a slanting matrix sets this.
  choice.syntheticItalic =
      italic && (slanted || IntOf(found.get(), FC_SLANT, FC_SLANT_ROMAN) == FC_SLANT_ROMAN);
  return choice;
}

std::vector<std::string> FontMatcher::families() const {
  std::vector<std::string> names;
  if (!config_) return names;
  Pattern scalableOnly(FcPatternCreate());
  if (!scalableOnly) return names;
  FcPatternAddBool(scalableOnly.get(), FC_SCALABLE, FcTrue);
  std::unique_ptr<FcObjectSet, ObjectSetFree> objects(FcObjectSetBuild(FC_FAMILY, nullptr));
  if (!objects) return names;
  std::unique_ptr<FcFontSet, FontSetFree> fonts(
      FcFontList(config_, scalableOnly.get(), objects.get()));
  if (!fonts) return names;
  for (int i = 0; i < fonts->nfont; ++i) {
    FcChar8* family = nullptr;
    // Takes just the first family name of each pattern, so faces of one family can add the same
    // name repeatedly.
    if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch)
      names.emplace_back(reinterpret_cast<const char*>(family));
  }
  // Sorted as a sorted list box sorts: by name without regard to case.
  const auto less = [](const std::string& a, const std::string& b) {
    const int c = strcasecmp(a.c_str(), b.c_str());
    // Breaking ties by exact bytes puts identical names side by side, as std::unique needs; names
    // differing only in case both stay.
    return c != 0 ? c < 0 : a < b;
  };
  std::sort(names.begin(), names.end(), less);
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace gdi
