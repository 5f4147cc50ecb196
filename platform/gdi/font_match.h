#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

typedef struct _FcConfig FcConfig;

namespace gdi {

// The font file that serves a request, and what has to be synthesised because
// the family has no face of the wanted weight or slant.
struct FaceChoice {
  std::string file;
  int index = 0;
  bool syntheticBold = false;
  bool syntheticItalic = false;
};

// Finds scalable font files through fontconfig, with a configuration of its
// own (so nothing global of fontconfig's is touched or left behind).
class FontMatcher {
 public:
  FontMatcher();
  ~FontMatcher();
  FontMatcher(const FontMatcher&) = delete;
  FontMatcher& operator=(const FontMatcher&) = delete;

  // The face fontconfig picks for `family` at an OpenType weight (100..900)
  // and slant. A family it does not know, or one with no scalable face,
  // falls back to the desktop's sans-serif face; nullopt only when even that
  // is missing.
  // With a `language` (a fontconfig language tag) the face must cover it: a
  // family without its letters gives way to the face fontconfig finds for
  // the language.
  std::optional<FaceChoice> match(const std::string& family, int weight, bool italic,
                                  std::string_view language = {}) const;

  // Names of all families with scalable faces, sorted without regard to case.
  std::vector<std::string> families() const;

 private:
  std::optional<FaceChoice> matchOne(const std::string& family, int weight, bool italic,
                                     std::string_view language) const;
  FcConfig* config_ = nullptr;
};

}  // namespace gdi
