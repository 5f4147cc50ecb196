/*
 * Checks the flood fill with solid, hatch and pattern fills, and the cases that must leave the
 * canvas alone. The fixture paints a red box inside a black frame on white, so a fill started in
 * the red has a closed border to stop at. Each test fills from (20, 20) and compares the canvas
 * with a copy or with a colour computed for the pixel.
 */
#include <gtest/gtest.h>

#include <string>

#include "canvas/flood_fill.h"
#include "editor/canvas_snapshot.h"
#include "tests/canvas/freehand_fixture.h"
#include "platform/gdi/brush.h"
#include "platform/ui/error.h"
#include "shapes/fill_styles.h"

namespace vellix {
namespace {

using freehand_testing::FreehandFixture;

constexpr gdi::Color kRed = 0x0000FF;
constexpr gdi::Color kBlue = 0xFF0000;
constexpr gdi::Color kYellow = 0x00FFFF;

// A red box 10..29 inside a black frame at 9 and 30, on white.
class FloodFillTest : public FreehandFixture {
 protected:
  FloodFillTest() {
    // Ends in a slash because the pattern's file name is appended directly to it.
    state.AppDir = std::string(VELLIX_FIXTURES) + "/patterns/";
    state.SecondaryColor = kYellow;
    // The red box is painted over this one and is a pixel smaller on each side, which leaves a
    // frame one pixel wide.
    PaintBox(9, 9, 31, 31, gdi::kBlack);
    PaintBox(10, 10, 30, 30, kRed);
    state.Snapshot.save(state.CanvasWindow, state.Merge.Fields);
  }
  static bool Inside(int x, int y) { return x >= 10 && x < 30 && y >= 10 && y < 30; }

  // Every pixel of the box is what `expected` says, every other one as it was.
  template <class F>
  void ExpectBox(const gdi::Bitmap& before, F expected) {
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        ASSERT_EQ(at(x, y), Inside(x, y) ? expected(x, y) : before.at(x, y)) << x << "," << y;
  }
};

TEST_F(FloodFillTest, ASolidFillSpreadsOverTheTargetColourAndStopsAtAnyOther) {
  const gdi::Bitmap before = pixels();
  FloodFillAt(state, 20, 20);
  ExpectBox(before, [](int, int) { return kBlue; });
}

TEST_F(FloodFillTest, AHatchKeepsThePixelsBetweenItsLines) {
  const gdi::Bitmap before = pixels();
  state.FillStyle = 2;  // horizontal lines
  FloodFillAt(state, 20, 20);
  // The hatch is aligned to the canvas origin, not to the box or the click: pixel (10, 10) takes
  // cell (2, 2) of the 8 x 8 hatch.
  ExpectBox(before, [](int x, int y) { return gdi::HatchBit(gdi::HatchStyle::Horizontal, x % 8, y % 8) ? kBlue : kRed; });
  // Guards against a hatch without gaps, which would pass the comparison above as a solid fill.
  EXPECT_GT(FindColor(kRed).count, 0);
}

TEST_F(FloodFillTest, APatternPaintsItsTileInTheTwoColoursFromTheCanvasOrigin) {
  const gdi::Bitmap before = pixels();
  state.FillStyle = 8;  // pa00.kdt
  const gdi::Bitmap tile = LoadPatternTile(state.AppDir + "pa00.kdt", kBlue, kYellow);
  FloodFillAt(state, 20, 20);
  ExpectBox(before, [&tile](int x, int y) { return tile.at(x % 8, y % 8); });
}

TEST_F(FloodFillTest, AClickOnThePrimaryColourChangesNothingWhateverTheFill) {
  // The box takes the primary colour, so the target colour already equals the paint.
  PaintBox(10, 10, 30, 30, kBlue);
  state.Snapshot.save(state.CanvasWindow, state.Merge.Fields);
  const gdi::Bitmap before = pixels();
  for (int fill : {0, 1, 2, 7, 8, 31}) {
    state.FillStyle = fill;
    FloodFillAt(state, 20, 20);
    EXPECT_EQ(pixels(), before) << fill;
  }
}

TEST_F(FloodFillTest, FillsWithoutABrushPaintNothing) {
  const gdi::Bitmap before = pixels();
  for (int fill : {32, 39, 40, -1, 41}) {
    state.FillStyle = fill;
    FloodFillAt(state, 20, 20);
    EXPECT_EQ(pixels(), before) << fill;
  }
}

TEST_F(FloodFillTest, AMissingPatternFileIsReportedAndNothingIsPainted) {
  const gdi::Bitmap before = pixels();
  state.AppDir = "/nonexistent-vellix-folder/";
  state.FillStyle = 9;
  EXPECT_THROW(FloodFillAt(state, 20, 20), platform::Error);
  // The error must come before the first pixel is painted, or a half-filled box would remain.
  EXPECT_EQ(pixels(), before);
}

}  // namespace
}  // namespace vellix
