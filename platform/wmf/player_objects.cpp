// Records that create, select and delete objects, and the clip region.
#include <algorithm>

#include "platform/gdi/text_codepage.h"
#include "platform/wmf/player_impl.h"

namespace wmf {

namespace {

// Turns creation records into entries of objects_, and lets later records pick those entries by
// slot number to change the pen, font, brush or clip, or to paint a region. Pens, fonts and
// regions are stored in logical units. A region passes through deviceRegion only when it is used,
// so it follows the mapping in force at that moment, not the one at its creation. Clip handlers
// compute a new region from clip_ and hand it to setClip, which combines it with the caller's clip
// before the context sees it.
constexpr int kBrushNull = 1, kBrushHatched = 2, kBrushPattern = 3;
constexpr int kDibPaletteColors = 1;
// Pattern brush tiles larger than this are refused.
constexpr codecs::PictureLimits kPatternLimits{1024, 1 << 20};

// The pen style of a metafile's logical pen (CreatePenIndirect, so never a
// geometric pen). PS_ALTERNATE is drawn solid by such a pen, and so is a
// one-pixel pen whose style carries end-cap or join bits (office exports
// write 0x2201, 0x2202): only geometric pens dash with those.
gdi::PenStyle PenStyleOf(int style, int width) {
  constexpr int kEndCapAndJoinBits = 0xFF00;
  // The width matters here: 0x2201 with width 1 gives a solid pen, while the same style with width
  // 3 goes on to the switch, where the low four bits, 1, select Dash.
  if ((style & kEndCapAndJoinBits) != 0 && width <= 1) return gdi::PenStyle::Solid;
  switch (style & 0x0F) {
    case 1: return gdi::PenStyle::Dash;
    case 2: return gdi::PenStyle::Dot;
    case 3: return gdi::PenStyle::DashDot;
    case 4: return gdi::PenStyle::DashDotDot;
    case 5: return gdi::PenStyle::Null;
    case 6: return gdi::PenStyle::InsideFrame;
    default: return gdi::PenStyle::Solid;
  }
}

// Covers code points up to U+FFFF, which is enough for code page 1252. For example, U+00E9 becomes
// C3 A9 and U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& s, char32_t u) {
  if (u < 0x80) {
    s += static_cast<char>(u);
  } else if (u < 0x800) {
    s += static_cast<char>(0xC0 | (u >> 6));
    s += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (u >> 12));
    s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (u & 0x3F));
  }
}

// The face name of a font record: up to 32 bytes, ended by a zero byte,
// in code page 1252; returned as UTF-8.
std::string FaceName(const ParamReader& p, std::size_t at) {
  std::string name;
  for (std::size_t i = at; i < at + 32; ++i) {
    // A byte past the record's end reads as 0, so a name cut short by the record ends here as if
    // it were terminated.
    const unsigned char c = p.byte(i);
    if (c == 0) break;
    AppendUtf8(name, gdi::CodePointOf(c));
  }
  return name;
}

// A monochrome device-dependent bitmap (Bitmap16) as a pattern tile: set
// bits take the background colour, clear ones the text colour.
std::optional<gdi::Bitmap> MonoTile(const ParamReader& p, std::size_t headerWord, std::size_t bitsByte,
                                    gdi::Color fg, gdi::Color bg) {
  const int width = p.i16(headerWord + 1), height = p.i16(headerWord + 2), stride = p.i16(headerWord + 3);
  const int planes = p.byte(2 * headerWord + 8), bits = p.byte(2 * headerWord + 9);
  // The stride test also rejects zero and negative strides, because width is at least 1 by then;
  // the casts of stride to size_t below rely on that.
  if (planes != 1 || bits != 1 || width <= 0 || height <= 0 || stride * 8 < width) return std::nullopt;
  if (width > kPatternLimits.maxSide || height > kPatternLimits.maxSide) return std::nullopt;
  // The whole bitmap must lie inside the record. Without this check the missing rows would read as
  // 0 and come out in the text colour.
  if (bitsByte + static_cast<std::size_t>(stride) * height > 2 * p.words()) return std::nullopt;
  gdi::Bitmap tile(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // The leftmost pixel is the highest bit of its byte: x = 10 reads byte 1 of the row and
      // shifts it right by 5.
      const bool set = (p.byte(bitsByte + static_cast<std::size_t>(y) * stride + x / 8) >> (7 - x % 8)) & 1;
      tile.set(x, y, set ? bg : fg);
    }
  return tile;
}

}  // namespace

bool Player::onCreatePen(const ParamReader& p) {
  // A negative width becomes 0, which preparePen draws as a one-pixel pen. The clamp comes first
  // because PenStyleOf also decides by width.
  const int width = std::max<int>(0, p.i16(1));
  const LogicalPen pen{PenStyleOf(p.u16(0), width), width, gdi::PixelOf(p.u32(3))};
  return objects_.add(pen) || problem("The metafile creates more objects than it may.");
}

bool Player::onCreateBrush(const ParamReader& p) {
  const int style = p.u16(0);
  const gdi::Color color = gdi::PixelOf(p.u32(1));
  // Solid is the starting value, so a style that is neither null nor hatched keeps it. A hatch
  // number above 5 is capped at 5 before the cast to the enum.
  gdi::Brush brush = gdi::Brush::Solid(color);
  if (style == kBrushNull) brush = gdi::Brush::Hollow();
  if (style == kBrushHatched)
    brush = gdi::Brush::Hatch(static_cast<gdi::HatchStyle>(std::min<int>(p.u16(3), 5)), color);
  return objects_.add(brush) || problem("The metafile creates more objects than it may.");
}

bool Player::onCreateFont(const ParamReader& p) {
  gdi::LogFont f;
  f.height = p.i16(0);
  f.width = p.i16(1);
  f.escapement = p.i16(2);
  f.orientation = p.i16(3);
  f.weight = p.i16(4);
  f.italic = p.byte(10) != 0;
  f.underline = p.byte(11) != 0;
  f.strikeOut = p.byte(12) != 0;
  f.charSet = p.byte(13);  // the code page of the text drawn with it
  f.faceName = FaceName(p, 18);
  // Reached when the first name byte is zero or the record ends before byte 18.
  if (f.faceName.empty()) f.faceName = "Arial";
  return objects_.add(LogicalFont{f}) || problem("The metafile creates more objects than it may.");
}

// Palettes only hold their place in the table: selecting one changes no
// colour on our true-colour surfaces.
bool Player::onCreatePalette(const ParamReader& p) {
  gdi::Palette palette;
  palette.version = p.u16(0);
  palette.declaredEntries = p.u16(1);
  return objects_.add(palette) || problem("The metafile creates more objects than it may.");
}

// A region record: a header with the scan count at word 5, then scans of
// (count, top, bottom, count / 2 pairs of left and right, count).
bool Player::onCreateRegion(const ParamReader& p) {
  LogicalRegion region;
  const int scans = p.u16(5);
  std::size_t at = 11;
  // A truncated record keeps the scans that were complete; the loop stops at the first one that
  // does not fit.
  for (int i = 0; i < scans && p.has(at + 3); ++i) {
    const std::size_t bounds = p.u16(at);
    const int top = p.i16(at + 1), bottom = p.i16(at + 2);
    if (!p.has(at + 3 + bounds + 1)) break;
    // Each pair of bounds makes one rectangle between the scan's top and bottom. With bounds = 4,
    // k takes 0 and 2, giving two rectangles, and the next scan starts 3 + 4 + 1 = 8 words further
    // on.
    for (std::size_t k = 0; k + 1 < bounds; k += 2)
      region.rects.push_back({p.i16(at + 3 + k), top, p.i16(at + 4 + k), bottom});
    at += 3 + bounds + 1;
  }
  return objects_.add(std::move(region)) || problem("The metafile creates more objects than it may.");
}

bool Player::onDibCreatePatternBrush(const ParamReader& p) {
  const int style = p.u16(0), usage = p.u16(1);
  std::optional<gdi::Bitmap> tile;
  // Stays the message when no DIB is decoded: a refused monochrome tile, or a DIB with palette
  // indices.
  std::string error = "A pattern brush has a bitmap that cannot be read.";
  if (style == kBrushPattern) {
    // The bitmap header follows the style and usage words, so it starts at word 2, and its ten
    // bytes put the bits at byte 4 + 10 = 14.
    tile = MonoTile(p, 2, 14, dc_.textColor(), dc_.bkColor());
  } else if (usage != kDibPaletteColors) {
    if (auto dib = DecodePackedDib(p.bytesFrom(2), kPatternLimits, error)) tile = std::move(dib->bitmap);
  }
  // A brush that cannot be made still takes its slot, so the slots of later
  // objects stay right.
  const bool added = objects_.add(tile ? gdi::Brush::Pattern(std::move(*tile)) : gdi::Brush::Hollow());
  if (!added) return problem("The metafile creates more objects than it may.");
  // Moving the bitmap out leaves the optional engaged, so has_value() still tells whether a tile
  // was made.
  return tile.has_value() || problem(error);
}

bool Player::onCreatePatternBrush(const ParamReader& p) {
  std::optional<gdi::Bitmap> tile = MonoTile(p, 0, 32, dc_.textColor(), dc_.bkColor());
  const bool added = objects_.add(tile ? gdi::Brush::Pattern(std::move(*tile)) : gdi::Brush::Hollow());
  if (!added) return problem("The metafile creates more objects than it may.");
  return tile.has_value() || problem("A pattern brush has a bitmap that cannot be read.");
}

bool Player::onSelectObject(const ParamReader& p) {
  const GdiObject* object = objects_.find(p.u16(0));
  if (!object) return problem("A record selects an object that does not exist.");
  // pen_ and font_ take copies, so deleting the object later does not change them. A palette
  // matches none of these branches and is accepted without effect.
  if (const auto* pen = std::get_if<LogicalPen>(object)) pen_ = *pen;
  if (const auto* brush = std::get_if<gdi::Brush>(object)) dc_.SelectBrush(*brush);
  if (const auto* font = std::get_if<LogicalFont>(object)) font_ = *font;
  if (const auto* region = std::get_if<LogicalRegion>(object)) setClip(deviceRegion(*region));
  return true;
}

bool Player::onSelectPalette(const ParamReader& p) {
  const GdiObject* object = objects_.find(p.u16(0));
  return (object && std::holds_alternative<gdi::Palette>(*object)) ||
         problem("A record selects a palette that does not exist.");
}

bool Player::onDeleteObject(const ParamReader& p) {
  return objects_.remove(p.u16(0)) || problem("A record deletes an object that does not exist.");
}

// Reports the problem itself, so callers just return false on null. The pointer refers to an entry
// of objects_ and is meant for use within the current record.
const LogicalRegion* Player::regionAt(const ParamReader& p, std::size_t word) {
  const GdiObject* object = objects_.find(p.u16(word));
  const auto* region = object ? std::get_if<LogicalRegion>(object) : nullptr;
  if (!region) problem("A record names a region that does not exist.");
  return region;
}

gdi::Region Player::deviceRegion(const LogicalRegion& r) const {
  const gdi::Rect bounds = dc_.target().bounds();
  std::vector<gdi::Span> spans;
  for (const gdi::Rect& rect : r.rects) {
    // Clipping to the target first bounds the work: a huge rectangle adds at most one span per
    // target row. Bottom is exclusive, so rows 2 to 5 give spans for 2, 3 and 4.
    const gdi::Rect d = deviceRect(rect.left, rect.top, rect.right, rect.bottom).intersected(bounds);
    for (int y = d.top; y < d.bottom; ++y) spans.push_back({y, d.left, d.right});
  }
  return gdi::Region(std::move(spans));
}

void Player::setClip(std::optional<gdi::Region> clip) {
  // clip_ keeps the records' region without the caller's part, so a later offset moves only the
  // former and the records can never paint outside outerClip_.
  clip_ = std::move(clip);
  if (clip_ && outerClip_) {
    const gdi::Region both = clip_->intersected(*outerClip_);
    dc_.SelectClipRgn(&both);
  } else {
    const std::optional<gdi::Region>& only = clip_ ? clip_ : outerClip_;
    // With neither region set, null removes the context's clip.
    dc_.SelectClipRgn(only ? &*only : nullptr);
  }
}

bool Player::onSelectClipRegion(const ParamReader& p) {
  const LogicalRegion* region = regionAt(p, 0);
  if (!region) return false;
  setClip(deviceRegion(*region));
  return true;
}

bool Player::onIntersectClipRect(const ParamReader& p) {
  // The words hold the corners in reverse order: bottom, right, top, left.
  const gdi::Region r = gdi::Region::FromRect(deviceRect(p.i16(3), p.i16(2), p.i16(1), p.i16(0)));
  setClip(clip_ ? clip_->intersected(r) : r);
  return true;
}

bool Player::onExcludeClipRect(const ParamReader& p) {
  const gdi::Region r = gdi::Region::FromRect(deviceRect(p.i16(3), p.i16(2), p.i16(1), p.i16(0)));
  // No clip means everything is visible, so the subtraction starts from the whole target.
  const gdi::Region base = clip_ ? *clip_ : gdi::Region::FromRect(dc_.target().bounds());
  setClip(base.combined(r, gdi::CombineMode::Diff));
  return true;
}

bool Player::onOffsetClipRgn(const ParamReader& p) {
  if (!clip_) return true;
  // Lengths, not points, are mapped here, since an offset must not pick up the mapping's origins.
  const int dx = RoundCoordinate(mapping_.lengthX(p.i16(1))), dy = RoundCoordinate(mapping_.lengthY(p.i16(0)));
  setClip(clip_->offset(dx, dy));
  return true;
}

bool Player::onFillRegion(const ParamReader& p) {
  const LogicalRegion* region = regionAt(p, 0);
  if (!region) return false;
  // The brush comes from the table by its own slot number; the context's selected brush is not
  // replaced.
  const GdiObject* object = objects_.find(p.u16(1));
  const auto* brush = object ? std::get_if<gdi::Brush>(object) : nullptr;
  if (!brush) return problem("A FillRegion record names a brush that does not exist.");
  dc_.FillRgn(deviceRegion(*region), *brush);
  return true;
}

bool Player::onPaintRegion(const ParamReader& p) {
  const LogicalRegion* region = regionAt(p, 0);
  if (!region) return false;
  dc_.PaintRgn(deviceRegion(*region));
  return true;
}

bool Player::onInvertRegion(const ParamReader& p) {
  const LogicalRegion* region = regionAt(p, 0);
  if (!region) return false;
  // Rop2::Not inverts the destination and ignores the source, so the black brush is only a
  // placeholder.
  dc_.PaintSpans(deviceRegion(*region).spans(), gdi::Brush::Solid(gdi::kBlack), gdi::Rop2::Not);
  return true;
}

}  // namespace wmf
