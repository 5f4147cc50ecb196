/*
 * Checks the floating image, a picture that follows the pointer over the canvas until it is
 * dropped. PrepareFloat builds it and switches the tool, StartFloat shows it at the press,
 * MoveFloat carries it from the last position to the next, and DropFloat leaves it there and
 * brings back the earlier tool; AbandonFloat discards it instead. The fixture plays the canvas's
 * part by keeping DragStart and DragLast itself, since the moves depend on them. Results are
 * compared pixel by pixel with a copy of the canvas taken beforehand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "canvas/float_image.h"
#include "editor/canvas_snapshot.h"
#include "editor/tool_ids.h"
#include "tests/canvas/freehand_fixture.h"

namespace vellix {
namespace {

using freehand_testing::FreehandFixture;

constexpr gdi::Color kRed = 0x0000FF;
constexpr gdi::Color kGreen = 0x00FF00;
constexpr gdi::Color kBlue = 0xFF0000;

class FloatImageTest : public FreehandFixture {
 protected:
  // An opaque red picture of w x h.
  void PrepareRed(int w, int h) {
    // The tool that a drop has to bring back; PrepareFloat replaces it with the floating image
    // tool.
    state.CurrentTool = tool::kRectangle;
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(PrepareFloat(state, gdi::Bitmap(w, h, kRed)));
  }

  // The floating image's gesture as the canvas runs it.
  void Press(int x, int y) {
    // DragLast starts at the press point too, because the first move passes it on as the previous
    // position.
    state.Canvas.DragStart = state.Canvas.DragLast = {x, y};
    StartFloat(state, x, y);
  }
  void Move(int x, int y) {
    // The old position must be handed over before DragLast is overwritten, or the move would not
    // know where the picture was.
    MoveFloat(state, x, y, state.Canvas.DragLast.x, state.Canvas.DragLast.y);
    state.Canvas.DragLast = {x, y};
  }
  void Drag(gdi::Point from, const std::vector<gdi::Point>& via, gdi::Point to) {
    Press(from.x, from.y);
    for (const gdi::Point& p : via) Move(p.x, p.y);
    Move(to.x, to.y);
    DropFloat(state, to.x, to.y);
  }

  // Every pixel inside `box` is c, every other one as in `before`.
  void ExpectOnly(const gdi::Bitmap& before, const gdi::Rect& box, gdi::Color c) {
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        ASSERT_EQ(at(x, y), box.contains(x, y) ? c : before.at(x, y)) << x << "," << y;
  }
};

TEST_F(FloatImageTest, PreparingKeepsTheToolAndMakesTheTwoHalves) {
  state.CurrentTool = tool::kScissors;
  gdi::Bitmap colour(3, 2, kRed), mask(3, 2, gdi::kWhite);
  ASSERT_TRUE(PrepareFloat(state, colour, mask));
  EXPECT_EQ(state.FloatWidth, 3);
  EXPECT_EQ(state.FloatHeight, 2);
  // Colour and mask lie side by side in one bitmap of twice the width: columns 0 to 2 hold the
  // colour and 3 to 5 the mask, so (3, 0) is the mask's first pixel.
  ASSERT_EQ(state.FloatImage.width(), 6);
  ASSERT_EQ(state.FloatImage.height(), 2);
  EXPECT_EQ(state.FloatImage.at(2, 1), kRed);
  EXPECT_EQ(state.FloatImage.at(3, 0), gdi::kWhite);
  EXPECT_EQ(state.FloatScratch.width(), 3);
  EXPECT_EQ(state.FloatScratch.height(), 2);
  EXPECT_EQ(state.ToolBeforeFloat, tool::kScissors);
  EXPECT_EQ(state.CurrentTool, tool::kFloatingImage);
}

TEST_F(FloatImageTest, ASecondPictureBeforeTheDropKeepsTheToolFromBeforeTheFirst) {
  PrepareRed(4, 4);
  ASSERT_TRUE(PrepareFloat(state, gdi::Bitmap(2, 2, kGreen)));
  // The second PrepareFloat finds the floating image tool current; storing that would make the
  // drop return to it instead of the rectangle.
  EXPECT_EQ(state.ToolBeforeFloat, tool::kRectangle);
  EXPECT_EQ(state.FloatWidth, 2);
}

TEST_F(FloatImageTest, AnEmptyPictureChangesNothing) {
  state.CurrentTool = tool::kPencil;
  EXPECT_FALSE(PrepareFloat(state, gdi::Bitmap()));
  EXPECT_EQ(state.CurrentTool, tool::kPencil);
  EXPECT_TRUE(state.FloatImage.empty());
}

TEST_F(FloatImageTest, AnEvenWidthHasOneMoreColumnLeftOfThePointerAndAnOddOneIsCentred) {
  struct Case {
    int w, h;
    gdi::Rect box;
  };
  // The left edge is x - w / 2 and the top y - h / 2 in whole numbers. For 4 x 3 at (20, 20) that
  // gives 18 and 19, so the box ends before 22 and 22; for 5 x 3 the left edge is 18 again and the
  // right one 23.
  for (const Case c : {Case{4, 3, {18, 19, 22, 22}}, Case{5, 3, {18, 19, 23, 22}},
                       Case{1, 1, {20, 20, 21, 21}}, Case{6, 4, {17, 18, 23, 22}}}) {
    state.CanvasWindow.clearToWhite();
    state.Snapshot.save(state.CanvasWindow, state.Merge.Fields);
    const gdi::Bitmap before = pixels();
    PrepareRed(c.w, c.h);
    Press(20, 20);
    ExpectOnly(before, c.box, kRed);
  }
}

TEST_F(FloatImageTest, TheMaskLetsTheCanvasThroughWhereItIsWhite) {
  PaintPattern();
  const gdi::Bitmap before = pixels();
  // A pixel becomes (canvas AND mask) OR colour. White mask with black colour keeps the canvas;
  // black mask with green gives plain green.
  gdi::Bitmap colour(2, 1, gdi::kBlack), mask(2, 1, gdi::kBlack);
  colour.set(1, 0, kGreen);
  mask.set(0, 0, gdi::kWhite);
  PrepareFloat(state, colour, mask);
  Press(40, 30);  // the picture covers (39, 30) and (40, 30)
  EXPECT_EQ(at(39, 30), before.at(39, 30));
  EXPECT_EQ(at(40, 30), kGreen);
}

TEST_F(FloatImageTest, PixelsMissingFromASmallerMaskShowTheColour) {
  PaintPattern();
  const gdi::Bitmap before = pixels();
  // The mask covers only the picture's pixel (0, 0), which lands on (39, 29). The other three
  // count as black mask, so they show pure green.
  PrepareFloat(state, gdi::Bitmap(2, 2, kGreen), gdi::Bitmap(1, 1, gdi::kWhite));
  Press(40, 30);  // covers 39..40 x 29..30
  EXPECT_EQ(at(40, 30), kGreen);
  EXPECT_EQ(at(39, 29), before.at(39, 29) | kGreen);  // white mask: ORed onto the canvas
}

TEST_F(FloatImageTest, DraggingOverEarlierDrawingLeavesItIntactAndTheDropRestoresTheTool) {
  PaintPattern();
  const gdi::Bitmap before = pixels();
  PrepareRed(6, 5);
  // The step from (30, 20) to (31, 21) makes the old and new places overlap, where a careless
  // restore would leave traces.
  Drag({10, 10}, {{30, 20}, {31, 21}, {50, 40}, {70, 60}}, {80, 70});
  // 6 x 5 around (80, 70): left 80 - 3 = 77, top 70 - 2 = 68.
  ExpectOnly(before, {77, 68, 83, 73}, kRed);
  EXPECT_EQ(state.CurrentTool, tool::kRectangle);
}

TEST_F(FloatImageTest, UndoRightAfterTheDropRemovesThePictureOnly) {
  PaintPattern();
  PaintBox(5, 5, 15, 15, kBlue);  // drawn after the last snapshot
  const gdi::Bitmap beforePress = pixels();
  PrepareRed(8, 8);
  Drag({50, 40}, {{55, 45}}, {60, 50});
  ASSERT_NE(pixels(), beforePress);
  state.Snapshot.restore(state.CanvasWindow);  // Undo
  // The blue box was never saved by the test, so it survives Undo only if the gesture took its own
  // snapshot before drawing the picture.
  EXPECT_EQ(pixels(), beforePress);
}

TEST_F(FloatImageTest, APictureDraggedPartlyOffTheCanvasShowsItsVisiblePart) {
  PaintPattern();
  const gdi::Bitmap before = pixels();
  PrepareRed(10, 10);
  Drag({2, 2}, {{-3, 78}, {-20, -20}, {99, 40}}, {98, 79});
  // At (98, 79) the picture spans 93 to 102 and 74 to 83; the canvas of 100 x 80 cuts it at 100
  // and 80.
  ExpectOnly(before, {93, 74, 100, 80}, kRed);
}

TEST_F(FloatImageTest, AnAbandonedPictureIsFreedAndLeavesNoTool) {
  PrepareRed(4, 4);
  AbandonFloat(state);
  EXPECT_EQ(state.CurrentTool, tool::kNone);
  EXPECT_TRUE(state.FloatImage.empty());
  EXPECT_TRUE(state.FloatScratch.empty());
  const gdi::Bitmap before = pixels();
  // With the picture freed, a late move must draw nothing.
  MoveFloat(state, 20, 20, 20, 20);
  EXPECT_EQ(pixels(), before);
}

}  // namespace
}  // namespace vellix
