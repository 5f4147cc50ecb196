#pragma once
#include <optional>
#include <span>
#include <string_view>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/brush.h"
#include "platform/gdi/damage_strips.h"
#include "platform/gdi/font.h"
#include "platform/gdi/palette.h"
#include "platform/gdi/pen.h"
#include "platform/gdi/region.h"
#include "platform/gdi/rop.h"

namespace gdi {

enum class BkMode { Transparent = 1, Opaque = 2 };
enum class StretchMode { BlackOnWhite = 1, WhiteOnBlack = 2, ColorOnColor = 3, Halftone = 4 };
enum class FloodFillType { Border, Surface };

struct Size {
  int cx = 0;
  int cy = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// A device context drawing on a bitmap it does not own, with the state GDI
// keeps. A new context has GDI's defaults: black one-pixel solid pen, white
// solid brush, R2_COPYPEN, opaque background, white background colour, black
// text colour, alternate polygon filling, no clip region, stretch mode
// BLACKONWHITE, current position (0, 0).
class DeviceContext {
 public:
  explicit DeviceContext(Bitmap& target);

  Bitmap& target() { return *target_; }
  const Bitmap& target() const { return *target_; }

  // --- state ---
  Pen SelectPen(const Pen& pen);        // returns the previous pen
  Brush SelectBrush(const Brush& brush);  // returns the previous brush
  LogFont SelectFont(const LogFont& font);
  void SelectPalette(const Palette& palette) { palette_ = palette; }
  const Pen& pen() const { return pen_; }
  const Brush& brush() const { return brush_; }
  const LogFont& font() const { return font_; }
  const Palette& palette() const { return palette_; }

  Rop2 SetROP2(Rop2 op);
  Rop2 rop2() const { return rop2_; }
  BkMode SetBkMode(BkMode mode);
  BkMode bkMode() const { return bkMode_; }
  Color SetBkColor(Color c);
  Color bkColor() const { return bkColor_; }
  Color SetTextColor(Color c);
  Color textColor() const { return textColor_; }
  unsigned SetTextAlign(unsigned align);
  unsigned textAlign() const { return textAlign_; }
  PolyFillMode SetPolyFillMode(PolyFillMode mode);
  PolyFillMode polyFillMode() const { return polyFillMode_; }
  StretchMode SetStretchBltMode(StretchMode mode);
  StretchMode stretchBltMode() const { return stretchMode_; }

  // Clip region in device coordinates; nullptr removes it (SelectClipRgn).
  void SelectClipRgn(const Region* region);
  const std::optional<Region>& clipRegion() const { return clip_; }

  // What GetPixel returns outside the bitmap (CLR_INVALID unless set).
  void SetOutsideColor(Color c) { outsideColor_ = c; }

  // --- lines and shapes ---
  Point MoveTo(int x, int y);  // returns the previous position
  Point currentPosition() const { return position_; }
  void LineTo(int x, int y);
  void Polyline(std::span<const Point> points);
  void Rectangle(int l, int t, int r, int b);
  void Ellipse(int l, int t, int r, int b);
  void RoundRect(int l, int t, int r, int b, int cornerW, int cornerH);
  void Polygon(std::span<const Point> points);

  // --- areas and blits ---
  void FillRect(const Rect& r, const Brush& brush);  // PATCOPY with that brush
  void FillRgn(const Region& region, const Brush& brush);
  void PaintRgn(const Region& region);  // the selected brush through ROP2
  void PatBlt(int x, int y, int w, int h, Rop3 op);
  void BitBlt(int dx, int dy, int w, int h, const Bitmap& src, int sx, int sy, Rop3 op);
  // Negative extents mirror, as in GDI.
  void StretchBlt(int dx, int dy, int dw, int dh, const Bitmap& src, int sx, int sy, int sw,
                  int sh, Rop3 op);
  Color GetPixel(int x, int y) const;
  Color SetPixel(int x, int y, Color c);  // returns the colour set, or kInvalidColor outside
  bool ExtFloodFill(int x, int y, Color color, FloodFillType type);

  // --- text (the selected font, text colour, background mode and alignment) ---
  void TextOut(int x, int y, std::string_view text);
  Size GetTextExtent(std::string_view text);

  // --- raster internals shared by the primitives ---
  // Whether (x, y) may be painted: inside the bitmap and the clip region.
  bool visible(int x, int y) const;
  // Paints pixel (x, y) with colour c through ROP2, if visible.
  void PaintPixel(int x, int y, Color c);
  // Paints [x0, x1) of row y with colour c through `op`, clipped.
  void PaintSpanColor(int y, int x0, int x1, Color c, Rop2 op);
  // Paints [x0, x1) of row y with a brush through `op`, clipped. Hatch
  // background pixels take the background colour when the mode is opaque.
  void PaintSpanBrush(int y, int x0, int x1, const Brush& brush, Rop2 op);
  void PaintSpans(std::span<const Span> spans, const Brush& brush, Rop2 op);
  // Calls f(y, x0, x1) for each visible piece of [x0, x1) on row y.
  template <class F>
  void forEachVisible(int y, int x0, int x1, F&& f) const;

  // Area touched by drawing since the context was made (for repainting).
  const Rect& damage() const { return damage_; }
  void addDamage(const Rect& r) {
    const Rect touched = r.intersected(target_->bounds());
    damage_ = damage_.united(touched);
    if (strips_) strips_->add(touched);
  }
  // Also keeps every touched piece in `strips` (nullptr: no more), for
  // drawings whose box is far larger than what they touch.
  void TrackDamageStrips(DamageStrips* strips) { strips_ = strips; }
  bool tracksDamageStrips() const { return strips_ != nullptr; }

 private:
  Bitmap* target_;
  Pen pen_;
  Brush brush_;
  LogFont font_;
  Palette palette_;
  Rop2 rop2_ = Rop2::CopyPen;
  BkMode bkMode_ = BkMode::Opaque;
  Color bkColor_ = kWhite;
  Color textColor_ = kBlack;
  unsigned textAlign_ = 0;
  PolyFillMode polyFillMode_ = PolyFillMode::Alternate;
  StretchMode stretchMode_ = StretchMode::BlackOnWhite;
  std::optional<Region> clip_;
  Color outsideColor_ = kInvalidColor;
  Point position_;
  Rect damage_;
  DamageStrips* strips_ = nullptr;
};

template <class F>
void DeviceContext::forEachVisible(int y, int x0, int x1, F&& f) const {
  if (y < 0 || y >= target_->height()) return;
  if (x0 < 0) x0 = 0;
  if (x1 > target_->width()) x1 = target_->width();
  if (x0 >= x1) return;
  if (!clip_) {
    f(y, x0, x1);
    return;
  }
  for (const Span& s : clip_->row(y)) {
    const int a = s.x0 > x0 ? s.x0 : x0;
    const int b = s.x1 < x1 ? s.x1 : x1;
    if (a < b) f(y, a, b);
  }
}

}  // namespace gdi
