#include "platform/gdi/dc.h"

#include <algorithm>
#include <utility>

namespace gdi {

namespace {

constexpr Color kRgbBits = 0xFFFFFF;

}  // namespace

DeviceContext::DeviceContext(Bitmap& target) : target_(&target) {}

Pen DeviceContext::SelectPen(const Pen& pen) { return std::exchange(pen_, pen); }
Brush DeviceContext::SelectBrush(const Brush& brush) { return std::exchange(brush_, brush); }
LogFont DeviceContext::SelectFont(const LogFont& font) { return std::exchange(font_, font); }
Rop2 DeviceContext::SetROP2(Rop2 op) { return std::exchange(rop2_, op); }
BkMode DeviceContext::SetBkMode(BkMode mode) { return std::exchange(bkMode_, mode); }
Color DeviceContext::SetBkColor(Color c) { return std::exchange(bkColor_, PixelOf(c)); }
Color DeviceContext::SetTextColor(Color c) { return std::exchange(textColor_, PixelOf(c)); }
unsigned DeviceContext::SetTextAlign(unsigned align) { return std::exchange(textAlign_, align); }
PolyFillMode DeviceContext::SetPolyFillMode(PolyFillMode mode) {
  return std::exchange(polyFillMode_, mode);
}
StretchMode DeviceContext::SetStretchBltMode(StretchMode mode) {
  return std::exchange(stretchMode_, mode);
}

// A null region removes clipping altogether, whereas an empty one stays in force and hides the
// whole bitmap.
void DeviceContext::SelectClipRgn(const Region* region) {
  if (region)
    clip_ = *region;
  else
    clip_.reset();
}

Point DeviceContext::MoveTo(int x, int y) { return std::exchange(position_, Point{x, y}); }

bool DeviceContext::visible(int x, int y) const {
  if (x < 0 || y < 0 || x >= target_->width() || y >= target_->height()) return false;
  return !clip_ || clip_->contains(x, y);
}

void DeviceContext::PaintPixel(int x, int y, Color c) {
  if (!visible(x, y)) return;
  Color& d = target_->row(y)[x];
  d = ApplyRop2(rop2_, PixelOf(c), d);
  addDamage({x, y, x + 1, y + 1});
}

// The operation is an and / xor pair worked out once per span; a copy is a fill.
void DeviceContext::PaintSpanColor(int y, int x0, int x1, Color c, Rop2 op) {
  c = PixelOf(c);
  const RopMasks m = Rop2Masks(op, c);
  forEachVisible(y, x0, x1, [&](int yy, int a, int b) {
    Color* p = target_->row(yy);
    const Color keep = m.a, flip = m.x;  // locals, so the loop keeps them in registers
    if (keep == 0)
      std::fill(p + a, p + b, flip);
    else if (keep == kRgbBits)  // pixels keep their top byte 0, so this is XOR alone
      for (int x = a; x < b; ++x) p[x] ^= flip;
    else
      for (int x = a; x < b; ++x) p[x] = (p[x] & keep) ^ flip;
    addDamage({a, yy, b, yy + 1});
  });
}

namespace {

// The % operator keeps the sign of v, so -3 % 8 is -3 and has to be raised to 5. n must be
// positive.
int Wrap(int v, int n) {
  const int m = v % n;
  return m < 0 ? m + n : m;
}

}  // namespace

void DeviceContext::PaintSpanBrush(int y, int x0, int x1, const Brush& brush, Rop2 op) {
  switch (brush.style) {
    case BrushStyle::Hollow:
      return;
    case BrushStyle::Solid:
      PaintSpanColor(y, x0, x1, brush.color, op);
      return;
    case BrushStyle::Hatch: {
      // Line and gap pixels each have their and / xor pair; a transparent
      // gap keeps its pixel (and all ones, xor zero).
      const RopMasks line = Rop2Masks(op, PixelOf(brush.color));
      const RopMasks gap = bkMode_ == BkMode::Opaque ? Rop2Masks(op, bkColor_) : RopMasks{~0u, 0};
      forEachVisible(y, x0, x1, [&](int yy, int a, int b) {
        Color* p = target_->row(yy);
        const int hy = Wrap(yy, 8);
        RopMasks cell[8];  // the hatch row's eight pixels
        for (int k = 0; k < 8; ++k) cell[k] = HatchBit(brush.hatch, k, hy) ? line : gap;
        for (int x = a; x < b; ++x) p[x] = cell[x & 7].apply(p[x]);
        addDamage({a, yy, b, yy + 1});
      });
      return;
    }
    case BrushStyle::Pattern: {
      const Bitmap& tile = brush.pattern;
      if (tile.empty()) return;
      forEachVisible(y, x0, x1, [&](int yy, int a, int b) {
        Color* p = target_->row(yy);
        const Color* t = tile.row(Wrap(yy, tile.height()));
        const int tw = tile.width();
        int tx = Wrap(a, tw);
        constexpr int kRun = 256;
        if (op == Rop2::CopyPen && tw <= kRun) {
          // Plain copies: the tile's row repeated into a run of whole tiles
          // from the span's phase on, copied along the span a run at a time.
          Color run[kRun];
          const int length = std::min(kRun / tw, (b - a + tw - 1) / tw) * tw;
          for (int i = 0, k = tx; i < length; ++i, k = k + 1 == tw ? 0 : k + 1) run[i] = t[k];
          for (int x = a; x < b; x += length) std::copy(run, run + std::min(length, b - x), p + x);
          addDamage({a, yy, b, yy + 1});
          return;
        }
        if (tw > kRun) {
          for (int x = a; x < b; ++x) {
            p[x] = ApplyRop2(op, t[tx], p[x]);
            if (++tx == tw) tx = 0;
          }
        } else {
          // The tile row's and / xor pairs, worked out once per span.
          RopMasks masks[kRun];
          for (int k = 0; k < tw; ++k) masks[k] = Rop2Masks(op, t[k]);
          for (int x = a; x < b; ++x) {
            p[x] = masks[tx].apply(p[x]);
            if (++tx == tw) tx = 0;
          }
        }
        addDamage({a, yy, b, yy + 1});
      });
      return;
    }
  }
}

void DeviceContext::PaintSpans(std::span<const Span> spans, const Brush& brush, Rop2 op) {
  for (const Span& s : spans) PaintSpanBrush(s.y, s.x0, s.x1, brush, op);
}

void DeviceContext::FillRect(const Rect& r, const Brush& brush) {
  const Rect n = r.normalized();
  for (int y = n.top; y < n.bottom; ++y) PaintSpanBrush(y, n.left, n.right, brush, Rop2::CopyPen);
}

void DeviceContext::FillRgn(const Region& region, const Brush& brush) {
  PaintSpans(region.spans(), brush, Rop2::CopyPen);
}

void DeviceContext::PaintRgn(const Region& region) { PaintSpans(region.spans(), brush_, rop2_); }

// Off the bitmap the answer is outsideColor_, which SetOutsideColor can change; on the bitmap but
// clipped away it is kInvalidColor.
Color DeviceContext::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= target_->width() || y >= target_->height()) return outsideColor_;
  if (clip_ && !clip_->contains(x, y)) return kInvalidColor;
  return target_->at(x, y);
}

// SetPixel goes through ROP2 as the pens do, and returns the pixel's new colour.
Color DeviceContext::SetPixel(int x, int y, Color c) {
  if (!visible(x, y)) return kInvalidColor;
  PaintPixel(x, y, c);
  return target_->at(x, y);
}

}  // namespace gdi
