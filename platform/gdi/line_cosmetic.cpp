#include "platform/gdi/line_cosmetic.h"

#include <algorithm>
#include <span>

#include "platform/gdi/line_math.h"

namespace gdi {

using linemath::Abs;
using linemath::CeilDiv;
using linemath::FloorDiv;
using linemath::Wide;

namespace {

// The lengths of the drawn and skipped runs of each one-pixel style.
std::span<const int> DashLengths(PenStyle style) {
  static constexpr int kDash[] = {18, 6};
  static constexpr int kDot[] = {3, 3};
  static constexpr int kDashDot[] = {9, 6, 3, 6};
  static constexpr int kDashDotDot[] = {9, 3, 3, 3, 3, 3};
  switch (style) {
    case PenStyle::Dash: return kDash;
    case PenStyle::Dot: return kDot;
    case PenStyle::DashDot: return kDashDot;
    case PenStyle::DashDotDot: return kDashDotDot;
    default: return {};
  }
}

}  // namespace

CosmeticLine::CosmeticLine(DeviceContext& dc)
    : dc_(dc),
      box_(dc.target().bounds()),
      fg_(PixelOf(dc.pen().color)),
      bg_(PixelOf(dc.bkColor())),
      op_(dc.rop2()) {
  if (dc.clipRegion()) box_ = box_.intersected(dc.clipRegion()->bounds());
  bool on = true;
  int k = 0;
  for (int length : DashLengths(dc.pen().style)) {
    for (int i = 0; i < length; ++i) on_[k++] = on;
    on = !on;
  }
  styled_ = k > 0;
  period_ = styled_ ? k : 1;
  paintGaps_ = dc.bkMode() == BkMode::Opaque;
}

// A line walked along its major axis u: pixel i (0 <= i < du) sits at
// u0 + su * i, v0 + sv * q(i), where q(i) is i * dv / du rounded to nearest
// and ties go to the smaller v.
struct CosmeticLine::Walk {
  std::int64_t u0, v0;
  int su, sv;
  std::int64_t du, dv, bias;

  std::int64_t q(std::int64_t i) const { return FloorDiv(Wide{2} * i * dv + bias, Wide{2} * du); }
  // The first i in [lo, hi] with q(i) >= target, or hi + 1.
  std::int64_t firstAtLeast(std::int64_t lo, std::int64_t hi, std::int64_t target) const {
    ++hi;
    while (lo < hi) {
      const std::int64_t mid = lo + (hi - lo) / 2;
      if (q(mid) >= target)
        hi = mid;
      else
        lo = mid + 1;
    }
    return lo;
  }
};

void CosmeticLine::Segment(Point a, Point b) {
  const std::int64_t dx = std::int64_t{b.x} - a.x, dy = std::int64_t{b.y} - a.y;
  const std::int64_t n = std::max(Abs(dx), Abs(dy));
  if (n == 0) return;
  const std::int64_t firstPhase = phase_;
  phase_ = (phase_ + n) % period_;
  if (box_.empty()) return;

  const bool xMajor = Abs(dx) >= Abs(dy);
  const auto sign = [](std::int64_t v) { return v < 0 ? -1 : 1; };
  Walk w{};
  std::int64_t uLo, uHi, vLo, vHi;  // visible [lo, hi) on each axis
  if (xMajor) {
    w = {a.x, a.y, sign(dx), sign(dy), Abs(dx), Abs(dy), 0};
    uLo = box_.left, uHi = box_.right, vLo = box_.top, vHi = box_.bottom;
  } else {
    w = {a.y, a.x, sign(dy), sign(dx), Abs(dy), Abs(dx), 0};
    uLo = box_.top, uHi = box_.bottom, vLo = box_.left, vHi = box_.right;
  }
  w.bias = w.sv > 0 ? w.du - 1 : w.du;

  // The pixels inside the box along u, then along v (q is monotonic).
  std::int64_t iLo = 0, iHi = n - 1;
  if (w.su > 0) {
    iLo = std::max(iLo, uLo - w.u0);
    iHi = std::min(iHi, uHi - 1 - w.u0);
  } else {
    iLo = std::max(iLo, w.u0 - (uHi - 1));
    iHi = std::min(iHi, w.u0 - uLo);
  }
  if (iLo > iHi) return;
  const std::int64_t qLo = w.sv > 0 ? vLo - w.v0 : w.v0 - (vHi - 1);
  const std::int64_t qHi = w.sv > 0 ? vHi - 1 - w.v0 : w.v0 - vLo;
  iLo = w.firstAtLeast(iLo, iHi, qLo);
  iHi = w.firstAtLeast(iLo, iHi, qHi + 1) - 1;
  if (iLo > iHi) return;

  // Bresenham from iLo: r is the remainder of 2 i dv + bias over 2 du.
  const std::int64_t twoDu = 2 * w.du, twoDv = 2 * w.dv;
  std::int64_t q = w.q(iLo);
  std::int64_t r = static_cast<std::int64_t>(Wide{2} * iLo * w.dv + w.bias - Wide{twoDu} * q);
  for (std::int64_t i = iLo; i <= iHi;) {
    // Along x a run of pixels shares its row; along y every pixel is its own.
    std::int64_t len = 1;
    if (xMajor) {
      len = iHi - i + 1;
      if (twoDv > 0) len = std::min(len, CeilDiv(twoDu - r, twoDv));
    }
    const int u = static_cast<int>(w.u0 + w.su * i), v = static_cast<int>(w.v0 + w.sv * q);
    const std::int64_t style = (firstPhase + i) % period_;
    if (xMajor)
      Run(v, u, len, w.su, style);
    else
      Run(u, v, 1, 1, style);
    i += len;
    r += len * twoDv;
    if (r >= twoDu) {
      r -= twoDu;
      ++q;
    }
  }
  if (dc_.tracksDamageStrips()) return;  // each run was added as it was painted

  const std::int64_t u1 = w.u0 + w.su * iLo, u2 = w.u0 + w.su * iHi;
  const std::int64_t v1 = w.v0 + w.sv * w.q(iLo), v2 = w.v0 + w.sv * w.q(iHi);
  Rect span{static_cast<int>(std::min(u1, u2)), static_cast<int>(std::min(v1, v2)),
            static_cast<int>(std::max(u1, u2)) + 1, static_cast<int>(std::max(v1, v2)) + 1};
  if (!xMajor) span = {span.top, span.left, span.bottom, span.right};
  dc_.addDamage(span);
}

// Paints `count` pixels of row y from x on in steps of `step` (+1 or -1); the
// first has pattern position styleIndex.
void CosmeticLine::Run(int y, int x, std::int64_t count, int step, std::int64_t styleIndex) {
  const int last = static_cast<int>(x + step * (count - 1));
  dc_.forEachVisible(y, std::min(x, last), std::max(x, last) + 1, [&](int yy, int a, int b) {
    // Where strips are kept, each run is damage of its own, so a long thin
    // line repaints as strips; otherwise the line's box is added at its end.
    if (dc_.tracksDamageStrips()) dc_.addDamage({a, yy, b, yy + 1});
    Color* p = dc_.target().row(yy);
    const RopMasks on = Rop2Masks(op_, fg_);
    if (!styled_) {
      if (on.a == 0)
        std::fill(p + a, p + b, on.x);
      else
        for (int k = a; k < b; ++k) p[k] = on.apply(p[k]);
      return;
    }
    const RopMasks gap = paintGaps_ ? Rop2Masks(op_, bg_) : RopMasks{~0u, 0};
    // Walk the visible piece in drawing order, so the pattern position only
    // counts up.
    const int first = step > 0 ? a : b - 1;
    int s = static_cast<int>((styleIndex + std::int64_t{first - x} * step) % period_);
    for (int k = first, n = b - a; n > 0; --n, k += step) {
      p[k] = (on_[s] ? on : gap).apply(p[k]);
      if (++s == period_) s = 0;
    }
  });
}

}  // namespace gdi
