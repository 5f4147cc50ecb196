#include "platform/gdi/damage_strips.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace gdi {
namespace {

std::int64_t AreaOf(const std::vector<Rect>& rects) {
  std::int64_t area = 0;
  for (const Rect& r : rects) area += std::int64_t{r.width()} * r.height();
  return area;
}

bool Covers(const std::vector<Rect>& rects, const Rect& piece) {
  for (int y = piece.top; y < piece.bottom; ++y)
    for (int x = piece.left; x < piece.right; ++x) {
      bool in = false;
      for (const Rect& r : rects) in = in || r.contains(x, y);
      if (!in) return false;
    }
  return true;
}

// A rectangle's frame, one row piece at a time as the raster layer reports
// it, comes back as its four sides, not as the box; negative places count.
TEST(DamageStrips, AFrameBecomesItsFourSides) {
  const Rect box{-40, 10, 2000, 900};
  std::vector<Rect> pieces = {{box.left, box.top, box.right, box.top + 1},
                              {box.left, box.bottom - 1, box.right, box.bottom}};
  for (int y = box.top + 1; y < box.bottom - 1; ++y) {
    pieces.push_back({box.left, y, box.left + 1, y + 1});
    pieces.push_back({box.right - 1, y, box.right, y + 1});
  }
  DamageStrips strips;
  for (const Rect& p : pieces) strips.add(p);
  const std::vector<Rect> rects = strips.rects();
  for (const Rect& p : pieces) EXPECT_TRUE(Covers(rects, p));
  const std::int64_t frame = 2 * (box.width() + box.height());
  EXPECT_LE(AreaOf(rects), 2 * frame * DamageStrips::kTile / 8) << rects.size() << " rectangles";
  EXPECT_LE(rects.size(), 12u);
}

// A diagonal line's pixels, and nothing added at all.
TEST(DamageStrips, ADiagonalIsCoveredByAChainOfSmallRectangles) {
  DamageStrips strips;
  std::vector<Rect> pieces;
  for (int i = 0; i < 1000; ++i) pieces.push_back({i, i, i + 1, i + 1});
  for (const Rect& p : pieces) strips.add(p);
  const std::vector<Rect> rects = strips.rects();
  for (const Rect& p : pieces) EXPECT_TRUE(Covers(rects, p));
  EXPECT_LE(AreaOf(rects), std::int64_t{1000} * 2 * DamageStrips::kTile);

  DamageStrips none;
  none.add({5, 5, 5, 9});
  EXPECT_TRUE(none.rects().empty());
}

}  // namespace
}  // namespace gdi
