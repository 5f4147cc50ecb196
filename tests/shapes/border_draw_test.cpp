/*
 * Drags the border renderers over a test canvas and reads pixels back to find where the frame left
 * ink. A test sets the border fields in the state, calls Drag with a start, the points passed on
 * the way and an end, and then samples a row or column across one side. Positions are insets
 * counted inwards from the edge of the box, so the same list of numbers describes the top and the
 * left side.
 */
#include "shapes/border_draw.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/message_script.h"
#include "shapes/line3d.h"
#include "tests/shapes/render_test_support.h"

namespace vellix {
namespace {

using testing_support::CanvasFixture;
using testing_support::Drag;

// The low byte of a colour is red and the third is blue.
constexpr gdi::Color kBlue = 0xFF0000;

class BorderDrawTest : public CanvasFixture {
 protected:
  // The insets (from `top` down column x) at which the canvas has colour c.
  std::vector<int> insetsDown(int x, int top, int depth, gdi::Color c) {
    std::vector<int> insets;
    for (int i = 0; i < depth; ++i)
      if (pixel(x, top + i) == c) insets.push_back(i);
    return insets;
  }
  platform::ScriptedMessages messages;
};

TEST_F(BorderDrawTest, StartSettingsDrawSixOuterAndTwoInnerLines) {
  // The six outer lines take insets 0 to 5, and after a gap of five pixels the two inner lines
  // take 11 and 12.
  const std::vector<int> expected{0, 1, 2, 3, 4, 5, 11, 12};
  // The drag first passes through a smaller box whose right and bottom edges run close to column
  // 60 and row 35. Ink left over from it would show up in the insets read there.
  Drag(state, DrawRectangleBorder, {10, 10}, {{60, 40}, {110, 60}}, {110, 60});
  EXPECT_EQ(insetsDown(60, 10, 25, kBlue), expected);
  std::vector<int> fromLeft;
  for (int i = 0; i < 25; ++i)
    if (pixel(10 + i, 35) == kBlue) fromLeft.push_back(i);
  EXPECT_EQ(fromLeft, expected);
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(BorderDrawTest, EveryShapeGivesTheSameFrameDraggedBackwards) {
  for (auto render : {DrawEllipseBorder, DrawRectangleBorder, DrawRoundRectBorder}) {
    state.CanvasWindow.clearToWhite();
    Drag(state, render, {10, 10}, {{120, 90}}, {120, 90});
    const gdi::Bitmap forward = canvas();
    state.CanvasWindow.clearToWhite();
    Drag(state, render, {120, 90}, {{10, 10}}, {10, 10});
    EXPECT_TRUE(canvas() == forward);
    EXPECT_EQ(pixel(65, 10 + 12), kBlue);  // inner group at inset 12
  }
}

// At 20 high the middle is at inset 10, so inner lines at 11 and 12 would lie beyond it and cross
// those of the opposite side.
TEST_F(BorderDrawTest, ABoxTwentyHighDrawsTheOuterGroupOnly) {
  Drag(state, DrawRectangleBorder, {10, 10}, {{110, 30}}, {110, 30});
  EXPECT_EQ(insetsDown(60, 10, 11, kBlue), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(BorderDrawTest, DottedOuterLines) {
  state.OuterLineStyle = 3;
  state.OuterLineCount = 1;
  Drag(state, DrawRectangleBorder, {10, 10}, {{110, 60}}, {110, 60});
  int inked = 0;
  for (int x = 20; x < 100; ++x) inked += pixel(x, 10) == kBlue;
  // Of the 80 pixels sampled, every other one makes 40. The bounds leave room on both sides of
  // that.
  EXPECT_GT(inked, 30);
  EXPECT_LT(inked, 50);  // every other pixel
}

TEST_F(BorderDrawTest, BevelWidthCheck) {
  struct Case {
    int kind;
    int width;
    int height;
    bool drawn;
  };
  const Case cases[] = {{2, 59, 80, false}, {2, 60, 80, true}, {3, 39, 80, false},
                        {3, 40, 80, true},  {2, 200, 10, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + ": " + std::to_string(c.width));
    paintBackdrop();
    const gdi::Bitmap before = canvas();
    messages.clear();
    state.BorderKind = c.kind;
    const gdi::Point end{5 + c.width, 5 + c.height};
    // The point passed on the way makes a box 35 wide, too narrow for either bevel. Cases that end
    // wide enough still expect no message, so the check applies to the final box. The last case
    // shows that height is not checked.
    Drag(state, DrawRectangleBorder, {5, 5}, {{40, 40}, end}, end);
    EXPECT_EQ(canvas() != before, c.drawn);
    if (c.drawn) {
      EXPECT_TRUE(messages.shown().empty());
    } else {
      ASSERT_EQ(messages.shown().size(), 1u);
      EXPECT_EQ(messages.last().text, "The bounding box needs to be bigger");
      EXPECT_EQ(messages.last().kind, platform::MessageKind::Information);
      EXPECT_EQ(messages.last().buttons, platform::MessageButtons::Ok);
    }
  }
}

// Each two-pixel bevel ring covers its inset and the row outside it, where
// the next ring inwards paints over it: row 10 + i shows ring i + 1.
TEST_F(BorderDrawTest, WideBevelIsARidgeLightestInTheMiddle) {
  state.BorderKind = 2;
  state.BevelLinesOff = true;
  Drag(state, DrawRectangleBorder, {10, 10}, {{150, 110}}, {150, 110});
  const std::array<gdi::Color, 10> ramp = ShadeRamp(kBlue);
  const int ringPen[20] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(pixel(80, 9), ramp[9]);
  // Row 10 shows ring 1 in ramp[8], since that ring painted over ring 0. Row 29 keeps ring 19's
  // own colour because no ring follows it.
  for (int i = 0; i < 19; ++i) EXPECT_EQ(pixel(80, 10 + i), ramp[ringPen[i + 1]]) << i;
  EXPECT_EQ(pixel(80, 10 + 19), ramp[9]);
  for (int i = 20; i < 30; ++i) EXPECT_EQ(pixel(80, 10 + i), gdi::kWhite);  // no inner lines
}

TEST_F(BorderDrawTest, NarrowBevelWithInnerLines) {
  state.BorderKind = 3;
  Drag(state, DrawRectangleBorder, {10, 10}, {{150, 110}}, {150, 110});
  const std::array<gdi::Color, 10> ramp = ShadeRamp(kBlue);
  // Half as many rings as the wide bevel, so the shades go in steps of two.
  const int ringPen[10] = {9, 7, 5, 3, 1, 1, 3, 5, 7, 9};
  EXPECT_EQ(pixel(80, 9), ramp[9]);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(pixel(80, 10 + i), ramp[ringPen[i + 1]]) << i;
  EXPECT_EQ(insetsDown(80, 10 + 10, 10, kBlue), (std::vector<int>{5, 6}));  // insets 15, 16
}

TEST(BevelRamp, WhiteRunsDownToGrey165) {
  const std::array<gdi::Color, 10> ramp = ShadeRamp(gdi::kWhite);
  EXPECT_EQ(ramp[0], gdi::kWhite);
  EXPECT_EQ(ramp[1], gdi::Rgb(245, 245, 245));
  // Nine steps of 10 below 255.
  EXPECT_EQ(ramp[9], gdi::Rgb(165, 165, 165));
}

}  // namespace
}  // namespace vellix
