#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/gdi/blit_rows.h"
#include "platform/gdi/dc.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace gdi {

namespace {

// The binary operation a source-free ternary one amounts to: result bit
// (2p + d) of the ROP2 is bit (4p + d) of the ROP3.
Rop2 Rop2Of(Rop3 op) {
  const unsigned t = RopIndex(op);
  unsigned r = 0;
  for (unsigned p = 0; p < 2; ++p)
    for (unsigned d = 0; d < 2; ++d)
      if (t & (1u << (4 * p + d))) r |= 1u << (2 * p + d);
  return static_cast<Rop2>(r + 1);
}

// One index range of a blit, [begin, end) of the unclipped extent.
struct Range {
  long long begin;
  long long end;
};

// Offsets k of a blit of n pixels for which both dst + k and src + k lie in
// their bitmaps.
Range ClipRange(long long dst, long long src, long long n, long long dstSize, long long srcSize) {
  const long long b = std::max({0LL, -dst, -src});
  const long long e = std::min({n, dstSize - dst, srcSize - src});
  return {b, std::max(b, e)};
}

}  // namespace

bool RopUsesSource(Rop3 op) {
  const unsigned t = RopIndex(op);
  return ((t >> 2) & 0x33) != (t & 0x33);
}

bool RopUsesPattern(Rop3 op) {
  const unsigned t = RopIndex(op);
  return ((t >> 4) & 0x0F) != (t & 0x0F);
}

Color BrushPixel(const Brush& brush, Color bkColor, int x, int y) {
  switch (brush.style) {
    case BrushStyle::Solid: return PixelOf(brush.color);
    case BrushStyle::Hatch:
      return HatchBit(brush.hatch, x & 7, y & 7) ? PixelOf(brush.color) : bkColor;
    case BrushStyle::Pattern: {
      const Bitmap& t = brush.pattern;
      if (t.empty()) return kBlack;
      const int tx = ((x % t.width()) + t.width()) % t.width();
      const int ty = ((y % t.height()) + t.height()) % t.height();
      return t.at(tx, ty);
    }
    case BrushStyle::Hollow: break;
  }
  return kBlack;
}

// A plain vector loop rather than memcpy: for rows this long the C library
// turns to `rep movsb`, which some processors run several times slower
// depending on how the two rows happen to lie in memory.
void CopyPixels(Color* __restrict d, const Color* __restrict s, int n) {
  int i = 0;
#ifdef __SSE2__
  for (; i + 8 <= n; i += 8) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + 4));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), a);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i + 4), b);
  }
#endif
  for (; i < n; ++i) d[i] = s[i];
}

void CombineRow(Color* d, const Color* s, int n, Rop3 op, const Color* pattern) {
  switch (op) {
    case Rop3::SrcCopy: CopyPixels(d, s, n); return;
    case Rop3::SrcAnd: for (int i = 0; i < n; ++i) d[i] &= s[i]; return;
    case Rop3::SrcPaint: for (int i = 0; i < n; ++i) d[i] |= s[i]; return;
    case Rop3::SrcInvert: for (int i = 0; i < n; ++i) d[i] ^= s[i]; return;
    case Rop3::NotSrcCopy: for (int i = 0; i < n; ++i) d[i] = ~s[i] & 0xFFFFFF; return;
    case Rop3::SrcErase: for (int i = 0; i < n; ++i) d[i] = s[i] & ~d[i] & 0xFFFFFF; return;
    default: break;
  }
  for (int i = 0; i < n; ++i) d[i] = ApplyRop3(op, pattern ? pattern[i] : 0, s[i], d[i]);
}

void DeviceContext::PatBlt(int x, int y, int w, int h, Rop3 op) {
  if (RopUsesSource(op)) return;  // not a pattern operation
  const Rect r = Rect{x, y, x + w, y + h}.normalized();
  const Rop2 op2 = Rop2Of(op);
  const bool pattern = RopUsesPattern(op);
  if (pattern && brush_.isHollow()) return;
  const int top = std::max(r.top, 0), bottom = std::min(r.bottom, target_->height());
  for (int yy = top; yy < bottom; ++yy) {
    if (pattern)
      PaintSpanBrush(yy, r.left, r.right, brush_, op2);
    else
      PaintSpanColor(yy, r.left, r.right, kBlack, op2);
  }
}

// Rows are walked bottom-up when the source lies above the destination in
// the same bitmap, so no source row is overwritten before it is read; a row
// that is read and written at once is moved with memmove or staged through a
// buffer.
void DeviceContext::BitBlt(int dx, int dy, int w, int h, const Bitmap& src, int sx, int sy,
                           Rop3 op) {
  if (!RopUsesSource(op)) {
    PatBlt(dx, dy, w, h, op);
    return;
  }
  if (w < 0) {
    dx += w;
    sx += w;
    w = -w;
  }
  if (h < 0) {
    dy += h;
    sy += h;
    h = -h;
  }
  const Range cx = ClipRange(dx, sx, w, target_->width(), src.width());
  const Range cy = ClipRange(dy, sy, h, target_->height(), src.height());
  if (cx.begin >= cx.end || cy.begin >= cy.end) return;
  const int x0 = static_cast<int>(dx + cx.begin), n = static_cast<int>(cx.end - cx.begin);
  const int srcX0 = static_cast<int>(sx + cx.begin);
  const bool same = &src == target_;
  const bool upward = same && dy > sy;
  const bool pattern = RopUsesPattern(op);
  std::vector<Color> stage, pat(pattern ? n : 0);
  for (long long k = cy.begin; k < cy.end; ++k) {
    const long long kk = upward ? cy.end - 1 - (k - cy.begin) : k;
    const int yd = static_cast<int>(dy + kk), ys = static_cast<int>(sy + kk);
    const Color* s = src.row(ys) + srcX0;
    Color* d = target_->row(yd);
    if (same && ys == yd) {
      if (op == Rop3::SrcCopy && !clip_) {
        std::memmove(d + x0, s, static_cast<std::size_t>(n) * sizeof(Color));
        continue;
      }
      stage.assign(s, s + n);
      s = stage.data();
    }
    if (pattern)
      for (int i = 0; i < n; ++i) pat[i] = BrushPixel(brush_, bkColor_, x0 + i, yd);
    forEachVisible(yd, x0, x0 + n, [&](int, int a, int b) {
      CombineRow(d + a, s + (a - x0), b - a, op, pattern ? pat.data() + (a - x0) : nullptr);
    });
  }
  addDamage({x0, static_cast<int>(dy + cy.begin), x0 + n, static_cast<int>(dy + cy.end)});
}

}  // namespace gdi
