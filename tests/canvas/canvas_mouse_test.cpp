#include <gtest/gtest.h>

#include "canvas/canvas_mouse.h"
#include "canvas/marquee.h"
#include "canvas/position_text.h"
#include "editor/tool_ids.h"
#include "canvas_fixture.h"

namespace vellix {
namespace {

using testing_support::CanvasFixture;

class CanvasMouseTest : public CanvasFixture {};

TEST_F(CanvasMouseTest, PressAndReleaseAtOnePointDrawNothing) {
  PaintPattern();
  const gdi::Bitmap before = pixels();
  for (const int tool :
       {tool::kScissors, tool::kEllipse, tool::kRectangle, tool::kPlainLine, tool::kEllipseBorder,
        tool::kRoundBullet, tool::kShadowText, tool::kNone}) {
    state.CurrentTool = tool;
    Press(30, 20);
    Release(30, 20);
    EXPECT_EQ(pixels(), before) << "tool " << tool;
    EXPECT_FALSE(state.MarqueeShown) << "tool " << tool;
    EXPECT_FALSE(canvas.ButtonDown);
  }
}

// Drags between the same two corners, from each corner to its opposite.
TEST_F(CanvasMouseTest, ScissorsDragsInAllFourDirectionsGiveOneNormalisedSelection) {
  PaintPattern();
  const gdi::Bitmap plain = pixels();
  state.CurrentTool = tool::kScissors;
  const struct {
    gdi::Point from, to;
  } drags[] = {
      {{20, 15}, {60, 50}}, {{60, 50}, {20, 15}}, {{60, 15}, {20, 50}}, {{20, 50}, {60, 15}}};

  std::optional<gdi::Bitmap> marked;
  for (const auto& d : drags) {
    Drag(d.from, {{40, 30}, {70, 70}, {d.to.x + 3, d.to.y - 2}}, d.to);
    EXPECT_EQ(canvas.SelectionRect, (SelectionBounds{20, 15, 60, 50}));
    EXPECT_TRUE(state.MarqueeShown);
    // The band is gone and the same marquee shows whatever the direction.
    if (!marked) marked = pixels();
    EXPECT_EQ(pixels(), *marked);
    EXPECT_EQ(SnapshotClient(), plain);
    // The next press takes the marquee away again.
    Press(90, 70);
    EXPECT_FALSE(state.MarqueeShown);
    Release(90, 70);
    EXPECT_EQ(pixels(), plain);
  }
  EXPECT_NE(*marked, plain);
}

TEST_F(CanvasMouseTest, ScissorsSelectionIsClampedAtTheRightAndBottomEdgesOnly) {
  state.CurrentTool = tool::kScissors;
  // The panel is 102 x 82 with its border.
  Drag({50, 40}, {{120, 90}}, {150, 120});
  EXPECT_EQ(canvas.SelectionRect, (SelectionBounds{50, 40, 101, 81}));

  DismissMarquee(state);
  Press(50, 40);
  Move(-30, -20);
  // Positions outside the canvas are passed on as they come.
  EXPECT_EQ(canvas.DragLast, (gdi::Point{-30, -20}));
  EXPECT_EQ(canvas.SelectionRect, (SelectionBounds{50, 40, -30, -20}));
  Release(-30, -20);
  EXPECT_EQ(canvas.SelectionRect, (SelectionBounds{-30, -20, 50, 40}));
}

TEST_F(CanvasMouseTest, ScissorsReleaseOnTheStartRowTakesTheSnapshotButMarksNothing) {
  PaintPattern();
  state.CurrentTool = tool::kScissors;
  pixels().set(3, 3, 0x123456);  // drawn after the last snapshot
  const gdi::Bitmap before = pixels();
  Drag({20, 20}, {{60, 40}}, {60, 20});
  EXPECT_FALSE(state.MarqueeShown);
  EXPECT_EQ(pixels(), before);
  EXPECT_EQ(SnapshotClient(), before);
}

TEST_F(CanvasMouseTest, ShapeDragShowsItsStartEndAndSizeInTheStatusBar) {
  state.CurrentTool = tool::kRectangle;
  Move(10, 20);
  EXPECT_EQ(status.back(), "10,20");
  Press(10, 20);
  Move(110, 70);
  EXPECT_EQ(status.back(), "10,20 to 110,70 : 100 x 50");
  Move(-5, 8);
  EXPECT_EQ(status.back(), "10,20 to -5,8 : 15 x 12");
  Release(-5, 8);
  Move(-5, 8);
  EXPECT_EQ(status.back(), "-5,8");

  state.CurrentTool = tool::kScissors;
  Press(10, 20);
  Move(110, 70);
  EXPECT_EQ(status.back(), "110,70");
  Release(110, 70);
}

TEST_F(CanvasMouseTest, OnlyMovesDuringAGestureMakeTheCanvasDirty) {
  state.CurrentTool = tool::kEllipse;  // drawn by no operation yet: the gesture still runs
  Move(5, 5);
  EXPECT_FALSE(state.CanvasDirty);
  Press(5, 5);
  EXPECT_EQ(canvas.DragStart, (gdi::Point{5, 5}));
  EXPECT_FALSE(state.CanvasDirty);
  Move(9, 7);
  EXPECT_EQ(canvas.DragLast, (gdi::Point{9, 7}));
  EXPECT_TRUE(state.CanvasDirty);
  Release(12, 12);
  // The release keeps DragLast: a final drawing finds its last preview there.
  EXPECT_EQ(canvas.DragLast, (gdi::Point{9, 7}));
}

TEST_F(CanvasMouseTest, DropperAndOpenTextPressesStartNoGesture) {
  PaintPattern();
  const gdi::Bitmap before = pixels();
  const gdi::Color primary = state.PrimaryColor;
  state.CurrentTool = tool::kDropper;
  Press(5, 6, Qt::RightButton);
  EXPECT_EQ(state.SecondaryColor, before.at(5, 6));
  EXPECT_EQ(state.PrimaryColor, primary);
  EXPECT_FALSE(canvas.ButtonDown);
  Move(8, 8);
  EXPECT_FALSE(state.CanvasDirty);
  Release(8, 8, Qt::RightButton);

  state.CurrentTool = tool::kScissors;
  state.TextPending = true;
  Press(20, 20);
  EXPECT_FALSE(state.TextPending);
  EXPECT_FALSE(canvas.ButtonDown);
  Move(50, 50);
  Release(50, 50);
  EXPECT_EQ(pixels(), before);
  EXPECT_FALSE(state.MarqueeShown);
}

// A second button pressed and released during a drag neither restarts nor
// ends it: the drag ends as a plain one would, with nothing left behind.
TEST_F(CanvasMouseTest, ASecondButtonDuringADragChangesNothing) {
  PaintPattern();
  state.CurrentTool = tool::kScissors;
  Drag({10, 10}, {{40, 40}}, {60, 60});
  const gdi::Bitmap plainDrag = pixels();
  DismissMarquee(state);

  Press(10, 10);
  Move(40, 40);
  Press(50, 50, Qt::RightButton);
  Move(45, 45);
  Release(45, 45, Qt::RightButton);
  Move(60, 60);
  Release(60, 60);
  EXPECT_EQ(canvas.SelectionRect, (SelectionBounds{10, 10, 60, 60}));
  EXPECT_EQ(pixels(), plainDrag);
}

TEST_F(CanvasMouseTest, APressWithEditsInsideTheMarqueeKeepsThem) {
  PaintPattern();
  state.CurrentTool = tool::kScissors;
  Drag({20, 20}, {}, {50, 40});
  // An in-place edit inside the marquee, as lighten makes.
  pixels().set(30, 30, 0xABCDEF);
  state.SelectionEdits = 1;
  gdi::Bitmap expected = SnapshotClient();
  expected.set(30, 30, 0xABCDEF);

  Press(70, 70);
  EXPECT_FALSE(state.MarqueeShown);
  EXPECT_EQ(state.SelectionEdits, 0);
  EXPECT_EQ(pixels(), expected);
  EXPECT_EQ(SnapshotClient(), expected);
}

TEST_F(CanvasMouseTest, APressOutsideTheCanvasAbandonsAFloatingImage) {
  state.TextPending = true;
  state.CurrentTool = tool::kFloatingImage;
  PressOutsideCanvas(ctx);
  EXPECT_FALSE(state.TextPending);
  EXPECT_EQ(state.CurrentTool, tool::kNone);
  // No tool: a later press on the canvas does nothing.
  PaintPattern();
  const gdi::Bitmap before = pixels();
  Drag({10, 10}, {{30, 30}}, {40, 40});
  EXPECT_EQ(pixels(), before);

  state.CurrentTool = tool::kScissors;
  PressOutsideCanvas(ctx);
  EXPECT_EQ(state.CurrentTool, tool::kScissors);
}

TEST(PositionText, ExtentToolsAreTheShapesAndLines) {
  for (const int t : {2, 3, 4, 31, 32, 33, 37, 38, 41, 44, 45, 46, 59})
    EXPECT_TRUE(ShowsDragExtent(t)) << t;
  for (const int t : {0, 1, 9, 10, 51, 57, 58, 69, 76, 77, 78, 79, 80, 82})
    EXPECT_FALSE(ShowsDragExtent(t)) << t;
}

}  // namespace
}  // namespace vellix
