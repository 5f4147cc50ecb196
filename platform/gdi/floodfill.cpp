#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/gdi/dc.h"

namespace gdi {

namespace {

// A filled run xl <= x <= xr of row y whose neighbours on row y + dy are to
// be explored next (Heckbert's seed fill, on an explicit stack so that a
// canvas of any size cannot exhaust the call stack).
struct Segment {
  int y;
  int xl;
  int xr;
  int dy;
};

// Scanline seed fill of the 4-connected area around (x, y) in a w x h grid.
// `inside(row, x)` says whether a pixel still belongs to the area and has not
// been taken; `take(row, x0, x1)` takes the run [x0, x1) of a row.
template <class Inside, class Take>
void SeedFill(int w, int h, int x, int y, Inside&& inside, Take&& take) {
  std::vector<Segment> stack;
  auto push = [&](int yy, int xl, int xr, int dy) {
    if (yy + dy >= 0 && yy + dy < h) stack.push_back({yy, xl, xr, dy});
  };
  push(y, x, x, 1);
  push(y + 1, x, x, -1);
  while (!stack.empty()) {
    const Segment s = stack.back();
    stack.pop_back();
    const int yy = s.y + s.dy;
    int xx = s.xl;
    while (xx >= 0 && inside(yy, xx)) --xx;
    int l;
    if (xx < s.xl) {
      l = xx + 1;
      if (l < s.xl) {
        take(yy, l, s.xl);
        push(yy, l, s.xl - 1, -s.dy);
      }
      xx = s.xl;
    } else {
      // (xl, yy) is not inside: skip to the next pixel of the run that is.
      for (++xx; xx <= s.xr && !inside(yy, xx); ++xx) {
      }
      l = xx;
    }
    while (xx <= s.xr) {
      const int start = xx;
      while (xx < w && inside(yy, xx)) ++xx;
      // The run [l, xx) (start == l unless it began left of xl).
      if (xx > start) take(yy, start, xx);
      if (xx > l) {
        push(yy, l, xx - 1, s.dy);
        if (xx > s.xr + 1) push(yy, s.xr + 1, xx - 1, -s.dy);
      }
      for (++xx; xx <= s.xr && !inside(yy, xx); ++xx) {
      }
      l = xx;
    }
  }
}

}  // namespace

// Fills the 4-connected area around (x, y): for Surface the pixels of `color`,
// for Border the pixels that are not `color`. False when the start point is
// not visible or does not belong to such an area.
bool DeviceContext::ExtFloodFill(int x, int y, Color color, FloodFillType type) {
  if (!visible(x, y) || brush_.isHollow()) return false;
  const Color c = PixelOf(color);
  const bool surface = type == FloodFillType::Surface;
  Bitmap& bmp = *target_;
  const int w = bmp.width(), h = bmp.height();
  if ((bmp.at(x, y) == c) != surface) return false;

  Rect box{x, y, x + 1, y + 1};
  auto grow = [&box](int yy, int x0, int x1) {
    box.left = std::min(box.left, x0);
    box.right = std::max(box.right, x1);
    box.top = std::min(box.top, yy);
    box.bottom = std::max(box.bottom, yy + 1);
  };

  // A solid fill of another colour marks the area as it paints it.
  const Color fill = PixelOf(brush_.color);
  if (surface && !clip_ && brush_.style == BrushStyle::Solid && fill != c) {
    SeedFill(
        w, h, x, y, [&](int yy, int xx) { return bmp.row(yy)[xx] == c; },
        [&](int yy, int x0, int x1) {
          std::fill(bmp.row(yy) + x0, bmp.row(yy) + x1, fill);
          grow(yy, x0, x1);
        });
    addDamage(box);
    return true;
  }

  // Any other brush on a surface fill needs no mask the size of the canvas:
  // the area is first marked in the bitmap itself with a value no pixel has
  // (colours keep their top byte 0), then painted through the brush. Every
  // marked pixel had colour c, so where the brush leaves pixels alone (the
  // gaps of a transparent hatch) they get c back.
  if (surface && !clip_) {
    const Color claimed = c ^ 0xFF000000u;
    std::vector<Span> area;
    SeedFill(
        w, h, x, y, [&](int yy, int xx) { return bmp.row(yy)[xx] == c; },
        [&](int yy, int x0, int x1) {
          std::fill(bmp.row(yy) + x0, bmp.row(yy) + x1, claimed);
          area.push_back({yy, x0, x1});
        });
    const bool coversEveryPixel = brush_.style != BrushStyle::Hatch || bkMode_ == BkMode::Opaque;
    if (!coversEveryPixel)
      for (const Span& s : area) std::fill(bmp.row(s.y) + s.x0, bmp.row(s.y) + s.x1, c);
    PaintSpans(area, brush_, Rop2::CopyPen);
    return true;
  }

  // Otherwise (a border fill, or a clip region) collect the area first, then
  // paint it with the brush. Pixels outside the clip region count as taken
  // from the start.
  std::vector<std::uint8_t> taken(static_cast<std::size_t>(w) * h, clip_ ? 1 : 0);
  auto mark = [&](int yy, int x0, int x1, std::uint8_t v) {
    std::uint8_t* row = taken.data() + static_cast<std::size_t>(yy) * w;
    std::fill(row + x0, row + x1, v);
  };
  if (clip_)
    for (const Span& s : clip_->spans())
      if (s.y >= 0 && s.y < h && std::max(s.x0, 0) < std::min(s.x1, w))
        mark(s.y, std::max(s.x0, 0), std::min(s.x1, w), 0);
  std::vector<Span> area;
  SeedFill(
      w, h, x, y,
      [&](int yy, int xx) {
        return !taken[static_cast<std::size_t>(yy) * w + xx] && (bmp.row(yy)[xx] == c) == surface;
      },
      [&](int yy, int x0, int x1) {
        mark(yy, x0, x1, 1);
        area.push_back({yy, x0, x1});
      });
  PaintSpans(area, brush_, Rop2::CopyPen);
  return true;
}

}  // namespace gdi
