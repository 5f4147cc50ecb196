/*
 * Checks the small preview that ShowFillSwatch paints for a fill number, first through a device
 * context on a bitmap and then as the background of a Qt widget. The bitmap tests start from a
 * grey panel, so a pixel that stays grey was not painted. Solid, hatch and empty fills include an
 * outline, while patterns and textures cover one column and one row less. Numbers without a
 * swatch, and patterns whose file is missing, must leave the earlier picture alone.
 */
#include <gtest/gtest.h>

#include <QPalette>
#include <QWidget>
#include <functional>
#include <set>

#include "fill_test_support.h"
#include "platform/ui/error.h"
#include "platform/ui/qimage_convert.h"
#include "shapes/fill_swatch.h"
#include "shapes/gradient_fill.h"

namespace vellix {
namespace {

using namespace fill_testing;

// The panel's pixels are 29 x 27; a grey margin beyond them shows where a
// swatch stops.
class FillSwatchTest : public ::testing::Test {
 protected:
  FillSwatchTest() {
    dir.state.PrimaryColor = kPrimary;
    dir.state.SecondaryColor = kSecondary;
  }

  // Paints the swatch of `fill` on a grey panel and checks every pixel.
  void ExpectSwatch(int fill, const std::function<gdi::Color(int x, int y)>& want) {
    panel.fill(kGrey);
    gdi::DeviceContext dc(panel);
    ShowFillSwatch(dir.state, dc, fill);
    // ASSERT_EQ returns from this helper at the first wrong pixel, which avoids hundreds of
    // messages; the calling test carries on.
    for (int y = 0; y < panel.height(); ++y)
      for (int x = 0; x < panel.width(); ++x) ASSERT_EQ(panel.at(x, y), want(x, y)) << x << "," << y;
  }
  // Area without the outline, 28 x 26 pixels; InOutline adds column 28 and row 26.
  static bool InBox(int x, int y) { return x < 28 && y < 26; }
  static bool InOutline(int x, int y) { return x <= 28 && y <= 26; }

  TempAppDir dir;
  gdi::Bitmap panel{32, 30, kGrey};
};

TEST_F(FillSwatchTest, NoFillIsAWhiteSwatchAndSolidIsPrimaryOutlineAndAll) {
  ExpectSwatch(0, [](int x, int y) { return InOutline(x, y) ? gdi::kWhite : kGrey; });
  ExpectSwatch(1, [](int x, int y) { return InOutline(x, y) ? kPrimary : kGrey; });
}

TEST_F(FillSwatchTest, HatchSwatchesShowWhiteBetweenTheLines) {
  ExpectSwatch(3, [](int x, int y) {
    if (!InOutline(x, y)) return kGrey;
    const bool outline = x == 0 || y == 0 || x == 28 || y == 26;
    // Vertical lines fall on columns 4, 12 and 20, counted from the panel's origin.
    return outline || x % 8 == 4 ? kPrimary : gdi::kWhite;
  });
}

TEST_F(FillSwatchTest, PatternSwatchIsTheRecolouredTileWithoutOutline) {
  dir.copy(kUnusualTiles / "marks.kdt", "pa02.kdt");
  const std::set<std::pair<int, int>> marks = {{1, 0}, {0, 2}, {7, 7}, {3, 5}};
  ExpectSwatch(10, [&](int x, int y) {
    if (!InBox(x, y)) return kGrey;
    return marks.count({x % 8, y % 8}) ? kPrimary : kSecondary;
  });
}

TEST_F(FillSwatchTest, AMissingPatternPaintsNothingAndReportsTheFileError) {
  panel.fill(kGrey);
  gdi::DeviceContext dc(panel);
  // Fill 20 needs pa12.kdt, which is absent. The load must fail before any painting, since the
  // panel is compared with plain grey next.
  EXPECT_THROW(ShowFillSwatch(dir.state, dc, 20), platform::Error);
  EXPECT_EQ(panel, gdi::Bitmap(32, 30, kGrey));
}

// The swatch's straight gradients over its 28-pixel width: column p shows
// offset p + 1, in the swatch ramp (PrimaryColor raised by 0, 10, .. 90).
TEST_F(FillSwatchTest, GradientSwatchesUseTheSwatchRampUnclipped) {
  const GradientRamp ramp = SwatchGradientRamp(kPrimary);
  // Band starts for an extent of 28 are 0, 3, 6, 8 and so on; showing offset p + 1 moves each
  // boundary one column left. The final 99 stops the search at band 9. Column 6 lies between 5 and
  // 7, so it is band 2.
  const int firstColumn[] = {0, 2, 5, 7, 10, 13, 16, 19, 21, 24, 99};
  const auto band = [&](int x) {
    int b = 0;
    while (firstColumn[b + 1] <= x) ++b;
    return b;
  };
  panel.fill(kGrey);
  gdi::DeviceContext dc(panel);
  ShowFillSwatch(dir.state, dc, 32);
  for (int x = 0; x < 28; ++x) EXPECT_EQ(panel.at(x, 12), ramp[band(x)]) << x;
  EXPECT_EQ(panel.at(28, 12), ramp[9]);  // the last line is two pixels wide, unclipped
  panel.fill(kGrey);
  ShowFillSwatch(dir.state, dc, 33);
  // Fill 33 runs the same bands with the ramp reversed, so column 0 shows ramp[9].
  for (int x = 0; x < 28; ++x) EXPECT_EQ(panel.at(x, 12), ramp[9 - band(x)]) << x;
}

TEST_F(FillSwatchTest, WhitePrimaryGivesWhiteGradientSwatches) {
  // Raising white caps each channel at 255, so all ten ramp steps are white.
  dir.state.PrimaryColor = gdi::kWhite;
  for (int fill = 32; fill <= 39; ++fill) {
    panel.fill(kGrey);
    gdi::DeviceContext dc(panel);
    ShowFillSwatch(dir.state, dc, fill);
    for (int y = 0; y < 26; ++y)
      for (int x = 0; x < 28; ++x) ASSERT_EQ(panel.at(x, y), gdi::kWhite) << fill;
  }
}

TEST_F(FillSwatchTest, TextureSwatchIsTheTextureCorner) {
  gdi::Bitmap texture(50, 40);
  // Each pixel's colour encodes its position, so a shifted or scaled copy would fail.
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 50; ++x) texture.set(x, y, gdi::Rgb(x, y, 9));
  dir.state.TextureBitmap = texture;
  ExpectSwatch(40, [&](int x, int y) { return InBox(x, y) ? texture.at(x, y) : kGrey; });
  // A texture smaller than the swatch is painted once, not tiled: column 10 and row 6 onward stay
  // grey.
  dir.state.TextureBitmap = gdi::Bitmap(10, 6, kPrimary);
  ExpectSwatch(40, [](int x, int y) { return x < 10 && y < 6 ? kPrimary : kGrey; });
  dir.state.TextureBitmap = gdi::Bitmap{};
  ExpectSwatch(40, [](int, int) { return kGrey; });
}

TEST_F(FillSwatchTest, OtherValuesPaintNothing) {
  for (int fill : {-1, 41, 500}) ExpectSwatch(fill, [](int, int) { return kGrey; });
}

TEST_F(FillSwatchTest, ThePanelKeepsItsSwatchAsItsBackground) {
  QWidget fillPanel;
  fillPanel.setGeometry(174, 10, 29, 27);
  const auto pixels = [&] {
    // The swatch is kept as the texture of the palette's Window brush, so it is read back from
    // there without showing the widget.
    return platform::BitmapFromQImage(fillPanel.palette().brush(QPalette::Window).textureImage());
  };
  ShowFillSwatch(dir.state, fillPanel, 1);
  EXPECT_TRUE(fillPanel.autoFillBackground());
  EXPECT_EQ(pixels(), gdi::Bitmap(29, 27, kPrimary));

  // A value without a swatch, or a pattern that fails, leaves it as it was.
  ShowFillSwatch(dir.state, fillPanel, 77);
  // Fill 8 needs pa00.kdt, which this folder lacks, so the call throws and the solid swatch must
  // survive.
  EXPECT_THROW(ShowFillSwatch(dir.state, fillPanel, 8), platform::Error);
  EXPECT_EQ(pixels(), gdi::Bitmap(29, 27, kPrimary));

  // A texture smaller than the swatch paints over the earlier swatch.
  dir.state.TextureBitmap = gdi::Bitmap(5, 5, kSecondary);
  ShowFillSwatch(dir.state, fillPanel, 40);
  const gdi::Bitmap after = pixels();
  // Pixel (4, 4) is the texture's last one; (5, 4) lies just beyond it and still shows the solid
  // fill.
  EXPECT_EQ(after.at(4, 4), kSecondary);
  EXPECT_EQ(after.at(5, 4), kPrimary);
}

}  // namespace
}  // namespace vellix
