/*
 * Checks the geometry helpers under the canvas: the rounding and range of Distance, the outline
 * DrawFrame leaves and the pixels DrawLine covers. The drawing tests paint on a small white bitmap
 * and compare its pixels with what the coordinates demand.
 */
#include <gtest/gtest.h>

#include <climits>

#include "canvas/canvas_geometry.h"

namespace vellix {
namespace {

TEST(Distance, RoundsTheLengthToTheNearestPixel) {
  const struct {
    int x1, y1, x2, y2, expected;
  } cases[] = {
      {0, 0, 3, 4, 5}, {10, 10, 7, 6, 5}, {0, 0, 1, 1, 1},  {1, 1, 2, 3, 2},
      {0, 0, 5, 5, 7}, {0, 0, 2, 2, 3},   {-4, 0, 4, 0, 8}, {7, 7, 7, 7, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Distance(c.x1, c.y1, c.x2, c.y2), c.expected)
        << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
}

TEST(Distance, FarApartPointsDoNotOverflow) {
  // The gap is 2^32 - 1, more than an int holds, so the result stops at INT_MAX.
  EXPECT_EQ(Distance(INT_MIN, 0, INT_MAX, 0), INT_MAX);
  // The result fits, but its square, 4e12, does not fit in 32 bits.
  EXPECT_EQ(Distance(-1000000, 0, 1000000, 0), 2000000);
}

TEST(DrawFrame, OutlinesTheBoxWithItsCornersOnce) {
  gdi::Bitmap b(10, 8, gdi::kWhite);
  gdi::DeviceContext dc(b);
  // A white XOR pen inverts: a pixel drawn once turns black, and one drawn twice turns white
  // again, so a corner shared by two sides would fail the check below.
  dc.SetROP2(gdi::Rop2::XorPen);
  dc.SelectPen(gdi::Pen::Solid(1, gdi::kWhite));
  DrawFrame(dc, 6, 5, 2, 1);  // drawn from the lower right
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 10; ++x) {
      const bool edge =
          x >= 2 && x <= 6 && y >= 1 && y <= 5 && (x == 2 || x == 6 || y == 1 || y == 5);
      EXPECT_EQ(b.at(x, y), edge ? gdi::kBlack : gdi::kWhite) << x << "," << y;
    }
}

TEST(DrawLine, LeavesOutTheEndPixel) {
  gdi::Bitmap b(10, 3, gdi::kWhite);
  gdi::DeviceContext dc(b);
  DrawLine(dc, 1, 1, 6, 1);
  for (int x = 0; x < 10; ++x)
    EXPECT_EQ(b.at(x, 1), x >= 1 && x < 6 ? gdi::kBlack : gdi::kWhite) << x;
  EXPECT_EQ(dc.currentPosition(), (gdi::Point{6, 1}));
}

}  // namespace
}  // namespace vellix
