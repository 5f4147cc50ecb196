/*
 * Checks region arithmetic through the resulting span lists, in which a span is a row, a left edge
 * and an exclusive right edge, then checks that a device context confines its painting to a
 * selected region.
 */
#include <gtest/gtest.h>

#include "platform/gdi/dc.h"
#include "platform/gdi/region.h"

namespace {

using gdi::CombineMode;
using gdi::Region;

TEST(Region, CombinesRectanglesRowByRow) {
  // The two rectangles share row 1, columns 5 to 9. Xor therefore splits that row into 0 to 5 and
  // 10 to 15.
  const Region a = Region::FromRect(0, 0, 10, 2);
  const Region b = Region::FromRect(5, 1, 15, 3);
  struct Row {
    CombineMode mode;
    std::vector<gdi::Span> spans;
  };
  const Row rows[] = {
      {CombineMode::And, {{1, 5, 10}}},
      {CombineMode::Or, {{0, 0, 10}, {1, 0, 15}, {2, 5, 15}}},
      {CombineMode::Xor, {{0, 0, 10}, {1, 0, 5}, {1, 10, 15}, {2, 5, 15}}},
      {CombineMode::Diff, {{0, 0, 10}, {1, 0, 5}}},
  };
  for (const Row& row : rows) EXPECT_EQ(a.combined(b, row.mode).spans(), row.spans);
  EXPECT_EQ(a.combined(b, CombineMode::Or).bounds(), (gdi::Rect{0, 0, 15, 3}));
}

TEST(Region, NormalisesOverlappingSpans) {
  // In row 2 the spans 0 to 5 and 5 to 9 touch and become one, the empty span at 12 vanishes, and
  // row 1 moves to the front.
  const Region r({{2, 5, 9}, {1, 0, 3}, {2, 0, 5}, {2, 12, 12}});
  EXPECT_EQ(r.spans(), (std::vector<gdi::Span>{{1, 0, 3}, {2, 0, 9}}));
  EXPECT_TRUE(r.contains(8, 2));
  EXPECT_FALSE(r.contains(9, 2));
  EXPECT_FALSE(r.contains(0, 0));
}

TEST(DeviceContext, ClipRegionLimitsEveryPaintedPixel) {
  gdi::Bitmap bmp(8, 8, gdi::kWhite);
  gdi::DeviceContext dc(bmp);
  const Region clip = Region::FromRect(2, 2, 4, 4);
  dc.SelectClipRgn(&clip);
  dc.FillRect({0, 0, 8, 8}, gdi::Brush::Solid(gdi::kBlack));
  int black = 0;
  for (gdi::Color c : bmp.pixels()) black += c == gdi::kBlack;
  // The 2 x 2 clip leaves four pixels, and the damage is the clipped area, not the requested 8 x
  // 8.
  EXPECT_EQ(black, 4);
  EXPECT_EQ(dc.damage(), (gdi::Rect{2, 2, 4, 4}));
}

}  // namespace
