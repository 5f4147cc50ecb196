/*
 * Checks how a fill number becomes a brush and a background mode. Fill 0 gives a hollow brush, 1 a
 * solid one, 2 to 7 hatches and 8 to 31 pattern tiles loaded from files in AppDir, while
 * gradients, texture and unknown numbers give no brush. Tests that need tiles put them in a
 * temporary program folder, or point AppDir at the fixture tiles, before calling MakeFillBrush.
 * They then inspect the returned brush, the scratch bitmap, or the pixels a device context paints
 * with it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <vector>

#include "fill_test_support.h"
#include "platform/ui/error.h"
#include "shapes/fill_styles.h"

namespace vellix {
namespace {

using namespace fill_testing;
using gdi::BrushStyle;
using gdi::HatchStyle;

class FillBrushTest : public ::testing::Test {
 protected:
  FillBrushTest() {
    dir.state.PrimaryColor = kPrimary;
    dir.state.SecondaryColor = kSecondary;
  }
  TempAppDir dir;
  // MakeFillBrush leaves the recoloured tile here for a pattern fill, so a test can compare
  // painted pixels with it.
  gdi::Bitmap scratch;
};

TEST_F(FillBrushTest, SolidAndHatchFillsUseThePassedColour) {
  struct Case {
    int fill;
    BrushStyle style;
    HatchStyle hatch;
  };
  const Case cases[] = {
      {1, BrushStyle::Solid, HatchStyle::Horizontal},
      {2, BrushStyle::Hatch, HatchStyle::Horizontal},
      {3, BrushStyle::Hatch, HatchStyle::Vertical},
      {4, BrushStyle::Hatch, HatchStyle::Cross},
      {5, BrushStyle::Hatch, HatchStyle::BDiagonal},
      {6, BrushStyle::Hatch, HatchStyle::FDiagonal},
      {7, BrushStyle::Hatch, HatchStyle::DiagCross},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fill);
    const auto brush = MakeFillBrush(dir.state, c.fill, scratch, 0x123456);
    ASSERT_TRUE(brush);
    EXPECT_EQ(brush->style, c.style);
    EXPECT_EQ(brush->color, 0x123456u);
    // The solid case carries a hatch value only to fill the struct, so it is not compared.
    if (c.style == BrushStyle::Hatch) {
      EXPECT_EQ(brush->hatch, c.hatch);
    }
  }
  // Fill 0 still returns a brush, a hollow one, which callers must tell apart from the empty
  // result for fills without a brush.
  const auto none = MakeFillBrush(dir.state, 0, scratch, 0x123456);
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->isHollow());
}

TEST_F(FillBrushTest, GradientsTextureAndUnknownFillsHaveNoBrush) {
  for (int fill : {32, 35, 39, 40, 41, -1, 1000}) {
    SCOPED_TRACE(fill);
    EXPECT_FALSE(MakeFillBrush(dir.state, fill, scratch, kPrimary));
  }
}

TEST_F(FillBrushTest, PatternFillsReadTheirNumberedFile) {
  // The file number is the fill minus 8, in two digits: 8 gives pa00, 18 gives pa10 and 31 gives
  // pa23.
  const std::pair<int, const char*> cases[] = {
      {8, "pa00.kdt"}, {12, "pa04.kdt"}, {17, "pa09.kdt"}, {18, "pa10.kdt"}, {31, "pa23.kdt"}};
  for (const auto& [fill, name] : cases) {
    SCOPED_TRACE(name);
    TempAppDir only;  // a folder holding just this one tile
    only.copy(kUnusualTiles / "all_black.kdt", name);
    only.state.PrimaryColor = kPrimary;
    const auto brush = MakeFillBrush(only.state, fill, scratch, kPrimary);
    ASSERT_TRUE(brush);
    EXPECT_EQ(brush->style, BrushStyle::Pattern);
    EXPECT_EQ(brush->pattern, gdi::Bitmap(8, 8, kPrimary));
    // Each other fill must throw because its own file is absent, which shows that the brush above
    // came from the expected name and that no fill falls back to another tile.
    for (int other : {8, 12, 17, 18, 31}) {
      if (other != fill) {
        EXPECT_THROW(MakeFillBrush(only.state, other, scratch, kPrimary), platform::Error);
      }
    }
  }
}

TEST_F(FillBrushTest, BlackBecomesThePrimaryColourAndAllElseTheSecondary) {
  dir.copy(kUnusualTiles / "marks.kdt", "pa03.kdt");  // 1 bit per pixel, black at index 1
  // The passed colour plays no part in a pattern.
  const auto brush = MakeFillBrush(dir.state, 11, scratch, 0x123456);
  ASSERT_TRUE(brush);
  // Positions, as x and y, of the tile's black pixels; the remaining 60 must take the secondary
  // colour.
  const std::set<std::pair<int, int>> marks = {{1, 0}, {0, 2}, {7, 7}, {3, 5}};
  ASSERT_EQ(brush->pattern.width(), 8);
  ASSERT_EQ(brush->pattern.height(), 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(brush->pattern.at(x, y), marks.count({x, y}) ? kPrimary : kSecondary)
          << x << "," << y;
  EXPECT_EQ(scratch, brush->pattern);
}

TEST_F(FillBrushTest, AllBlackTileIsSolidPrimaryAndNearBlackIsSolidSecondary) {
  dir.copy(kUnusualTiles / "all_black.kdt", "pa00.kdt");
  dir.copy(kUnusualTiles / "near_black.kdt", "pa01.kdt");
  // Only exact black maps to primary, so the second tile must come out wholly secondary.
  EXPECT_EQ(MakeFillBrush(dir.state, 8, scratch, kPrimary)->pattern, gdi::Bitmap(8, 8, kPrimary));
  EXPECT_EQ(MakeFillBrush(dir.state, 9, scratch, kPrimary)->pattern, gdi::Bitmap(8, 8, kSecondary));
}

TEST_F(FillBrushTest, ATileOfAnotherSizeIsRepeatedAcrossEightByEight) {
  dir.copy(kUnusualTiles / "small_4x2.kdt", "pa00.kdt");  // black at (0, 0) and (3, 1)
  const gdi::Bitmap tile = MakeFillBrush(dir.state, 8, scratch, kPrimary)->pattern;
  ASSERT_EQ(tile.width(), 8);
  ASSERT_EQ(tile.height(), 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      // The 4 x 2 tile repeats twice across and four times down. Pixel (7, 3) maps to (3, 1) and
      // is black; (4, 1) maps to (0, 1) and is not.
      const bool black = (x % 4 == 0 && y % 2 == 0) || (x % 4 == 3 && y % 2 == 1);
      EXPECT_EQ(tile.at(x, y), black ? kPrimary : kSecondary) << x << "," << y;
    }
}

TEST_F(FillBrushTest, MissingTileReportsThePlatformFileError) {
  try {
    // Fill 13 needs pa05.kdt, and nothing has been copied into the folder.
    MakeFillBrush(dir.state, 13, scratch, kPrimary);
    FAIL() << "no error";
  } catch (const platform::Error& e) {
    const std::string expected =
        platform::CannotOpenFile(dir.appDir() + "pa05.kdt", "No such file or directory").what();
    EXPECT_EQ(std::string(e.what()), expected);
  }
}

TEST_F(FillBrushTest, UnreadableTileReportsAnErrorNamingTheFile) {
  // The temporary stream closes at the end of this statement, so the bytes are on disk before the
  // tile is opened.
  std::ofstream(dir.appDir() + "pa00.kdt", std::ios::binary) << "BM not a bitmap";
  try {
    MakeFillBrush(dir.state, 8, scratch, kPrimary);
    FAIL() << "no error";
  } catch (const platform::Error& e) {
    EXPECT_NE(std::string(e.what()).find(dir.appDir() + "pa00.kdt"), std::string::npos) << e.what();
  }
}

TEST_F(FillBrushTest, ShippedTilesAreTwentyFourDistinctTwoColourTiles) {
  // File names are appended directly, hence the slash. The fixture's cleanup removes its own
  // stored path, not AppDir, so redirecting this leaves the shipped tiles in place.
  dir.state.AppDir = kPatterns.string() + "/";
  std::vector<gdi::Bitmap> tiles;
  for (int fill = 8; fill <= 31; ++fill) {
    SCOPED_TRACE(fill);
    const gdi::Bitmap tile = MakeFillBrush(dir.state, fill, scratch, kPrimary)->pattern;
    int primary = 0, secondary = 0;
    // Counts primary pixels against all others; both counts must be above zero, so a uniform tile
    // fails.
    for (gdi::Color c : tile.pixels()) (c == kPrimary ? primary : secondary)++;
    EXPECT_GT(primary, 0);
    EXPECT_GT(secondary, 0);
    for (const gdi::Bitmap& earlier : tiles) EXPECT_NE(tile, earlier);
    tiles.push_back(tile);
  }
}

TEST_F(FillBrushTest, PatternPaintsOpaqueTilesAlignedToTheDeviceOrigin) {
  dir.copy(kUnusualTiles / "marks.kdt", "pa00.kdt");
  gdi::Bitmap canvas(30, 20, kGrey);
  gdi::DeviceContext dc(canvas);
  dc.SelectPen(gdi::Pen::Null());
  dc.SelectBrush(*MakeFillBrush(dir.state, 8, scratch, kPrimary));
  ApplyFillBackground(dc, 8);
  // With a null pen the rectangle loses its last column and row, so it covers x 3 to 23 and y 5 to
  // 16.
  dc.Rectangle(3, 5, 25, 18);
  // The tile's phase comes from the canvas origin, not the rectangle's corner: pixel (11, 5) shows
  // tile pixel (3, 5).
  for (int y = 5; y < 17; ++y)
    for (int x = 3; x < 24; ++x)
      EXPECT_EQ(canvas.at(x, y), scratch.at(x % 8, y % 8)) << x << "," << y;
}

TEST_F(FillBrushTest, FillsBelowEightDrawOnATransparentBackground) {
  for (int fill = 0; fill <= 40; ++fill) {
    gdi::Bitmap canvas(4, 4);
    gdi::DeviceContext dc(canvas);
    ApplyFillBackground(dc, fill);
    EXPECT_EQ(dc.bkMode(), fill < 8 ? gdi::BkMode::Transparent : gdi::BkMode::Opaque) << fill;
  }
  // So a hatch leaves the canvas showing between its lines.
  gdi::Bitmap canvas(16, 16, kGrey);
  gdi::DeviceContext dc(canvas);
  dc.SelectPen(gdi::Pen::Null());
  dc.SelectBrush(*MakeFillBrush(dir.state, 2, scratch, kPrimary));
  ApplyFillBackground(dc, 2);
  dc.Rectangle(0, 0, 17, 17);
  // The horizontal hatch line falls on rows 3 and 11; the other rows must keep the canvas grey.
  for (int y = 0; y < 16; ++y) EXPECT_EQ(canvas.at(5, y), y % 8 == 3 ? kPrimary : kGrey) << y;
}

}  // namespace
}  // namespace vellix
