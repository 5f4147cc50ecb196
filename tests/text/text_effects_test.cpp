/*
 * Checks the text effects by their pixels. FitTextToWidth finds a font height for the width of a
 * box, and the shadow, extruded and exploding effects draw TextBuffer at that height, while
 * rotated and vertical text are placed around a click. The tests work out the same height and
 * offsets themselves, draw the expected copies with Reference and compare them with the canvas,
 * either pixel by pixel or by the bounds of the ink.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "editor/canvas_surface.h"
#include "platform/gdi/font_engine.h"
#include "tests/text/text_fixture.h"
#include "text/text_effects.h"
#include "text/text_font.h"

namespace vellix {
namespace {

using text_test::InkBounds;
using text_test::SamePixels;

class TextEffects : public text_test::TextFixture {
 protected:
  void SetUp() override {
    // The base set-up runs first so that the text is put into a prepared state.
    TextFixture::SetUp();
    state().TextBuffer = "Label";
  }
  // TextBuffer drawn plainly with TextFont at the given height and alignment.
  gdi::Bitmap Reference(int height, unsigned align, gdi::Point at, gdi::Color colour) {
    // The size has to match the canvas, since the tests compare the two pixel by pixel and by the
    // same index.
    gdi::Bitmap picture(300, 200);
    gdi::DeviceContext dc(picture);
    dc.SelectFont(TextFont(state(), height));
    dc.SetTextAlign(align);
    dc.SetBkMode(gdi::BkMode::Transparent);
    dc.SetTextColor(colour);
    dc.TextOut(at.x, at.y, state().TextBuffer);
    return picture;
  }
};

TEST_F(TextEffects, FitFindsTheSizeWhoseWidthMatchesOnTheFirstProbe) {
  const int h77 = PointsToPixels(77);
  EXPECT_EQ(FitTextToWidth(state(), MeasureTextWidth(state(), h77), 3), h77);
  // The fit ignores the style buttons.
  text().BoldDown = true;
  EXPECT_EQ(FitTextToWidth(state(), MeasureTextWidth(state(), h77), 2), h77);
}

TEST_F(TextEffects, FitEndsAtTheProbeBounds) {
  // The results are what halving the range from 2 to 152 points gives, starting at 77. Downwards
  // the probes are 39, 20, 11, 6 and 4, where a stop of 3 ends, and then 3 for a stop of 2.
  // Upwards they are 114, 133, 142, 147, 149 and 150, then 151.
  const struct { int width, stop, points; } cases[] = {
      {1, 3, 4}, {1, 2, 3}, {100000, 3, 150}, {100000, 2, 151}};
  for (const auto& c : cases)
    EXPECT_EQ(FitTextToWidth(state(), c.width, c.stop), PointsToPixels(c.points))
        << c.width << " stop " << c.stop;
}

TEST_F(TextEffects, FitGivesTheLastProbeWithinAFewPointsOfTheWidth) {
  for (int W : {40, 120, 250}) {
    const int h = FitTextToWidth(state(), W, 3);
    // The fit need not be exact, but the wanted width must lie between those of sizes 4 points
    // smaller and 4 points larger.
    EXPECT_LT(MeasureTextWidth(state(), h - PointsToPixels(4)), W) << W;
    EXPECT_GT(MeasureTextWidth(state(), h + PointsToPixels(4)), W) << W;
  }
}

TEST_F(TextEffects, BoxHeightDoesNotChangeTheSize) {
  DrawShadowText(state(), 10, 10, 150, 190, 6);  // tall and narrow
  const gdi::Bitmap tall = canvas();
  state().CanvasWindow.clearToWhite();
  // Both boxes are 140 pixels wide with their upper left corner at (10, 10), so equal pixels show
  // that neither the height nor the order of the corners counts.
  DrawShadowText(state(), 150, 10, 10, 40, 6);  // flat and wide, corners swapped
  EXPECT_TRUE(SamePixels(canvas(), tall));
}

TEST_F(TextEffects, ShadowLiesOffsetByATenthOfTheHeight) {
  // A white face on white leaves only the black shadow to see.
  state().PrimaryColor = gdi::kWhite;
  state().SecondaryColor = gdi::kBlack;
  const int h = FitTextToWidth(state(), 140, 3);
  const int d = h / 10;
  // With an offset of 0 all six directions would look alike and the cases would prove nothing.
  ASSERT_GT(d, 0);
  // Directions 2 to 4 throw the shadow upwards and 5 to 7 downwards, each time to the left,
  // straight and to the right.
  const struct { int dir, dx, dy; } cases[] = {
      {2, -d, -d}, {3, 0, -d}, {4, d, -d}, {5, -d, d}, {6, 0, d}, {7, d, d}};
  for (const auto& c : cases) {
    state().CanvasWindow.clearToWhite();
    DrawShadowText(state(), 40, 50, 180, 60, c.dir);
    // The shadow, then the white face over it.
    gdi::Bitmap expected =
        Reference(-h, gdi::kTaLeft | gdi::kTaTop, {40 + c.dx, 50 + c.dy}, gdi::kBlack);
    gdi::DeviceContext dc(expected);
    dc.SelectFont(TextFont(state(), -h));
    // An opaque background would paint a box behind the white letters and wipe out more of the
    // shadow than the letters cover.
    dc.SetBkMode(gdi::BkMode::Transparent);
    dc.SetTextColor(gdi::kWhite);
    dc.TextOut(40, 50, state().TextBuffer);
    EXPECT_TRUE(SamePixels(canvas(), expected)) << "dir " << c.dir;
  }
}

TEST_F(TextEffects, ExtrusionTrailsFromTheFaceAtItsTablePlace) {
  state().PrimaryColor = gdi::kBlack;
  state().SecondaryColor = gdi::Rgb(255, 0, 0);
  const int h = FitTextToWidth(state(), 140, 3);
  const int m = h / 3 + 1;
  // Where the face goes and where layer 0 (the far end) goes, from (L, T).
  const struct { int dir; gdi::Point face, far; } cases[] = {
      {2, {m, m}, {0, 0}}, {3, {0, m}, {0, 0}}, {4, {-m, m}, {0, 0}},
      {5, {m, 0}, {0, m}}, {6, {0, 0}, {0, m}}, {7, {0, 0}, {m, m}}};
  const unsigned align = gdi::kTaLeft | gdi::kTaTop;
  for (const auto& c : cases) {
    state().CanvasWindow.clearToWhite();
    DrawExtrudedText(state(), 40, 50, 180, 60, c.dir);
    const gdi::Bitmap face = Reference(-h, align, {40 + c.face.x, 50 + c.face.y}, gdi::kBlack);
    const gdi::Bitmap far = Reference(-h, align, {40 + c.far.x, 50 + c.far.y}, gdi::kBlack);
    // The layers in between lie on the line from one end to the other, so the two ends alone fix
    // the bounds.
    EXPECT_EQ(InkBounds(canvas()), InkBounds(face).united(InkBounds(far))) << c.dir;
    // The face is drawn last: where it is solid the canvas shows PrimaryColor.
    int covered = 0, solid = 0;
    // Only pixels that are fully black in the reference are counted, because softened edge pixels
    // mix with the layers beneath.
    for (std::size_t i = 0; i < face.pixels().size(); ++i)
      if (face.pixels()[i] == gdi::kBlack) {
        ++solid;
        covered += canvas().pixels()[i] == gdi::kBlack;
      }
    EXPECT_EQ(covered, solid) << c.dir;
    // The far end is in SecondaryColor.
    bool red = false;
    for (gdi::Color px : canvas().pixels()) red |= px == state().SecondaryColor;
    EXPECT_TRUE(red) << c.dir;
  }
}

TEST_F(TextEffects, RampStepsEachChannelSeparately) {
  const gdi::Color s = gdi::Rgb(200, 0, 100), p = gdi::Rgb(0, 255, 100);
  EXPECT_EQ(RampColor(s, p, 0, 4), s);
  // Each channel moves by its difference divided by the steps, cut to an integer: red by -200 / 4
  // = -50 to 150, green by 255 / 4 = 63, and blue not at all.
  EXPECT_EQ(RampColor(s, p, 1, 4), gdi::Rgb(150, 63, 100));
  EXPECT_EQ(RampColor(s, p, 4, 4), gdi::Rgb(0, 252, 100));  // integer steps stop short
  EXPECT_EQ(RampColor(s, p, 3, 0), s);                      // no steps: no division
}

TEST_F(TextEffects, OneColourExtrusionUsesOnlyThatColour) {
  state().PrimaryColor = state().SecondaryColor = gdi::Rgb(0, 0, 255);
  DrawExtrudedText(state(), 20, 20, 200, 40, 7);
  DrawExplodingText(state(), 20, 120, 200, 190);
  // Edges blended with white keep red equal to green and blue at 255, so they pass as well as
  // solid pixels; a tint from any other colour fails.
  for (gdi::Color c : canvas().pixels())
    ASSERT_TRUE(gdi::RedOf(c) == gdi::GreenOf(c) && (c == gdi::kWhite || gdi::BlueOf(c) == 255))
        << std::hex << c;
}

TEST_F(TextEffects, ExplodingStandsOnTheBottomEdgeCentred) {
  state().ExplodeDirection = 2;  // down: the final text stands n pixels below
  // For this box n is 160 / 8 = 20, which puts the last copy's baseline at 100 + 20 = 120 and its
  // centre at x = 20 + 80 = 100.
  const int W = 160, n = W / 8, h = FitTextToWidth(state(), W, 2);
  DrawExplodingText(state(), 20, 30, 20 + W, 100);
  // The final copy is on top, in PrimaryColor, centred on the box.
  const gdi::Bitmap last =
      Reference(h, gdi::kTaCenter | gdi::kTaBaseline, {20 + W / 2, 100 + n}, gdi::kBlack);
  const gdi::Rect face = InkBounds(last);
  EXPECT_NEAR((face.left + face.right) / 2, 100, 2);
  int solid = 0;
  for (int y = face.top; y < face.bottom; ++y)
    for (int x = face.left; x < face.right; ++x)
      if (last.at(x, y) == gdi::kBlack) solid += canvas().at(x, y) == state().PrimaryColor ? 1 : -1;
  // A match adds one and a miss takes one away, so a positive sum means that more than half of the
  // solid pixels are in PrimaryColor.
  EXPECT_GT(solid, 0);
}

TEST_F(TextEffects, ExplodingOverANarrowBoxDrawsTheFinalTextAlone) {
  state().SecondaryColor = gdi::Rgb(255, 0, 0);
  // 7 / 8 is 0 in integers, so the text is not shifted: it stands on the bottom edge at 100,
  // centred on 50 + 7 / 2 = 53. Any stray step would show in red.
  DrawExplodingText(state(), 50, 60, 57, 100);  // 7 pixels: no steps
  const int h = FitTextToWidth(state(), 7, 2);
  EXPECT_TRUE(SamePixels(
      canvas(), Reference(h, gdi::kTaCenter | gdi::kTaBaseline, {53, 100}, state().PrimaryColor)));
}

TEST_F(TextEffects, RotatedAtZeroIsCentredOnTheClick) {
  // H has no part below the baseline, so the bottom of the ink is the baseline itself.
  state().TextBuffer = "HHHH";
  state().RotationAngle = 0;
  DrawRotatedText(state(), 150, 100);
  const gdi::Rect ink = InkBounds(canvas());
  EXPECT_NEAR(ink.left + ink.right, 300, 2);
  EXPECT_EQ(ink.bottom, 100);  // on the baseline through the click
  // At 90 degrees it reads upwards: a tall column to the left of the click.
  state().CanvasWindow.clearToWhite();
  state().RotationAngle = 90;
  DrawRotatedText(state(), 150, 100);
  const gdi::Rect up = InkBounds(canvas());
  EXPECT_EQ(up.height(), ink.width());
  // Turned by 90 degrees, the baseline is the vertical line x = 150 and the letters rise to its
  // left.
  EXPECT_LE(up.right, 150);
  EXPECT_NEAR(up.top + up.bottom, 200, 2);
}

TEST_F(TextEffects, VerticalTextIsAColumnCentredOnTheClick) {
  state().TextBuffer = "HIH";
  DrawVerticalText(state(), 150, 100);
  const gdi::Rect ink = InkBounds(canvas());
  EXPECT_NEAR(ink.left + ink.right, 300, 2);
  EXPECT_GT(ink.height(), 2 * PointsToPixels(14));
  EXPECT_LT(ink.width(), PointsToPixels(14));
  const int step = gdi::GetTextMetrics(SizedTextFont(state())).height;
  // This is the first baseline: half the column above the click, then one line down. With a step
  // of 20 it is 100 - 30 + 20 = 90, and the third letter stands on 90 + 40 = 130.
  const int y0 = 100 - (3 * step) / 2 + step;
  EXPECT_EQ(ink.bottom, y0 + 2 * step);  // last baseline
}

TEST_F(TextEffects, AnEmptyTextDrawsNothing) {
  state().TextBuffer.clear();
  const std::function<void()> effects[] = {
      [this] { DrawShadowText(state(), 10, 10, 200, 50, 2); },
      [this] { DrawExtrudedText(state(), 10, 10, 200, 50, 2); },
      [this] { DrawExplodingText(state(), 10, 10, 200, 50); },
      [this] { DrawRotatedText(state(), 100, 100); },
      [this] { DrawVerticalText(state(), 100, 100); }};
  // The picture is taken once and compared after each effect, so a mark left by any of them is
  // caught at that effect.
  const gdi::Bitmap before = canvas();
  for (const auto& effect : effects) {
    effect();
    EXPECT_TRUE(SamePixels(canvas(), before));
  }
}

}  // namespace
}  // namespace vellix
