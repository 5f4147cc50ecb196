#pragma once
// The font engine's cache: FreeType faces opened once per file, and scaled
// fonts (one face at one pixel size and style) with their glyph advances and
// hinted outlines, each loaded once. Internal to the raster layer.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/gdi/font.h"
#include "platform/gdi/font_engine.h"
#include "platform/gdi/font_match.h"
#include "platform/gdi/glyph_mask.h"
#include "platform/gdi/text_shaping.h"

namespace gdi {

struct FreeTypeDone {
  void operator()(FT_Library lib) const { FT_Done_FreeType(lib); }
  void operator()(FT_Face face) const { FT_Done_Face(face); }
  void operator()(FT_Glyph glyph) const { FT_Done_Glyph(glyph); }
};
using GlyphHandle = std::unique_ptr<FT_GlyphRec, FreeTypeDone>;

// One face of a font file, with the table values the metrics need (font units).
struct FontFile {
  std::unique_ptr<FT_FaceRec, FreeTypeDone> face;
  std::string path;
  bool bold = false;
  bool italic = false;
  bool symbol = false;  // a symbol font: bytes map to U+F000 + byte
  int unitsPerEm = 0;
  int winAscent = 0;
  int winDescent = 0;
  int averageCharWidth = 0;
  int underlinePosition = 0;  // centre of the underline stroke, negative below
  int underlineThickness = 0;
  int strikeOutPosition = 0;  // top of the strike-out stroke above the baseline
  int strikeOutSize = 0;

  // Opens the face; nullptr when it cannot be read or is not scalable.
  static std::unique_ptr<FontFile> Open(FT_Library lib, const std::string& path, int index);
};

// FreeType's slant for synthesised italics (about 12 degrees).
constexpr double kObliqueShear = 0.2126;

// A face at one size and style, as a logical font selects it.
class ScaledFont {
 public:
  ScaledFont(FT_Library lib, FontFile& file, int height, int width, bool syntheticBold,
             bool syntheticItalic);
  ~ScaledFont();
  ScaledFont(const ScaledFont&) = delete;
  ScaledFont& operator=(const ScaledFont&) = delete;

  const TextMetrics& metrics() const { return metrics_; }
  const FontFile& file() const { return *file_; }
  // Horizontal slant of the outlines (x grows by shear() times y).
  double shear() const { return syntheticItalic_ ? kObliqueShear : 0; }

  // Integer advance of character c (a code point, or a glyph key) in pixels.
  int advance(char32_t c) { return glyphOf(c).advance; }
  int width(std::u32string_view text) {
    int w = 0;
    for (char32_t c : text) w += advance(c);
    return w;
  }
  // The hinted outline of character c with its origin at (0, 0), y up, in
  // 26.6 pixels; nullptr for a glyph without outline (a space).
  FT_Glyph glyph(char32_t c) { return glyphOf(c).outline.get(); }
  // The coverage of character c drawn upright (slanted for a synthesised
  // italic) with its origin at device pixel (0, 0); rendered once and kept.
  // nullptr for a glyph without outline, and for sizes too large to keep
  // pictures of.
  const CoverageMask* uprightImage(char32_t c);
  // The text as this face reads it: a symbol font takes each byte as itself,
  // any other face the code page of `charSet` (text_codepage.h).
  std::u32string decode(std::string_view text, int charSet) const;
  // Decoded text as the keys to draw, left to right, laid out in a paragraph
  // of the given direction: right-to-left runs turned round and shaped into
  // glyph keys (text_shaping.h); other text as it is. Keys work wherever a
  // character does (advance, glyph, picture).
  std::u32string displayOrder(std::u32string text, Paragraph paragraph);
  // Bytes held by the kept glyph pictures.
  std::size_t imageBytes() const { return imageBytes_; }

 private:
  // One character's glyph, loaded on first use.
  struct Glyph {
    int advance = -1;  // -1: not loaded yet
    GlyphHandle outline;
    std::unique_ptr<CoverageMask> image;
  };
  Glyph& glyphOf(char32_t c) {
    Glyph& g = c < latin_.size() ? latin_[c] : others_[c];
    if (g.advance < 0) load(c, g);
    return g;
  }
  void load(char32_t c, Glyph& g);
  FT_Library library_;
  FontFile* file_;
  FT_Size size_ = nullptr;
  int emboldenPixels_ = 0;
  bool syntheticItalic_ = false;
  TextMetrics metrics_;
  // The first 256 code points at hand, the rest (other scripts, and the
  // extra characters of Windows-1252) as they come.
  std::array<Glyph, 256> latin_;
  std::unordered_map<char32_t, Glyph> others_;
  bool keepsImages_ = false;
  std::size_t imageBytes_ = 0;
};

// The process-wide cache of the font engine. Every use goes through with(),
// which holds the cache's lock while the scaled font is in use.
class FontCache {
 public:
  static FontCache& Instance();

  // Calls f(ScaledFont*) with the scaled font for `font` (nullptr when no font
  // at all can be found) and returns what f returns.
  template <class F>
  auto with(const LogFont& font, F&& f) {
    std::lock_guard lock(mutex_);
    return f(find(font));
  }
  FT_Library library() const { return library_.get(); }

  ResolvedFont resolve(const LogFont& font);
  bool pin(const std::string& faceName, const std::string& path);
  std::vector<std::string> families();

 private:
  FontCache();
  struct Key {
    std::string face;
    int weight, height, width;
    bool italic;
    std::string language;  // letters the face must have (LanguageOfCharSet)
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Choice {
    FontFile* file = nullptr;
    bool syntheticBold = false;
    bool syntheticItalic = false;
  };

  ScaledFont* find(const LogFont& font);
  Choice choose(const std::string& face, int weight, bool italic, std::string_view language);
  Choice choosePinned(const std::vector<FontFile*>& files, int weight, bool italic) const;
  FontFile* open(const std::string& path, int index);

  std::mutex mutex_;
  // Declared in the order they may be torn down in reverse: scaled fonts
  // before the faces they size, faces before the library.
  std::unique_ptr<FT_LibraryRec_, FreeTypeDone> library_;
  FontMatcher matcher_;
  std::map<std::pair<std::string, int>, std::unique_ptr<FontFile>> files_;
  std::map<std::string, std::vector<FontFile*>> pins_;
  std::map<std::tuple<std::string, int, bool, std::string>, Choice> choices_;
  std::unordered_map<Key, std::unique_ptr<ScaledFont>, KeyHash> fonts_;
};

// Normalised weight of a logical font: 0 (don't care) is regular.
inline int WeightOf(const LogFont& font) {
  return font.weight <= 0 ? 400 : font.weight > 1000 ? 1000 : font.weight;
}

}  // namespace gdi
