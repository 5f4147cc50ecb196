/*
 * Presses the lighten and darken buttons and checks what they change: the two drawing colours, or
 * the texture when the texture fill is chosen. Each press goes through a view made of two swatches
 * and a callback that records the fill style it is given. The canvas itself stays as it was, but a
 * press ends a marquee and moves the undo step. The button pictures are checked at the end.
 */
#include "editing/shade_buttons.h"

#include <gtest/gtest.h>

#include <vector>

#include "canvas/color_swatch.h"
#include "editing/area_edits.h"
#include "editing/shade_rules.h"
#include "edit_fixture.h"

namespace vellix::testing_support {
namespace {

class ShadeButtonTest : public EditFixture {
 protected:
  ColorSwatch shape1{0xFF0000};
  ColorSwatch shape2{gdi::kWhite};
  std::vector<int> swatchFills;
  // Declared last because members are built in order and the view is given both swatches.
  ShadeButtonView view{shape1, shape2, [this](int fill) { swatchFills.push_back(fill); }};
};

TEST_F(ShadeButtonTest, TheButtonsTakeTheColoursToTheEndsOfTheirRange) {
  state.PrimaryColor = gdi::Rgb(250, 100, 0);
  state.SecondaryColor = gdi::Rgb(5, 100, 255);
  LightenButtonCommand(state, view);
  // Each channel rises by 10 and stops at 255: 250 becomes 255, 100 becomes 110 and 0 becomes 10.
  EXPECT_EQ(state.PrimaryColor, gdi::Rgb(255, 110, 10));
  EXPECT_EQ(state.SecondaryColor, gdi::Rgb(15, 110, 255));
  EXPECT_EQ(shape1.brushColor(), state.PrimaryColor);
  EXPECT_EQ(shape2.brushColor(), state.SecondaryColor);

  state.PrimaryColor = gdi::Rgb(5, 100, 255);
  DarkenButtonCommand(state, view);
  EXPECT_EQ(state.PrimaryColor, gdi::Rgb(0, 90, 245));
  // Only the primary colour was set anew, so this one is darkened from the lightened (15, 110,
  // 255).
  EXPECT_EQ(state.SecondaryColor, gdi::Rgb(5, 100, 245));
  EXPECT_EQ(shape1.brushColor(), state.PrimaryColor);
  EXPECT_EQ(swatchFills, (std::vector<int>{1, 1}));
  EXPECT_EQ(pixels(), original);  // the canvas is never touched
}

TEST_F(ShadeButtonTest, WithTheTextureFillTheTextureChangesAndTheColoursStay) {
  state.FillStyle = 40;
  state.TextureBitmap.reset(4, 3, gdi::Rgb(250, 100, 0));
  state.TextureBitmap.set(1, 1, gdi::Rgb(5, 100, 255));
  LightenButtonCommand(state, view);
  EXPECT_EQ(state.PrimaryColor, 0xFF0000u);
  EXPECT_EQ(state.SecondaryColor, gdi::kWhite);
  EXPECT_EQ(state.TextureBitmap.at(0, 0), gdi::Rgb(255, 110, 10));
  EXPECT_EQ(state.TextureBitmap.at(1, 1), gdi::Rgb(15, 110, 255));
  DarkenButtonCommand(state, view);
  // Blue was already at 255 and could not rise, so lightening and then darkening ends at 245, not
  // at the starting value.
  EXPECT_EQ(state.TextureBitmap.at(1, 1), gdi::Rgb(5, 100, 245));
  EXPECT_EQ(swatchFills, (std::vector<int>{40, 40}));
}

TEST_F(ShadeButtonTest, AButtonTakesEditsInsideTheMarqueeIntoTheSnapshot) {
  MarkArea(20, 10, 30, 15);
  LightenAreaCommand(state);
  const gdi::Color lightened = ApplyShadeRule(ShadeRule::LightenArea, original.at(25, 12));
  DarkenButtonCommand(state, view);
  EXPECT_FALSE(state.MarqueeShown);
  EXPECT_EQ(pixels().at(25, 12), lightened);
  EXPECT_EQ(pixels().at(19, 9), original.at(19, 9));  // the marquee is gone
  // The press saved the canvas with the lightened area in it, so undo returns to that and not to
  // the original.
  UndoCommand(state);
  EXPECT_EQ(pixels().at(25, 12), lightened);
}

TEST(ShadeGlyphs, TwoDifferentPicturesOfTheButtonSize) {
  const gdi::Bitmap lighten = LightenGlyph(), darken = DarkenGlyph();
  for (const gdi::Bitmap* g : {&lighten, &darken}) {
    EXPECT_EQ(g->width(), 15);
    EXPECT_EQ(g->height(), 19);
    int drawn = 0;
    // Counts the pixels that are not background, out of 15 x 19 = 285, to catch a blank or nearly
    // blank glyph.
    for (gdi::Color p : g->pixels()) drawn += p != kGlyphBackground;
    EXPECT_GT(drawn, 30);
  }
  EXPECT_NE(lighten, darken);
  EXPECT_EQ(LightenIcon().actualSize(QSize(15, 19)), QSize(15, 19));
}

}  // namespace
}  // namespace vellix::testing_support
