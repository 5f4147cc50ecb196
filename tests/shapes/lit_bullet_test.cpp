/*
 * Checks a bullet built from ten nested rings: first the boxes and colours on their own, then the
 * painted result. The plain tests call the two ring functions directly, while the fixture tests
 * paint on a canvas and compare pixels or whole bitmaps. The renderers take their anchor and last
 * point from the gesture in the shared editor state, so a test that calls one without Drag sets
 * both points first.
 */
#include "shapes/lit_bullet.h"

#include <gtest/gtest.h>

#include "tests/shapes/render_test_support.h"

namespace vellix {
namespace {

using testing_support::CanvasFixture;
using testing_support::Drag;

TEST(LitBullet, RingNineOfTheUpLeftBulletSitsUpAndLeft) {
  const std::array<gdi::Rect, 10> rings = BulletRingBoxes(100, 100, 50, 50, 2);
  EXPECT_EQ(rings[0], (gdi::Rect{50, 50, 150, 150}));
  // Left and top move in by 9 x 50 / 14 = 32, right and bottom by 9 x 50 / 8 = 56, which gives 50
  // + 32 = 82 and 150 - 56 = 94.
  EXPECT_EQ(rings[9], (gdi::Rect{82, 82, 94, 94}));
}

TEST(LitBullet, EdgeStepsRoundHalvesToEven) {
  // hw = 7 with the 1/14 factor of the lit left edge: steps of exactly 0.5.
  const std::array<gdi::Rect, 10> rings = BulletRingBoxes(50, 50, 7, 7, 2);
  // Ring 1 at 0.5 goes to 0 but ring 3 at 1.5 goes to 2; rounding halves up would already give 1
  // for ring 1.
  const int expected[10] = {0, 0, 1, 2, 2, 2, 3, 4, 4, 4};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(rings[i].left - 43, expected[i]) << i;
}

TEST(LitBullet, ShrinkFactorsFollowTheLightDirection) {
  struct Case {
    int direction;
    int left, top, right, bottom;  // insets of ring 9 for hw = hh = 56
  };
  // 9 x 56 / 14 = 36, 9 x 56 / 8 = 63, 9 x 56 / 11 = 45.8 -> 46.
  const Case cases[] = {
      {2, 36, 36, 63, 63}, {3, 46, 36, 46, 63}, {4, 63, 36, 36, 63}, {5, 36, 63, 63, 36},
      {6, 46, 63, 46, 36}, {7, 63, 63, 36, 36}, {8, 63, 46, 36, 46}, {9, 36, 46, 63, 46},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    // The outer box runs from 100 - 56 = 44 to 100 + 56 = 156, so each inset is measured from its
    // own edge.
    const gdi::Rect ring = BulletRingBoxes(100, 100, 56, 56, c.direction)[9];
    EXPECT_EQ(ring.left - 44, c.left);
    EXPECT_EQ(ring.top - 44, c.top);
    EXPECT_EQ(156 - ring.right, c.right);
    EXPECT_EQ(156 - ring.bottom, c.bottom);
  }
}

TEST(LitBullet, RingColoursRiseByTenAndCapAt255) {
  const std::array<gdi::Color, 10> blue = BulletRingColors(0xFF0000);
  EXPECT_EQ(blue[0], 0xFF0000u);
  EXPECT_EQ(blue[1], 0xFF0A0Au);
  // Nine steps of 10 add 90 (0x5A) to green and red, while blue, in the high byte, is already at
  // 255.
  EXPECT_EQ(blue[9], 0xFF5A5Au);
  for (const gdi::Color c : BulletRingColors(gdi::kWhite)) EXPECT_EQ(c, gdi::kWhite);
}

class LitBulletDrawTest : public CanvasFixture {};

TEST_F(LitBulletDrawTest, RoundBulletDropsTheOddPixel) {
  // Half of 101 is 50 in integers, so the bullet spans 0 to 100 and the last column and row stay
  // unpainted.
  Drag(state, DrawRoundBullet, {0, 0}, {{60, 60}, {101, 101}}, {101, 101});
  // This must be a copy: canvas() returns a reference to the pixels that are cleared next.
  const gdi::Bitmap dragged = canvas();
  state.CanvasWindow.clearToWhite();
  DrawLitBullet(state, 50, 50, 50, 50, BulletKind::Ellipse, 2, 0xFF0000);
  EXPECT_TRUE(canvas() == dragged);
}

TEST_F(LitBulletDrawTest, EveryKindPutsTheLightestRingTowardsTheLight) {
  const std::array<gdi::Color, 10> colours = BulletRingColors(0xFF0000);
  for (const auto kind : {BulletKind::Ellipse, BulletKind::Rectangle, BulletKind::RoundedRectangle}) {
    SCOPED_TRACE(static_cast<int>(kind));
    state.CanvasWindow.clearToWhite();
    DrawLitBullet(state, 60, 60, 50, 50, kind, 2, 0xFF0000);
    EXPECT_EQ(pixel(48, 48), colours[9]);  // inside ring 9 (42..54)
    EXPECT_EQ(pixel(57, 48), colours[8]);  // right of it, in ring 8 (39..60)
  }
}

TEST_F(LitBulletDrawTest, BackwardDragGivesTheSameBullet) {
  Drag(state, DrawSquareBullet, {10, 10}, {{90, 70}}, {90, 70});
  const gdi::Bitmap forward = canvas();
  state.CanvasWindow.clearToWhite();
  Drag(state, DrawSquareBullet, {90, 70}, {{10, 10}}, {10, 10});
  EXPECT_TRUE(canvas() == forward);
}

TEST_F(LitBulletDrawTest, PreviewOutlinesFollowEachKindsShape) {
  paintBackdrop();
  const gdi::Bitmap before = canvas();
  for (auto render : {DrawRoundBullet, DrawSquareBullet, DrawRoundedBullet}) {
    // Equal start and last points stand for a press, when no outline is on the canvas yet to be
    // erased.
    gesture.DragStart = gesture.DragLast = {10, 10};
    render(state, 80, 60, ShapeStage::Preview);
    EXPECT_NE(pixel(45, 10), before.at(45, 10));  // top edge inverted
    gesture.DragLast = {80, 60};
    render(state, 10, 10, ShapeStage::Preview);
    EXPECT_TRUE(canvas() == before);
  }
  gesture.DragStart = gesture.DragLast = {10, 10};
  DrawRoundedBullet(state, 80, 60, ShapeStage::Preview);
  EXPECT_EQ(pixel(11, 11), before.at(11, 11));  // corners of min(35, 25) are rounded
}

}  // namespace
}  // namespace vellix
