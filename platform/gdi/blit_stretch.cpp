#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/gdi/blit_rows.h"
#include "platform/gdi/dc.h"

namespace gdi {

namespace {

// Source pixels [first, last] that make one destination pixel, along one axis.
struct Group {
  int first = 0;
  int last = -1;  // last < first: the group lies outside the source
};

// round(n / d) with halves rounded up, for n >= 0, d > 0.
long long RoundDiv(long long n, long long d) { return (2 * n + d) / (2 * d); }

// Destination pixel k of `dstLen` takes its source pixels from `srcLen`:
// shrinking, k takes [round(k s / d), round((k + 1) s / d)); growing, source
// pixel i fills [round(i d / s), round((i + 1) d / s)). Mirrored axes count k
// from the other end. Groups are clamped to the source bitmap's [0, size).
std::vector<Group> AxisGroups(long long srcStart, long long srcLen, long long dstLen, bool mirror,
                              long long kBegin, long long kEnd, long long size) {
  std::vector<Group> groups;
  groups.reserve(static_cast<std::size_t>(kEnd - kBegin));
  for (long long k = kBegin; k < kEnd; ++k) {
    const long long m = mirror ? dstLen - 1 - k : k;
    long long first, last;
    if (dstLen >= srcLen) {
      first = last = (srcLen * (2 * m + 1) + 2 * dstLen - 1) / (2 * dstLen) - 1;
    } else {
      first = RoundDiv(m * srcLen, dstLen);
      last = RoundDiv((m + 1) * srcLen, dstLen) - 1;
    }
    first = std::max(first + srcStart, 0LL);
    last = std::min(last + srcStart, size - 1);
    groups.push_back({static_cast<int>(first), static_cast<int>(last)});
  }
  return groups;
}

// Combines the pixels of a group: AND keeps dark pixels (BLACKONWHITE), OR
// light ones (WHITEONBLACK); the other modes keep one pixel.
enum class Merge { And, Or, Pick };

Merge MergeOf(StretchMode mode) {
  switch (mode) {
    case StretchMode::BlackOnWhite: return Merge::And;
    case StretchMode::WhiteOnBlack: return Merge::Or;
    default: return Merge::Pick;
  }
}

// rows := the group's source rows merged (only its first row when picking).
void MergeRows(const Bitmap& src, Group g, Merge merge, std::vector<Color>& rows) {
  const int w = src.width();
  std::copy(src.row(g.first), src.row(g.first) + w, rows.begin());
  if (merge == Merge::Pick) return;
  for (int r = g.first + 1; r <= g.last; ++r) {
    const Color* s = src.row(r);
    if (merge == Merge::And)
      for (int i = 0; i < w; ++i) rows[i] &= s[i];
    else
      for (int i = 0; i < w; ++i) rows[i] |= s[i];
  }
}

// line[i] := the pixels of column group i merged (its last pixel when picking).
void MergeColumns(const std::vector<Color>& rows, const std::vector<Group>& groups, Merge merge,
                  std::vector<Color>& line) {
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const Group c = groups[i];
    if (c.first > c.last) continue;
    Color v = rows[c.last];
    if (merge == Merge::And)
      for (int j = c.first; j < c.last; ++j) v &= rows[j];
    else if (merge == Merge::Or)
      for (int j = c.first; j < c.last; ++j) v |= rows[j];
    line[i] = v;
  }
}

}  // namespace

// Stretches source rectangle (sx, sy, sw, sh) onto (dx, dy, dw, dh). An extent
// of opposite sign mirrors that axis; the rectangles' pixels are those between
// the corner and corner + extent, so (x + w, y, -w, h) mirrors onto (x, y, w, h).
void DeviceContext::StretchBlt(int dx, int dy, int dw, int dh, const Bitmap& src, int sx, int sy,
                               int sw, int sh, Rop3 op) {
  if (dw == sw && dh == sh) {
    BitBlt(dx, dy, dw, dh, src, sx, sy, op);
    return;
  }
  if (!RopUsesSource(op)) {
    PatBlt(dx, dy, dw, dh, op);
    return;
  }
  if (dw == 0 || dh == 0 || sw == 0 || sh == 0 || src.empty()) return;
  if (&src == target_) {
    const Bitmap copy = src;
    StretchBlt(dx, dy, dw, dh, copy, sx, sy, sw, sh, op);
    return;
  }
  const bool mirrorX = (dw < 0) != (sw < 0), mirrorY = (dh < 0) != (sh < 0);
  const long long dX = std::min(1LL * dx, 1LL * dx + dw), dY = std::min(1LL * dy, 1LL * dy + dh);
  const long long sX = std::min(1LL * sx, 1LL * sx + sw), sY = std::min(1LL * sy, 1LL * sy + sh);
  const long long dW = std::abs(1LL * dw), dH = std::abs(1LL * dh);
  const long long sW = std::abs(1LL * sw), sH = std::abs(1LL * sh);
  // Only destination pixels on the bitmap are worked out.
  const long long kx0 = std::max(0LL, -dX), kx1 = std::min(dW, target_->width() - dX);
  const long long ky0 = std::max(0LL, -dY), ky1 = std::min(dH, target_->height() - dY);
  if (kx0 >= kx1 || ky0 >= ky1) return;
  const auto gx = AxisGroups(sX, sW, dW, mirrorX, kx0, kx1, src.width());
  const auto gy = AxisGroups(sY, sH, dH, mirrorY, ky0, ky1, src.height());
  const Merge merge = MergeOf(stretchMode_);
  const bool pattern = RopUsesPattern(op);
  const int n = static_cast<int>(kx1 - kx0), x0 = static_cast<int>(dX + kx0);
  std::vector<Color> rows(src.width()), line(n), pat(pattern ? n : 0);
  for (long long k = ky0; k < ky1; ++k) {
    const Group g = gy[k - ky0];
    if (g.first > g.last) continue;
    const int yd = static_cast<int>(dY + k);
    MergeRows(src, g, merge, rows);
    MergeColumns(rows, gx, merge, line);
    if (pattern)
      for (int i = 0; i < n; ++i) pat[i] = BrushPixel(brush_, bkColor_, x0 + i, yd);
    Color* d = target_->row(yd);
    forEachVisible(yd, x0, x0 + n, [&](int, int a, int b) {
      // Runs of destination pixels that have source pixels.
      for (int i = a; i < b;) {
        int j = i;
        while (j < b && gx[j - x0].first <= gx[j - x0].last) ++j;
        if (j > i)
          CombineRow(d + i, line.data() + (i - x0), j - i, op,
                     pattern ? pat.data() + (i - x0) : nullptr);
        i = j + 1;
      }
    });
  }
  addDamage({x0, static_cast<int>(dY + ky0), x0 + n, static_cast<int>(dY + ky1)});
}

}  // namespace gdi
