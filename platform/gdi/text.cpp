#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/font_cache.h"
#include "platform/gdi/glyph_mask.h"
#include "platform/gdi/text_layout.h"

namespace gdi {

namespace {

// The glyph transform on FreeType's y-up axes: rotation by the escapement
// after the slant of a synthesised italic.
FT_Matrix GlyphMatrix(const Direction& d, double shear) {
  const auto fixed = [](double v) { return static_cast<FT_Fixed>(std::lround(v * 65536)); };
  return {fixed(d.cos), fixed(d.cos * shear - d.sin), fixed(d.sin), fixed(d.sin * shear + d.cos)};
}

// One glyph of the text at its place: a kept upright picture moved by a
// whole-pixel offset, or a copy of its outline moved and turned.
struct PlacedGlyph {
  const CoverageMask* image = nullptr;
  Point offset;
  GlyphHandle outline;
  Rect box;
};

// Upright text within this distance of the device origin uses the kept
// glyph pictures (beyond it offsets could overflow).
constexpr double kNear = 1 << 24;

std::vector<PlacedGlyph> PlaceGlyphs(ScaledFont& font, std::u32string_view text,
                                     const Placement& p) {
  const FT_Matrix matrix = GlyphMatrix(p.frame.dir, font.shear());
  const bool upright = p.frame.dir.cos == 1;
  std::vector<PlacedGlyph> placed;
  double pen = p.start;
  for (const char32_t c : text) {
    const PointF o = p.frame.at(pen, p.baseline);
    pen += font.advance(c);
    const bool near = std::abs(o.x) < kNear && std::abs(o.y) < kNear;
    if (const CoverageMask* image = upright && near ? font.uprightImage(c) : nullptr) {
      const Point at{static_cast<int>(o.x), static_cast<int>(o.y)};
      const Rect& a = image->area();
      placed.push_back({image, at, nullptr,
                        {a.left + at.x, a.top + at.y, a.right + at.x, a.bottom + at.y}});
      continue;
    }
    FT_Glyph source = font.glyph(c);
    FT_Glyph copy = nullptr;
    if (!source || FT_Glyph_Copy(source, &copy) != 0) continue;
    GlyphHandle outline(copy);
    FT_Vector delta{std::lround(o.x * 64), std::lround(-o.y * 64)};
    const bool plain = upright && font.shear() == 0;
    FT_Glyph_Transform(copy, plain ? nullptr : &matrix, &delta);
    FT_BBox box;
    FT_Glyph_Get_CBox(copy, FT_GLYPH_BBOX_SUBPIXELS, &box);
    placed.push_back({nullptr, {}, std::move(outline), DeviceBoxOf(box)});
  }
  return placed;
}

Rect BoundsOf(const Quad& q) {
  double l = q.p[0].x, r = l, t = q.p[0].y, b = t;
  for (const PointF& p : q.p) {
    l = std::min(l, p.x), r = std::max(r, p.x), t = std::min(t, p.y), b = std::max(b, p.y);
  }
  const auto px = [](double v) { return static_cast<int>(std::clamp(v, -1e9, 1e9)); };
  return {px(std::floor(l)), px(std::floor(t)), px(std::ceil(r)), px(std::ceil(b))};
}

// Paints the pixels whose centres lie inside a convex quadrilateral.
void FillQuad(DeviceContext& dc, const Quad& q, Color c, Rop2 op) {
  const Rect box = BoundsOf(q).intersected(dc.target().bounds());
  for (int y = box.top; y < box.bottom; ++y) {
    const double yc = y + 0.5;
    double lo = 1e18, hi = -1e18;
    for (int i = 0; i < 4; ++i) {
      const PointF& a = q.p[i];
      const PointF& b = q.p[(i + 1) % 4];
      if ((a.y <= yc) == (b.y <= yc)) continue;
      const double x = a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
      lo = std::min(lo, x), hi = std::max(hi, x);
    }
    if (lo >= hi) continue;
    const auto px = [](double v) { return static_cast<int>(std::clamp(std::ceil(v - 0.5), -1e9, 1e9)); };
    dc.PaintSpanColor(y, px(lo), px(hi), c, op);
  }
}

// d + (c - d) * a / 255 on each channel, rounded.
Color Blend(Color d, Color c, unsigned a) {
  if (a == 255) return c;
  Color r = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const unsigned dv = (d >> shift) & 0xFF, cv = (c >> shift) & 0xFF;
    const unsigned t = cv * a + dv * (255 - a) + 128;
    r |= ((t + (t >> 8)) >> 8) << shift;  // t / 255, rounded
  }
  return r;
}

// Paints the coverage in colour c: a blend with the destination for the copy
// mode (and a blend towards the raster operation's result for the others);
// the self-inverse operations (XOR and friends) take pixels at least half
// covered, so that drawing the text twice gives back the destination.
void PaintCoverage(DeviceContext& dc, const CoverageMask& mask, Color c, Rop2 op) {
  const Rect& area = mask.area();
  const bool threshold = op == Rop2::XorPen || op == Rop2::NotXorPen || op == Rop2::Not;
  for (int y = area.top; y < area.bottom; ++y) {
    const std::uint8_t* cover = mask.row(y);
    const RopMasks m = Rop2Masks(op, c);
    dc.forEachVisible(y, area.left, area.right, [&](int yy, int x0, int x1) {
      Color* p = dc.target().row(yy);
      int first = x1, last = x0;
      for (int x = x0; x < x1; ++x) {
        const unsigned a = cover[x - area.left];
        if (a == 0) continue;
        if (threshold) {
          if (a < 128) continue;
          p[x] = m.apply(p[x]);
        } else {
          p[x] = Blend(p[x], op == Rop2::CopyPen ? c : m.apply(p[x]), a);
        }
        first = std::min(first, x), last = x + 1;
      }
      if (first < last) dc.addDamage({first, yy, last, yy + 1});
    });
  }
}

// The paragraph direction the alignment flags ask for.
Paragraph ParagraphOf(unsigned align) {
  return align & kTaRtlReading ? Paragraph::RightToLeft : Paragraph::LeftToRight;
}

// Rasterises the glyphs and bars where they touch the device (and its clip
// region) and paints them in the text colour.
void PaintText(DeviceContext& dc, ScaledFont& font, std::u32string_view text, const Placement& p,
               const std::vector<Quad>& bars) {
  std::vector<PlacedGlyph> glyphs = PlaceGlyphs(font, text, p);
  Rect area;
  for (const PlacedGlyph& g : glyphs) area = area.united(g.box);
  for (const Quad& q : bars) area = area.united(BoundsOf(q));
  area = area.intersected(dc.target().bounds());
  if (dc.clipRegion()) area = area.intersected(dc.clipRegion()->bounds());
  if (area.empty()) return;

  CoverageMask mask(FontCache::Instance().library(), area);
  for (PlacedGlyph& g : glyphs) {
    if (g.box.intersected(area).empty()) continue;
    if (g.image)
      mask.add(*g.image, g.offset.x, g.offset.y);
    else
      mask.add(reinterpret_cast<FT_OutlineGlyph>(g.outline.get())->outline);
  }
  for (const Quad& q : bars) mask.add(q);
  PaintCoverage(dc, mask, dc.textColor(), dc.rop2());
}

}  // namespace

void DeviceContext::TextOut(int x, int y, std::string_view text) {
  if (text.empty()) return;
  const bool updateCp = (textAlign_ & kTaUpdateCp) != 0;
  const Point ref = updateCp ? position_ : Point{x, y};
  FontCache::Instance().with(font_, [&](ScaledFont* font) {
    if (!font) return;
    const TextMetrics& m = font->metrics();
    const std::u32string characters =
        font->displayOrder(font->decode(text, font_.charSet), ParagraphOf(textAlign_));
    const Placement p = PlaceText(font->width(characters), m, ref, font_.escapement, textAlign_);
    if (bkMode_ == BkMode::Opaque) FillQuad(*this, p.band(-m.ascent, m.descent), bkColor_, rop2_);
    PaintText(*this, *font, characters, p, BarsOf(font_, m, p));
    if (updateCp) position_ = NextPosition(p, textAlign_);
  });
}

Size DeviceContext::GetTextExtent(std::string_view text) {
  return FontCache::Instance().with(font_, [&](ScaledFont* font) {
    if (!font) return Size{};
    return Size{font->width(font->displayOrder(font->decode(text, font_.charSet), ParagraphOf(textAlign_))),
                font->metrics().height};
  });
}

}  // namespace gdi
