/*
 * Checks the freehand tools by the pixels they leave. Pencil tests replay a whole gesture through
 * the press and drag functions, which share the drag points in the canvas state, while eraser
 * tests stamp single squares with EraseAt. Both then look up single pixels or the count and
 * bounding box of one colour.
 */
#include <gtest/gtest.h>

#include <vector>

#include "canvas/eraser.h"
#include "canvas/pencil.h"
#include "editor/canvas_snapshot.h"
#include "tests/canvas/freehand_fixture.h"

namespace vellix {
namespace {

using freehand_testing::FreehandFixture;

// Colours keep red in the lowest byte and blue in the third, so 0x0000FF is red.
constexpr gdi::Color kRed = 0x0000FF;
constexpr gdi::Color kBlue = 0xFF0000;

class PencilTest : public FreehandFixture {
 protected:
  // A pencil gesture as the canvas runs it: the press, then each move from
  // the previous point.
  void Stroke(const std::vector<gdi::Point>& points) {
    // The list of points must not be empty, as front() is read without a check.
    state.Canvas.DragStart = state.Canvas.DragLast = points.front();
    PencilPress(state, points.front().x, points.front().y);
    for (std::size_t i = 1; i < points.size(); ++i) {
      PencilDrag(state, points[i].x, points[i].y);
      // DragLast moves on only after the drag has drawn, because the segment starts there; moved
      // earlier, it would start and end on the same point.
      state.Canvas.DragLast = points[i];
    }
  }
};

TEST_F(PencilTest, APressAtSizeOneSetsOnePixel) {
  state.ToolSize = 1;
  Stroke({{10, 12}});
  EXPECT_EQ(at(10, 12), kBlue);
  EXPECT_EQ(FindColor(kBlue).count, 1);
}

// The press is a one-pixel segment with round ends: five rows, and the
// segment's extra pixel on top of the pen's five columns.
TEST_F(PencilTest, APressAtSizeFiveIsARoundDotFiveAcross) {
  state.ToolSize = 5;
  Stroke({{30, 30}});
  const auto dot = FindColor(kBlue);
  EXPECT_EQ(dot.box.height(), 5);
  EXPECT_GE(dot.box.width(), 5);
  EXPECT_LE(dot.box.width(), 6);
  EXPECT_TRUE(dot.box.contains(30, 30));
  // Round, not square: the corners of its box stay white.
  EXPECT_EQ(at(dot.box.left, dot.box.top), gdi::kWhite);
  // The right and bottom of a box are exclusive, so its last pixel is one less in both directions.
  EXPECT_EQ(at(dot.box.right - 1, dot.box.bottom - 1), gdi::kWhite);
}

TEST_F(PencilTest, MovesDrawOnFromThePreviousPointInThePrimaryColour) {
  state.ToolSize = 1;
  state.PrimaryColor = kRed;
  Stroke({{10, 10}, {20, 10}, {20, 30}});
  for (int x = 10; x <= 20; ++x) EXPECT_EQ(at(x, 10), kRed) << x;
  for (int y = 10; y < 30; ++y) EXPECT_EQ(at(20, y), kRed) << y;
}

TEST_F(PencilTest, OneUndoRemovesEveryStrokeSinceTheLastSnapshot) {
  PaintPattern();
  const gdi::Bitmap before = pixels();
  Stroke({{5, 5}, {40, 20}});
  Stroke({{60, 60}, {70, 10}, {90, 70}});
  Stroke({{30, 50}});
  ASSERT_NE(pixels(), before);
  // The strokes must not save snapshots of their own: if a press did, this restore would bring
  // back the earlier strokes as well.
  state.Snapshot.restore(state.CanvasWindow);  // Undo
  EXPECT_EQ(pixels(), before);
}

class EraserTest : public FreehandFixture {};

TEST_F(EraserTest, HalfSizeFollowsTheTable) {
  const int expected[] = {2, 3, 4, 5, 6, 8, 10, 12, 14, 16};
  for (int size = 1; size <= 10; ++size) EXPECT_EQ(EraserHalfSize(size), expected[size - 1]) << size;
  EXPECT_EQ(EraserHalfSize(0), 2);
  EXPECT_EQ(EraserHalfSize(11), 16);
}

// The side is twice the half size less one: size 5 has half size 6, so it reaches 5 pixels each
// way and clears 11 x 11. The red secondary colour would show up as missing white if the eraser
// used it.
TEST_F(EraserTest, ClearsAWhiteSquareCentredOnThePointerWhateverTheSecondaryColour) {
  struct Case {
    int size;
    int side;
  };
  for (const Case c : {Case{1, 3}, Case{5, 11}, Case{6, 15}, Case{10, 31}}) {
    PaintBox(0, 0, kWidth, kHeight, gdi::kBlack);
    state.ToolSize = c.size;
    state.SecondaryColor = kRed;
    EraseAt(state, 50, 40);
    const auto white = FindColor(gdi::kWhite);
    const int h = c.side / 2;
    EXPECT_EQ(white.count, c.side * c.side) << c.size;
    EXPECT_EQ(white.box, (gdi::Rect{50 - h, 40 - h, 50 + h + 1, 40 + h + 1})) << c.size;
  }
}

TEST_F(EraserTest, ConsecutiveSquaresAreNotJoined) {
  PaintBox(0, 0, kWidth, kHeight, gdi::kBlack);
  state.ToolSize = 1;
  EraseAt(state, 10, 10);
  EraseAt(state, 20, 10);
  // Two squares of 3 x 3 make 18 pixels. They cover columns 9 to 11 and 19 to 21, so column 15
  // between them stays black.
  EXPECT_EQ(FindColor(gdi::kWhite).count, 18);
  EXPECT_EQ(at(15, 10), gdi::kBlack);
}

}  // namespace
}  // namespace vellix
