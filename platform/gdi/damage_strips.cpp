#include "platform/gdi/damage_strips.h"

#include <algorithm>
#include <cstdint>

namespace gdi {

namespace {

int TileOf(int v) { return v >= 0 ? v / DamageStrips::kTile : -((-v + DamageStrips::kTile - 1) / DamageStrips::kTile); }

std::int64_t Area(const Rect& r) { return r.empty() ? 0 : std::int64_t{r.width()} * r.height(); }

}  // namespace

void DamageStrips::add(const Rect& r) {
  if (r.empty()) return;
  pieces_.push_back(r);
}

std::vector<Rect> DamageStrips::rects() const {
  if (pieces_.empty()) return {};
  Rect box;
  for (const Rect& p : pieces_) box = box.united(p);
  const int col0 = TileOf(box.left), row0 = TileOf(box.top);
  const int cols = TileOf(box.right - 1) - col0 + 1, rows = TileOf(box.bottom - 1) - row0 + 1;
  // Each tile's share of the pieces, as the box of what they touched in it.
  std::vector<Rect> tiles(static_cast<std::size_t>(cols) * rows);
  for (const Rect& p : pieces_) {
    for (int ty = TileOf(p.top); ty <= TileOf(p.bottom - 1); ++ty) {
      for (int tx = TileOf(p.left); tx <= TileOf(p.right - 1); ++tx) {
        const Rect tile{tx * kTile, ty * kTile, (tx + 1) * kTile, (ty + 1) * kTile};
        Rect& share = tiles[static_cast<std::size_t>(ty - row0) * cols + (tx - col0)];
        share = share.united(p.intersected(tile));
      }
    }
  }
  // Neighbouring tiles join, along a row of tiles and then with a rectangle
  // of the row above, as long as the rectangle around them stays within
  // twice what their shares cover: a flat edge meeting a corner tile does not
  // make the whole edge a tile high, and the two sides of an ellipse become
  // a few tall strips.
  struct Strip {
    Rect rect;
    std::int64_t covered;
    int lastRow;
  };
  std::vector<Strip> strips;
  std::size_t rowAbove = 0;  // the first strip that may still grow downwards
  const auto cheap = [](const Rect& a, std::int64_t coveredA, const Rect& b, std::int64_t coveredB) {
    return Area(a.united(b)) <= 2 * (coveredA + coveredB);
  };
  const auto place = [&](const Rect& run, std::int64_t covered, int ty) {
    for (std::size_t i = rowAbove; i < strips.size(); ++i) {
      Strip& s = strips[i];
      if (s.lastRow == ty - 1 && s.rect.left < run.right && run.left < s.rect.right &&
          cheap(s.rect, s.covered, run, covered)) {
        s = {s.rect.united(run), s.covered + covered, ty};
        return;
      }
    }
    strips.push_back({run, covered, ty});
  };
  for (int ty = 0; ty < rows; ++ty) {
    const std::size_t rowStart = strips.size();
    Rect run;
    std::int64_t covered = 0;
    for (int tx = 0; tx <= cols; ++tx) {
      const Rect share = tx < cols ? tiles[static_cast<std::size_t>(ty) * cols + tx] : Rect{};
      if (!share.empty() && (run.empty() || cheap(run, covered, share, Area(share)))) {
        run = run.united(share);
        covered += Area(share);
        continue;
      }
      if (!run.empty()) place(run, covered, ty);
      run = share;
      covered = Area(share);
    }
    // Strips that did not reach this row cannot grow any more.
    while (rowAbove < rowStart && strips[rowAbove].lastRow < ty) ++rowAbove;
  }
  std::vector<Rect> out;
  out.reserve(strips.size());
  for (const Strip& s : strips) out.push_back(s.rect);
  return out;
}

}  // namespace gdi
