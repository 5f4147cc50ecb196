#pragma once
#include <string>
#include <string_view>

#include "platform/gdi/font.h"

namespace gdi {

// What the font engine knows of a logical font, in pixels (as GDI's text
// metrics give them). Positions are relative to the baseline, positive
// downwards for the underline and upwards for the strike-out.
struct TextMetrics {
  int height = 0;           // cell height: ascent + descent
  int ascent = 0;
  int descent = 0;
  int internalLeading = 0;  // cell height minus character (em) height
  int averageCharWidth = 0;
  int underlineTop = 0;     // first underline row below the baseline row
  int underlineThickness = 0;
  int strikeOutTop = 0;     // rows above the baseline where the strike-out starts
  int strikeOutThickness = 0;
  friend bool operator==(const TextMetrics&, const TextMetrics&) = default;
};

// The font file a logical font resolves to.
struct ResolvedFont {
  std::string family;  // the family name inside the file
  std::string style;
  std::string file;
  bool syntheticBold = false;    // the family has no bold face: outlines are emboldened
  bool syntheticItalic = false;  // the family has no italic face: outlines are slanted
};

TextMetrics GetTextMetrics(const LogFont& font);
ResolvedFont ResolveFont(const LogFont& font);

// Width in pixels of text in the font's character set: the sum of the glyphs'
// integer advances, without kerning (what GetTextExtent gives as its width).
int TextWidth(const LogFont& font, std::string_view text);

// Makes face name `faceName` (compared without regard to case) resolve to the
// font file at `path` instead of asking fontconfig; calling it again with the
// bold or italic file of the family adds that style. Lets tests and tools pin
// the exact font they draw with. Returns false if the file is not a scalable
// font.
bool AddFontFile(const std::string& faceName, const std::string& path);

}  // namespace gdi
