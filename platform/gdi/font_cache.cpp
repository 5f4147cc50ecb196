/*
 * Turns a logical font request into a FreeType face at a given size, with its metrics, glyph
 * outlines and coverage pictures, and keeps the results for reuse. FontCache::find looks up the
 * request, choose picks a file from the pinned faces or fontconfig, open loads it, and ScaledFont
 * works out the size and fills in glyphs. Several ScaledFonts can share one FontFile and so one
 * FT_Face, which is why each activates its own size before using the face. Both find and pin can
 * destroy the ScaledFonts, so a pointer from find must not be kept across a later call of either.
 */
#include "platform/gdi/font_cache.h"
#include "platform/gdi/text_shaping.h"

#include FT_OUTLINE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <tuple>

#include "platform/gdi/text_codepage.h"

namespace gdi {

namespace {

// Size a logical font of height 0 gets: GDI's "default height".
constexpr double kDefaultEmPixels = 12;
// Bounds on the pixel size; beyond them a request is clamped.
constexpr double kMinEmPixels = 1;
constexpr int kMaxPixels = 16384;
// Glyph pictures are kept for sizes up to this character height.
constexpr double kMaxImageEmPixels = 200;
// More scaled fonts than this, or more bytes of glyph pictures, and the cache
// starts afresh (sizes come and go with text effects and metafiles; this
// bounds the memory they hold).
constexpr std::size_t kMaxScaledFonts = 512;
// 64 MiB. The sum is checked when find misses, so pictures drawn in between can take the total
// past it.
constexpr std::size_t kMaxImageBytes = std::size_t{64} << 20;

// The cast to unsigned char matters: tolower is undefined for the negative values that bytes above
// 127 have where char is signed.
std::string Lower(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

int Round(double v) { return static_cast<int>(std::lround(v)); }

// Leaves the cell height, average width and line thicknesses above zero whatever the font's tables
// hold. ScaledFont divides by the first two.
void ReadTables(FontFile& f) {
  FT_Face face = f.face.get();
  f.unitsPerEm = face->units_per_EM;
  f.underlinePosition = face->underline_position;
  f.underlineThickness = face->underline_thickness;
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  // FreeType sets version 0xFFFF when the font has no OS/2 table.
  if (os2 && os2->version != 0xFFFF) {
    f.winAscent = os2->usWinAscent;
    f.winDescent = os2->usWinDescent;
    f.averageCharWidth = os2->xAvgCharWidth;
    f.strikeOutPosition = os2->yStrikeoutPosition;
    f.strikeOutSize = os2->yStrikeoutSize;
  }
  // Without usable Windows metrics the horizontal header's ascender and
  // descender stand in.
  if (f.winAscent + f.winDescent <= 0) {
    f.winAscent = face->ascender;
    // FreeType's descender is normally negative, below the baseline, while winDescent counts
    // downwards as a positive number.
    f.winDescent = -face->descender;
  }
  // Last resort, a cell of exactly one em: 2048 units per em give 1843 above the baseline and 205
  // below.
  if (f.winAscent + f.winDescent <= 0) {
    f.winAscent = f.unitsPerEm * 9 / 10;
    f.winDescent = f.unitsPerEm - f.winAscent;
  }
  if (f.averageCharWidth <= 0) f.averageCharWidth = f.unitsPerEm / 2;
  if (f.underlineThickness <= 0) f.underlineThickness = std::max(1, f.unitsPerEm / 20);
  if (f.underlinePosition == 0) f.underlinePosition = -f.unitsPerEm / 10;
  if (f.strikeOutSize <= 0) f.strikeOutSize = f.underlineThickness;
  if (f.strikeOutPosition <= 0) f.strikeOutPosition = f.unitsPerEm / 4;
}

}  // namespace

std::unique_ptr<FontFile> FontFile::Open(FT_Library lib, const std::string& path, int index) {
  FT_Face face = nullptr;
  if (FT_New_Face(lib, path.c_str(), index, &face) != 0) return nullptr;
  auto f = std::make_unique<FontFile>();
  // f owns the face from here on, so the rejection on the next line also releases it.
  f->face.reset(face);
  if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) return nullptr;
  f->path = path;
  f->bold = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
  f->italic = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
  // The symbol flag is set only when there is no Unicode map and the symbol map could be selected;
  // load, decode and displayOrder then treat characters as font-specific bytes.
  if (!face->charmap || face->charmap->encoding != FT_ENCODING_UNICODE) {
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0)
      f->symbol = FT_Select_Charmap(face, FT_ENCODING_MS_SYMBOL) == 0;
  }
  ReadTables(*f);
  return f;
}

// --- ScaledFont ---

ScaledFont::ScaledFont(FT_Library lib, FontFile& file, int height, int width,
                       bool syntheticBold, bool syntheticItalic)
    : library_(lib), file_(&file), syntheticItalic_(syntheticItalic) {
  FT_Face face = file.face.get();
  height = std::clamp(height, -kMaxPixels, kMaxPixels);
  const double upem = file.unitsPerEm;
  const double cellUnits = file.winAscent + file.winDescent;
  // With 1000 units per em and a 1200-unit cell, height -20 gives an em of 20 pixels, height 20
  // gives 20 * 1000 / 1200 = 16.67, and height 0 gives 12.
  double em = height < 0 ? -static_cast<double>(height)
              : height > 0 ? height * upem / cellUnits
                           : kDefaultEmPixels;
  em = std::clamp(em, kMinEmPixels, double{kMaxPixels});
  // The horizontal size is chosen so that the average character gets the width asked for: width 10
  // with an average of 500 units in a 1000-unit em gives 20 pixels. Without a width both
  // directions share one size.
  double emX = width > 0 ? width * upem / file.averageCharWidth : em;
  emX = std::clamp(emX, kMinEmPixels, double{kMaxPixels});
  if (FT_New_Size(face, &size_) == 0) {
    FT_Activate_Size(size_);
    // Sizes are in 1/64 point, and at 72 dpi a point is a pixel. If no size object could be made,
    // the metrics below use the nominal scale and load yields empty glyphs.
    FT_Set_Char_Size(face, std::lround(emX * 64), std::lround(em * 64), 72, 72);
  }
  // Pixels per font unit, vertically and horizontally, as FreeType scales the
  // outlines (it may round the size to whole pixels for hinting).
  double yScale = em / upem, xScale = emX / upem;
  if (size_) {
    // y_scale is a 16.16 factor from font units to 1/64 pixel, so both divisions are needed to get
    // pixels per unit.
    yScale = size_->metrics.y_scale / 65536.0 / 64.0;
    xScale = size_->metrics.x_scale / 65536.0 / 64.0;
  }
  const auto py = [&](int units) { return units * yScale; };
  const auto px = [&](int units) { return units * xScale; };

  TextMetrics& m = metrics_;
  if (height > 0) {
    // A positive height asks for exactly that cell, split as the font splits
    // its own (the outlines may be a little off, at a whole-pixel size).
    m.ascent = Round(height * file.winAscent / cellUnits);
    // Taken by subtraction so that rounding cannot change the cell: height 20 with 900 of 1200
    // units above the baseline gives 15 and 5.
    m.descent = height - m.ascent;
  } else {
    m.ascent = Round(py(file.winAscent));
    m.descent = Round(py(file.winDescent));
  }
  m.height = m.ascent + m.descent;
  m.internalLeading = std::max(0, m.height - Round(em));
  m.averageCharWidth = std::max(1, Round(px(file.averageCharWidth)));
  m.underlineThickness = std::max(1, Round(py(file.underlineThickness)));
  // FreeType gives the underline's centre, negative below the baseline; this turns it into a
  // distance down to the line's top edge, kept from rising above the baseline.
  m.underlineTop = std::max(0, Round(py(-file.underlinePosition)) - m.underlineThickness / 2);
  m.strikeOutThickness = std::max(1, Round(py(file.strikeOutSize)));
  m.strikeOutTop = std::max(1, Round(py(file.strikeOutPosition)));
  // One pixel for each 24 of em, at least one: an em of 16 gives 1, an em of 48 gives 2. load adds
  // the same amount to each advance.
  if (syntheticBold) emboldenPixels_ = std::max(1, Round(em / 24));
  keepsImages_ = std::max(em, emX) <= kMaxImageEmPixels;
}

ScaledFont::~ScaledFont() {
  if (size_) FT_Done_Size(size_);
}

// Fills g with the advance and, if there is something to draw, the outline. On failure the outline
// is left alone and the advance stays 0, while a blank glyph such as a space still gets its
// advance.
void ScaledFont::load(char32_t c, Glyph& g) {
  g.advance = 0;
  FT_Face face = file_->face.get();
  if (!size_ || FT_Activate_Size(size_) != 0) return;
  // A symbol font's bytes come as themselves: first as Windows-1252, then in
  // the private area where symbol fonts keep them.
  const bool symbolByte = file_->symbol && c < 256;
  const char32_t code = symbolByte ? CodePointOf(static_cast<unsigned char>(c)) : c;
  // Values from kGlyphKey up carry a glyph index directly and bypass the character map.
  FT_UInt index =
      c >= kGlyphKey ? static_cast<FT_UInt>(c - kGlyphKey) : FT_Get_Char_Index(face, code);
  // Byte 0x41 is looked up here as 0xF041. If the index is still 0, the font's missing-glyph shape
  // is loaded.
  if (index == 0 && symbolByte) index = FT_Get_Char_Index(face, 0xF000u + c);
  if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) return;
  FT_GlyphSlot slot = face->glyph;
  // Advances are in 1/64 pixel and adding 32 rounds to the nearest: 650 gives 10, 672 gives 11.
  g.advance = static_cast<int>((slot->advance.x + 32) >> 6) + emboldenPixels_;
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE || slot->outline.n_points == 0) return;
  if (emboldenPixels_ > 0) {
    // Thicken by the extra advance, keeping the left edge where it was.
    const FT_Pos strength = emboldenPixels_ * 64;
    FT_Outline_Embolden(&slot->outline, strength);
    FT_Outline_Translate(&slot->outline, strength / 2, 0);
  }
  // The slot is overwritten by the next glyph loaded on this face, so the outline is copied out,
  // after any thickening.
  FT_Glyph outline = nullptr;
  if (FT_Get_Glyph(slot, &outline) == 0) g.outline.reset(outline);
}

// Returns null when the size is too large for pictures, the glyph has no outline or the copy
// fails, so callers must handle that.
const CoverageMask* ScaledFont::uprightImage(char32_t c) {
  Glyph& g = glyphOf(c);
  if (g.image) return g.image.get();
  FT_Glyph source = g.outline.get();
  FT_Glyph copy = nullptr;
  if (!keepsImages_ || !source || FT_Glyph_Copy(source, &copy) != 0) return nullptr;
  const GlyphHandle outline(copy);
  if (syntheticItalic_) {
    // Shifts x in proportion to the height above the baseline. It works on the copy, so g.outline
    // stays unslanted.
    FT_Matrix slant{0x10000, static_cast<FT_Fixed>(std::lround(kObliqueShear * 0x10000)), 0,
                    0x10000};
    FT_Glyph_Transform(copy, &slant, nullptr);
  }
  FT_BBox box;
  FT_Glyph_Get_CBox(copy, FT_GLYPH_BBOX_SUBPIXELS, &box);
  g.image = std::make_unique<CoverageMask>(library_, DeviceBoxOf(box));
  g.image->add(reinterpret_cast<FT_OutlineGlyph>(copy)->outline);
  // Approximate size, one byte per pixel of the box; find adds these up to decide when to start
  // afresh.
  imageBytes_ += sizeof(CoverageMask) + static_cast<std::size_t>(g.image->area().width()) *
                                            g.image->area().height();
  return g.image.get();
}

std::u32string ScaledFont::decode(std::string_view text, int charSet) const {
  return DecodeText(text, file_->symbol ? kSymbolCharSet : charSet);
}

std::u32string ScaledFont::displayOrder(std::u32string text, Paragraph paragraph) {
  if (file_->symbol || !HasRightToLeft(text) || !size_ || FT_Activate_Size(size_) != 0) return text;
  return DisplayOrder(std::move(text), file_->face.get(), paragraph);
}

// --- FontCache ---

std::size_t FontCache::KeyHash::operator()(const Key& k) const {
  // The shift keeps equal face and language strings from cancelling out in the XOR.
  std::size_t h = std::hash<std::string>{}(k.face) ^ (std::hash<std::string>{}(k.language) << 1);
  for (int v : {k.weight, k.height, k.width, int{k.italic}})
    h = h * 1000003u ^ std::hash<int>{}(v);
  return h;
}

FontCache& FontCache::Instance() {
  static FontCache cache;
  return cache;
}

FontCache::FontCache() {
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) == 0) library_.reset(lib);
}

// Takes no lock itself; resolve and pin hold mutex_ when they get here. A failed open is not
// remembered here, and the clears in find and pin leave files_ alone.
FontFile* FontCache::open(const std::string& path, int index) {
  auto key = std::make_pair(path, index);
  auto it = files_.find(key);
  if (it != files_.end()) return it->second.get();
  if (!library_) return nullptr;
  auto file = FontFile::Open(library_.get(), path, index);
  if (!file) return nullptr;
  return files_.emplace(std::move(key), std::move(file)).first->second.get();
}

FontCache::Choice FontCache::choosePinned(const std::vector<FontFile*>& files, int weight,
                                          bool italic) const {
  const bool bold = weight >= 600;
  FontFile* best = files.front();
  // Weight counts double: for bold italic, a regular file scores 0, an italic one 1 and a bold one
  // 2, so the bold file wins and is slanted. On a tie the file pinned first stays.
  const auto score = [&](const FontFile* f) { return 2 * (f->bold == bold) + (f->italic == italic); };
  for (FontFile* f : files)
    if (score(f) > score(best)) best = f;
  return {best, bold && !best->bold, italic && !best->italic};
}

FontCache::Choice FontCache::choose(const std::string& face, int weight, bool italic,
                                    std::string_view language) {
  auto key = std::make_tuple(Lower(face), weight, italic, std::string(language));
  if (auto it = choices_.find(key); it != choices_.end()) return it->second;
  Choice choice;
  // A pinned name takes precedence over fontconfig, whatever the language.
  if (auto pinned = pins_.find(std::get<0>(key)); pinned != pins_.end()) {
    choice = choosePinned(pinned->second, weight, italic);
  } else if (auto found = matcher_.match(face, weight, italic, language)) {
    choice = {open(found->file, found->index), found->syntheticBold, found->syntheticItalic};
    // A file fontconfig lists but FreeType cannot open: use the desktop face.
    if (!choice.file && Lower(face) != "sans-serif") choice = choose("sans-serif", weight, italic, language);
  }
  // An empty choice is stored too, so a face that could not be resolved is not searched for again
  // until pin clears choices_.
  choices_.emplace(std::move(key), choice);
  return choice;
}

ScaledFont* FontCache::find(const LogFont& font) {
  // Underline, strike-out and escapement are not in the key, so fonts differing only in those
  // share one ScaledFont. A negative width counts as 0.
  Key key{font.faceName, WeightOf(font), font.height, std::max(0, font.width), font.italic,
          std::string(LanguageOfCharSet(font.charSet))};
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
  const Choice choice = choose(font.faceName, key.weight, font.italic, key.language);
  if (!choice.file) return nullptr;
  // Counted anew on each miss because pictures are added to fonts already in the cache.
  std::size_t bytes = 0;
  for (const auto& [k, f] : fonts_) bytes += f->imageBytes();
  if (fonts_.size() >= kMaxScaledFonts || bytes >= kMaxImageBytes) fonts_.clear();
  auto scaled = std::make_unique<ScaledFont>(library_.get(), *choice.file, key.height, key.width,
                                             choice.syntheticBold, choice.syntheticItalic);
  return fonts_.emplace(std::move(key), std::move(scaled)).first->second.get();
}

// Reports the file find would use, without making a scaled font; the result stays at its defaults
// when there is none.
ResolvedFont FontCache::resolve(const LogFont& font) {
  std::lock_guard lock(mutex_);
  const Choice choice = choose(font.faceName, WeightOf(font), font.italic, LanguageOfCharSet(font.charSet));
  ResolvedFont r;
  if (!choice.file) return r;
  FT_Face face = choice.file->face.get();
  r.family = face->family_name ? face->family_name : "";
  r.style = face->style_name ? face->style_name : "";
  r.file = choice.file->path;
  r.syntheticBold = choice.syntheticBold;
  r.syntheticItalic = choice.syntheticItalic;
  return r;
}

// Several files can be pinned under one name, such as a regular and a bold, for choosePinned to
// pick from. A file that cannot be opened changes nothing.
bool FontCache::pin(const std::string& faceName, const std::string& path) {
  std::lock_guard lock(mutex_);
  FontFile* file = open(path, 0);
  if (!file) return false;
  auto& files = pins_[Lower(faceName)];
  if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
  // Earlier answers for this name may no longer hold.
  choices_.clear();
  fonts_.clear();
  return true;
}

std::vector<std::string> FontCache::families() {
  std::lock_guard lock(mutex_);
  return matcher_.families();
}

}  // namespace gdi
