#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "editor/editor_state.h"
#include "fill_test_support.h"
#include "editor/shape_points.h"
#include "shapes/gradient_fill.h"

namespace vellix {
namespace {

using namespace fill_testing;

// Band starts 0..10 of the worked example and of sweeps whose steps show the
// rounding: 1.5 and 2.5 go to even, and 0.7 held in single precision is a
// little below 0.7, so 5 x 0.7 rounds down to 3 (in double it would be 3.5,
// giving 4).
TEST(GradientBands, BandStartsRoundTheSinglePrecisionStepHalfToEven) {
  struct Case {
    int extent;
    std::array<int, 11> starts;
  };
  const Case cases[] = {
      {28, {0, 3, 6, 8, 11, 14, 17, 20, 22, 25, 28}},
      {5, {0, 0, 1, 2, 2, 2, 3, 4, 4, 4, 5}},
      {15, {0, 2, 3, 4, 6, 8, 9, 10, 12, 14, 15}},
      {7, {0, 1, 1, 2, 3, 3, 4, 5, 6, 6, 7}},
      {0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases)
    for (int band = 0; band <= 10; ++band)
      EXPECT_EQ(GradientBandStart(c.extent, band), c.starts[band])
          << "extent " << c.extent << " band " << band;
}

TEST(GradientBands, RampsRaiseEachChannelAndCapAt255) {
  const GradientRamp canvas = CanvasGradientRamp(gdi::Rgb(0, 100, 250));
  const GradientRamp swatch = SwatchGradientRamp(gdi::Rgb(0, 100, 250));
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(canvas[k], gdi::Rgb(8 * (k + 1), 100 + 8 * (k + 1), 255)) << k;
    EXPECT_EQ(swatch[k], gdi::Rgb(10 * k, 100 + 10 * k, std::min(255, 250 + 10 * k))) << k;
  }
  for (gdi::Color c : CanvasGradientRamp(gdi::kWhite)) EXPECT_EQ(c, gdi::kWhite);
  for (gdi::Color c : SwatchGradientRamp(gdi::kWhite)) EXPECT_EQ(c, gdi::kWhite);
}

// The band a sweep offset falls in: a shared boundary belongs to the later band.
int BandOf(int extent, int offset) {
  int band = 0;
  for (int b = 0; b < 10; ++b)
    if (GradientBandStart(extent, b) <= offset) band = b;
  return band;
}

class GradientFillTest : public ::testing::Test {
 protected:
  static constexpr gdi::Color kBase = 0x402010;
  gdi::Bitmap canvas{60, 40, kGrey};
  gdi::DeviceContext dc{canvas};
  const GradientRamp ramp = CanvasGradientRamp(kBase);

  // The colour of band `band` of a fill: darkest first or lightest first.
  gdi::Color BandColour(int band, bool darkestFirst) const {
    return ramp[darkestFirst ? band : 9 - band];
  }
};

// A straight sweep's line at offset o is two pixels wide, covering o - 1 and
// o; the later line wins, so pixel column (or row) p shows offset p + 1.
TEST_F(GradientFillTest, StraightSweepsPaintTheExampleBandsPixelForPixel) {
  struct Case {
    int fill;
    bool vertical;  // bands run top to bottom
    bool darkestFirst;
  };
  const Case cases[] = {{32, false, true}, {33, false, false}, {34, true, true}, {35, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fill);
    canvas.fill(kGrey);
    // 28 pixels along the sweep: boundaries at 0, 3, 6, 8, 11, ...
    const gdi::Rect box = c.vertical ? gdi::Rect{10, 4, 16, 32} : gdi::Rect{10, 4, 38, 10};
    GradientFill(dc, c.fill, kBase, {kShapeRectangle, box, 0, 0, {}});
    for (int y = 0; y < canvas.height(); ++y)
      for (int x = 0; x < canvas.width(); ++x) {
        gdi::Color want = kGrey;
        if (box.contains(x, y)) {
          const int p = c.vertical ? y - box.top : x - box.left;
          want = BandColour(BandOf(28, std::min(p + 1, 28)), c.darkestFirst);
        }
        ASSERT_EQ(canvas.at(x, y), want) << x << "," << y;
      }
  }
}

TEST_F(GradientFillTest, TheExampleBoxShowsEachBandWhereItsOffsetsLie) {
  GradientFill(dc, 32, kBase, {kShapeRectangle, {0, 0, 28, 5}, 0, 0, {}});
  // Columns 0-1 band 0, 2-4 band 1, 5-6 band 2, 7-9 band 3, ... 24-27 band 9.
  const int firstColumn[] = {0, 2, 5, 7, 10, 13, 16, 19, 21, 24};
  for (int band = 0; band < 10; ++band) EXPECT_EQ(canvas.at(firstColumn[band], 2), ramp[band]);
  EXPECT_EQ(canvas.at(1, 2), ramp[0]);
  EXPECT_EQ(canvas.at(27, 2), ramp[9]);
}

// A diagonal line at offset o is a 45-degree line through the pixels whose
// diagonal offset d (distance along the sweep) is o. Its two-pixel pen covers,
// on each row, the offsets o - 1 .. o + 2 (o - 1 .. o + 1 on the row where an
// upward line ends), and the later line wins: a pixel shows offset d + 2, or
// d + 1 on the top row of the upward sweeps, capped at the extent.
TEST_F(GradientFillTest, DiagonalSweepsPaintEveryPixelWithTheBandOfItsDiagonal) {
  struct Case {
    int fill;
    bool up;  // bottom-left to top-right
    bool darkestFirst;
  };
  const Case cases[] = {{36, false, true}, {39, false, false}, {38, true, true}, {37, true, false}};
  const gdi::Rect box{7, 5, 37, 28};  // extent 30 + 23 = 53, step 5.3
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fill);
    canvas.fill(kGrey);
    GradientFill(dc, c.fill, kBase, {kShapeRectangle, box, 0, 0, {}});
    for (int y = 0; y < canvas.height(); ++y)
      for (int x = 0; x < canvas.width(); ++x) {
        gdi::Color want = kGrey;
        if (box.contains(x, y)) {
          const int d = (x - box.left) + (c.up ? box.bottom - y : y - box.top);
          const int shown = std::min(d + (c.up && y == box.top ? 1 : 2), 53);
          want = BandColour(BandOf(53, shown), c.darkestFirst);
        }
        ASSERT_EQ(canvas.at(x, y), want) << x << "," << y;
      }
  }
}

TEST_F(GradientFillTest, TheDarkestBandLiesWhereTheTableSays) {
  const gdi::Rect box{0, 0, 40, 30};
  struct Case {
    int fill;
    gdi::Point darkest, lightest;
  };
  const Case cases[] = {
      {32, {0, 15}, {39, 15}}, {33, {39, 15}, {0, 15}}, {34, {20, 0}, {20, 29}},
      {35, {20, 29}, {20, 0}}, {36, {0, 0}, {39, 29}},  {39, {39, 29}, {0, 0}},
      {38, {0, 29}, {39, 0}},  {37, {39, 0}, {0, 29}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fill);
    canvas.fill(kGrey);
    GradientFill(dc, c.fill, kBase, {kShapeRectangle, box, 0, 0, {}});
    const auto shade = [&](gdi::Point p) {
      return std::find(ramp.begin(), ramp.end(), canvas.at(p.x, p.y)) - ramp.begin();
    };
    EXPECT_EQ(shade(c.darkest), 0);
    EXPECT_EQ(shade(c.lightest), 9);
  }
}

TEST_F(GradientFillTest, TheFillStopsAtTheShapeRegion) {
  ShapePolygon diamond;
  const gdi::Point vertices[] = {{5, 15}, {25, 30}, {45, 15}, {25, 0}};
  diamond.store(vertices);
  const std::vector<FillArea> shapes = {
      {kShapeEllipse, {5, 3, 45, 33}, 0, 0, {}},
      {kShapeRoundRect, {5, 3, 45, 33}, 10, 7, {}},
      {kShapeDiamond, {5, 0, 45, 30}, 0, 0, diamond.vertices()},
      {kShapeOctagon, {5, 0, 45, 30}, 0, 0, diamond.vertices()},
  };
  for (const FillArea& area : shapes) {
    SCOPED_TRACE(area.shapeCode);
    canvas.fill(kGrey);
    GradientFill(dc, 34, kBase, area);
    const gdi::Region region = *ShapeRegion(area);
    for (int y = 0; y < canvas.height(); ++y)
      for (int x = 0; x < canvas.width(); ++x) {
        const bool painted = std::find(ramp.begin(), ramp.end(), canvas.at(x, y)) != ramp.end();
        ASSERT_EQ(painted, region.contains(x, y)) << x << "," << y;
      }
  }
  // The rounded rectangle's corner ellipse is the smaller corner size both ways.
  EXPECT_EQ(*ShapeRegion(shapes[1]), gdi::Region::RoundRect(5, 3, 45, 33, 7, 7));
  EXPECT_FALSE(dc.clipRegion());  // the clip is released again
}

TEST_F(GradientFillTest, UnknownShapesAndOtherFillsDrawNothing) {
  GradientFill(dc, 32, kBase, {static_cast<ShapeCode>(35), {0, 0, 20, 20}, 0, 0, {}});
  GradientFill(dc, 31, kBase, {kShapeRectangle, {0, 0, 20, 20}, 0, 0, {}});
  GradientFill(dc, 40, kBase, {kShapeRectangle, {0, 0, 20, 20}, 0, 0, {}});
  EXPECT_EQ(canvas, gdi::Bitmap(60, 40, kGrey));
}

TEST_F(GradientFillTest, WhitePrimaryPaintsEveryBandWhite) {
  for (int fill = 32; fill <= 39; ++fill) {
    canvas.fill(kGrey);
    GradientFill(dc, fill, gdi::kWhite, {kShapeRectangle, {3, 3, 33, 23}, 0, 0, {}});
    for (int y = 3; y < 23; ++y)
      for (int x = 3; x < 33; ++x) ASSERT_EQ(canvas.at(x, y), gdi::kWhite) << fill;
  }
}

TEST(CanvasGradientFill, PaintsTheCanvasInFillStyleAndPrimaryColourForAnyCornerOrder) {
  EditorState state;
  state.CanvasWindow.resizeClient(50, 30);
  state.PrimaryColor = 0x402010;
  state.FillStyle = 33;
  GradientFill(state, kShapeRectangle, 38, 20, 10, 4, 0, 0, ShapePolygon{});
  const gdi::Bitmap drawn = state.CanvasWindow.pixels();

  gdi::Bitmap expected(50, 30, gdi::kWhite);
  gdi::DeviceContext dc(expected);
  GradientFill(dc, 33, 0x402010, {kShapeRectangle, {10, 4, 38, 20}, 0, 0, {}});
  EXPECT_EQ(drawn, expected);
  EXPECT_EQ(drawn.at(10, 10), CanvasGradientRamp(0x402010)[9]);
  EXPECT_EQ(drawn.at(9, 10), gdi::kWhite);
}

}  // namespace
}  // namespace vellix
