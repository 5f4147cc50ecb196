// Region shapes and filled polygons beyond what the reference pictures show.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/region.h"

namespace {

using gdi::Point;
using gdi::PolyFillMode;
using gdi::Region;

// Joining the points in this order skips a corner each time, so the edges cross and go round the
// middle twice. All points fit the 64x64 canvas used further down.
const std::vector<Point> kStar = {{32, 4}, {50, 58}, {6, 22}, {58, 22}, {14, 58}};

TEST(PolygonRegion, WindingFillsTheStarsCentreAlternateLeavesItOut) {
  const Region alternate = Region::Polygon(kStar, PolyFillMode::Alternate);
  const Region winding = Region::Polygon(kStar, PolyFillMode::Winding);
  // From (32,34) a line to the right crosses two edges, near x = 42 and x = 43. Two is even, so
  // Alternate leaves the pixel out; both edges run downwards, so the winding count is 2 and
  // Winding fills it.
  EXPECT_FALSE(alternate.contains(32, 34));
  EXPECT_TRUE(winding.contains(32, 34));
  // Outside the centre both agree.
  EXPECT_EQ(alternate.combined(winding, gdi::CombineMode::Diff).spans().size(), 0u);
  // In the top tip only one edge lies to the right, so both rules fill it.
  EXPECT_TRUE(alternate.contains(32, 10));
  EXPECT_TRUE(winding.contains(32, 10));
}

TEST(PolygonRegion, ARectangleCoversItsTopLeftEdgesButNotItsBottomRightOnes) {
  const std::vector<Point> square = {{2, 3}, {7, 3}, {7, 9}, {2, 9}};
  // The right and bottom edges are exclusive: columns 2 to 6 and rows 3 to 8 are covered.
  EXPECT_EQ(Region::Polygon(square, PolyFillMode::Alternate), Region::FromRect(2, 3, 7, 9));
  const std::vector<Point> reversed = {{2, 3}, {2, 9}, {7, 9}, {7, 3}};
  // Walking the corners the other way negates the winding count, which must still count as inside.
  EXPECT_EQ(Region::Polygon(reversed, PolyFillMode::Winding), Region::FromRect(2, 3, 7, 9));
}

TEST(PolygonRegion, DegenerateInputGivesAnEmptyRegion) {
  EXPECT_TRUE(Region::Polygon({}, PolyFillMode::Alternate).empty());
  const std::vector<Point> line = {{0, 0}, {10, 10}};
  EXPECT_TRUE(Region::Polygon(line, PolyFillMode::Alternate).empty());
  // Three points, but all in one row, so they enclose no height.
  const std::vector<Point> flat = {{0, 5}, {10, 5}, {20, 5}};
  EXPECT_TRUE(Region::Polygon(flat, PolyFillMode::Winding).empty());
}

TEST(PolygonRegion, HugeCoordinatesDoNotOverflow) {
  // The box is 4000000000 wide, more than a 32-bit int holds, so a plain int difference of its x
  // values would overflow.
  const int far = 2000000000;
  const std::vector<Point> wide = {{-far, 0}, {far, 0}, {far, 2}, {-far, 2}};
  const Region r = Region::Polygon(wide, PolyFillMode::Alternate);
  EXPECT_TRUE(r.contains(0, 1));
  EXPECT_TRUE(r.contains(-1999999999, 0));
}

TEST(FilledPolygon, InteriorIsThePolygonRegionInBothFillModes) {
  for (PolyFillMode mode : {PolyFillMode::Alternate, PolyFillMode::Winding}) {
    gdi::Bitmap canvas(64, 64, gdi::kWhite);
    gdi::DeviceContext dc(canvas);
    // Without a pen no outline covers the edge pixels, so black marks the brush's interior alone.
    dc.SelectPen(gdi::Pen::Null());
    dc.SelectBrush(gdi::Brush::Solid(gdi::kBlack));
    dc.SetPolyFillMode(mode);
    dc.Polygon(kStar);
    const Region expected = Region::Polygon(kStar, mode);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        ASSERT_EQ(canvas.at(x, y) == gdi::kBlack, expected.contains(x, y)) << x << "," << y;
  }
}

TEST(EllipticRegion, IsSymmetricAndStaysInsideItsReducedRectangle) {
  const Region r = Region::Ellipse(3, 4, 40, 25);
  // The region stops one column and one row short of the box given: 40 becomes 39 and 25 becomes
  // 24.
  EXPECT_EQ(r.bounds(), (gdi::Rect{3, 4, 39, 24}));
  for (const gdi::Span& s : r.spans()) {
    EXPECT_EQ(s.x0 - 3, 39 - s.x1) << "row " << s.y;
    // Rows mirror about the middle: row 4 pairs with row 23.
    EXPECT_EQ(r.row(4 + 24 - 1 - s.y).front().x0, s.x0);
  }
  EXPECT_EQ(Region::Ellipse(40, 25, 3, 4), r);  // corners in any order
}

TEST(RoundRectRegion, DegenerateSizesGiveRectanglesOrNothing) {
  EXPECT_TRUE(Region::Ellipse(5, 5, 6, 6).empty());
  EXPECT_TRUE(Region::RoundRect(5, 5, 5, 20, 4, 4).empty());
  // Corners narrower than two pixels leave the (reduced) rectangle.
  EXPECT_EQ(Region::RoundRect(0, 0, 10, 8, 1, 1), Region::FromRect(0, 0, 9, 7));
  // Corner ellipses larger than the rectangle are cut down to it.
  EXPECT_EQ(Region::RoundRect(0, 0, 20, 12, 400, 400), Region::Ellipse(0, 0, 20, 12));
}

TEST(RegionClip, OffsetAndCombinedRegionsClipFillsAlike) {
  const Region a = Region::Ellipse(0, 0, 20, 20).offset(5, 7);
  EXPECT_EQ(a, Region::Ellipse(5, 7, 25, 27));
  gdi::Bitmap canvas(40, 40, gdi::kWhite);
  gdi::DeviceContext dc(canvas);
  // Diff takes columns 0 to 14 out of the ellipse, leaving x >= 15.
  const Region clip = a.combined(Region::FromRect(0, 0, 15, 40), gdi::CombineMode::Diff);
  dc.SelectClipRgn(&clip);
  // The fill spans the whole canvas, so the clip alone decides which pixels turn black.
  dc.FillRgn(Region::FromRect(0, 0, 40, 40), gdi::Brush::Solid(gdi::kBlack));
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x)
      ASSERT_EQ(canvas.at(x, y) == gdi::kBlack, a.contains(x, y) && x >= 15) << x << "," << y;
}

}  // namespace
