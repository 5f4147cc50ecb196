/*
 * Checks the shape renderers from their vertex arithmetic up to the pixels they leave on the
 * canvas. Most drawing tests run a whole drag, in which each preview inverts a thin outline and
 * the next step inverts it again to remove it, before the final stage paints the figure. The
 * outline to remove is found from DragStart and DragLast, so tests that call a renderer directly
 * must move DragLast between steps themselves. Expected pictures are drawn straight on a device
 * context or taken from an earlier drag.
 */
#include "shapes/shape_render.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/gdi/region.h"
#include "tests/shapes/render_test_support.h"

namespace vellix {
namespace {

using testing_support::CanvasFixture;
using testing_support::Drag;

// Colours keep blue in the high byte and red in the low one. Tests that leave PrimaryColor alone
// expect the fresh editor state to draw in this colour.
constexpr gdi::Color kBlue = 0xFF0000;

TEST(ShapeGeometry, OctagonVerticesMirrorThroughTheAnchor) {
  const std::array<gdi::Point, 8> forward{
      {{0, 3}, {0, 6}, {3, 10}, {6, 10}, {10, 6}, {10, 3}, {6, 0}, {3, 0}}};
  // Offsets are whole thirds of the signed extent, cut towards zero: 10 / 3 = 3 and 20 / 3 = 6
  // from the anchor. Dragging back from 10 therefore gives 7 and 4, not the 3 and 6 of the forward
  // drag.
  const std::array<gdi::Point, 8> backward{
      {{10, 7}, {10, 4}, {7, 0}, {4, 0}, {0, 4}, {0, 7}, {4, 10}, {7, 10}}};
  EXPECT_EQ(OctagonVertices({0, 0}, {10, 10}), forward);
  EXPECT_EQ(OctagonVertices({10, 10}, {0, 0}), backward);
}

TEST(ShapeGeometry, DiamondSideVerticesAreIntegerHalvesFromTheAnchor) {
  const std::array<gdi::Point, 4> odd{{{0, 2}, {3, 5}, {7, 2}, {3, 0}}};
  EXPECT_EQ(DiamondVertices({0, 0}, {7, 5}), odd);
  // The halves are 7 / 2 = 3 and 5 / 2 = 2, counted from the anchor, so the backward drag lands on
  // 7 - 3 = 4 and 5 - 2 = 3.
  const std::array<gdi::Point, 4> backward{{{7, 3}, {4, 0}, {0, 3}, {4, 5}}};
  EXPECT_EQ(DiamondVertices({7, 5}, {0, 0}), backward);
}

TEST(ShapeGeometry, RoundRectCornerIsTheSmallerQuarter) {
  // A quarter of 40 is 10 and a quarter of 12 is 3, so the height decides. The next case shows
  // that a backward drag still gives a positive size.
  EXPECT_EQ(RoundRectCorner({0, 0}, {40, 12}), 3);
  EXPECT_EQ(RoundRectCorner({100, 100}, {0, 0}), 25);
}

using FilledRenderer = void (*)(EditorState&, ShapePolygon&, int, int, ShapeStage);

class ShapeRenderTest : public CanvasFixture {
 protected:
  // A drag with a filled-shape renderer, keeping polygons in this test's.
  void dragShape(FilledRenderer render, gdi::Point from, std::initializer_list<gdi::Point> moves,
                 gdi::Point to) {
    // Drag passes four arguments, so the lambda supplies the polygon. Capturing it by reference
    // lets a test read the vertices after the drag.
    Drag(
        state,
        [&](EditorState& s, int x, int y, ShapeStage stage) { render(s, polygon, x, y, stage); },
        from, moves, to);
  }
  ShapePolygon polygon;
};

TEST_F(ShapeRenderTest, FinalPolygonsKeepTheirVertices) {
  dragShape(DrawOctagonShape, {10, 10}, {{30, 30}}, {40, 40});
  ASSERT_EQ(polygon.ShapePointCount, 8);
  EXPECT_EQ(polygon.ShapePoints[2], (gdi::Point{20, 40}));
  // The same polygon is used again, so the diamond's 4 points must replace the octagon's 8 rather
  // than follow them.
  dragShape(DrawDiamondShape, {10, 10}, {{30, 30}}, {20, 30});
  ASSERT_EQ(polygon.ShapePointCount, 4);
  EXPECT_EQ(polygon.ShapePoints[1], (gdi::Point{15, 30}));
}

TEST_F(ShapeRenderTest, PreviewsLeaveThePolygonAlone) {
  gesture.DragStart = gesture.DragLast = {10, 10};
  DrawOctagonShape(state, polygon, 50, 50, ShapeStage::Preview);
  EXPECT_EQ(polygon.ShapePointCount, 0);
}

// Each renderer's finished figure, drawn straight on a device context.
struct FinalCase {
  const char* name;
  FilledRenderer render;
  // Receives the anchor and the end point, and gives geometry only: the caller selects the pen and
  // brush beforehand.
  std::function<void(gdi::DeviceContext&, gdi::Point, gdi::Point)> figure;
};

const std::vector<FinalCase>& FinalCases() {
  static const std::vector<FinalCase> cases{
      {"rectangle", DrawRectangleShape,
       [](gdi::DeviceContext& dc, gdi::Point a, gdi::Point c) { dc.Rectangle(a.x, a.y, c.x, c.y); }},
      {"round rect", DrawRoundRectShape,
       [](gdi::DeviceContext& dc, gdi::Point a, gdi::Point c) {
         const int r = RoundRectCorner(a, c);
         dc.RoundRect(a.x, a.y, c.x, c.y, r, r);
       }},
      {"ellipse", DrawEllipseShape,
       [](gdi::DeviceContext& dc, gdi::Point a, gdi::Point c) { dc.Ellipse(a.x, a.y, c.x, c.y); }},
      {"diamond", DrawDiamondShape,
       [](gdi::DeviceContext& dc, gdi::Point a, gdi::Point c) { dc.Polygon(DiamondVertices(a, c)); }},
      {"octagon", DrawOctagonShape,
       [](gdi::DeviceContext& dc, gdi::Point a, gdi::Point c) { dc.Polygon(OctagonVertices(a, c)); }},
  };
  return cases;
}

TEST_F(ShapeRenderTest, PreviewsThenFinalLeaveOnlyTheFinishedFigure) {
  for (const FinalCase& c : FinalCases()) {
    SCOPED_TRACE(c.name);
    paintBackdrop();
    state.FillStyle = 0;
    state.ToolSize = 3;
    const gdi::Point a{20, 15}, end{90, 70};
    // Built before the drag, while the canvas still holds the bare backdrop.
    const gdi::Bitmap expected = drawnOnCopy([&](gdi::DeviceContext& dc) {
      dc.SelectPen(gdi::Pen::Solid(3, kBlue));
      dc.SelectBrush(gdi::Brush::Hollow());
      c.figure(dc, a, end);
    });
    // The moves overshoot the end and then cross to the other side of the anchor, so outlines of
    // several sizes and directions must all be erased. The last move equals the release point,
    // which leaves DragLast on the outline that the final stage removes.
    dragShape(c.render, a, {{60, 40}, {120, 100}, {5, 3}, end}, end);
    EXPECT_TRUE(canvas() == expected);
  }
}

TEST_F(ShapeRenderTest, PreviewIsAOnePixelXorOutlineThatTheNextStepErases) {
  paintBackdrop();
  const gdi::Bitmap before = canvas();
  state.ToolSize = 8;
  gesture.DragStart = gesture.DragLast = {20, 20};
  DrawRectangleShape(state, polygon, 60, 50, ShapeStage::Preview);
  // XOR with 0xFFFFFF inverts all three channels, so applying it twice restores any backdrop
  // colour.
  EXPECT_EQ(pixel(20, 30), before.at(20, 30) ^ 0xFFFFFF);
  EXPECT_EQ(pixel(21, 30), before.at(21, 30));  // one pixel wide
  EXPECT_EQ(pixel(40, 30), before.at(40, 30));  // hollow
  gesture.DragLast = {60, 50};
  // This step erases the outline that ended at DragLast; the new one has no size and adds nothing.
  DrawRectangleShape(state, polygon, 20, 20, ShapeStage::Preview);  // back to the anchor
  EXPECT_TRUE(canvas() == before);
}

TEST_F(ShapeRenderTest, BackwardDragGivesTheSameRectangle) {
  state.ToolSize = 2;
  dragShape(DrawRectangleShape, {20, 20}, {{70, 60}}, {70, 60});
  const gdi::Bitmap forward = canvas();
  state.CanvasWindow.clearToWhite();
  dragShape(DrawRectangleShape, {70, 60}, {{20, 20}}, {20, 20});
  EXPECT_TRUE(canvas() == forward);
}

TEST_F(ShapeRenderTest, RoundRectFortyByTwelveHasThreePixelCorners) {
  state.ToolSize = 1;
  state.FillStyle = 0;
  const gdi::Bitmap expected = drawnOnCopy([](gdi::DeviceContext& dc) {
    dc.SelectPen(gdi::Pen::Solid(1, kBlue));
    dc.SelectBrush(gdi::Brush::Hollow());
    dc.RoundRect(10, 10, 50, 22, 3, 3);
  });
  dragShape(DrawRoundRectShape, {10, 10}, {{50, 22}}, {50, 22});
  EXPECT_TRUE(canvas() == expected);
  EXPECT_EQ(pixel(10, 10), gdi::kWhite);  // the corner is cut
  EXPECT_EQ(pixel(30, 10), kBlue);
}

class BrushFillTest : public ShapeRenderTest {
 protected:
  void SetUp() override {
    // The base class sizes the canvas, so it has to run before the canvas is filled.
    ShapeRenderTest::SetUp();
    // On a red canvas, a fill that paints white between its lines can be told from one that leaves
    // the gaps alone.
    canvas().fill(kCanvasRed);
    state.ToolSize = 1;
  }
  static constexpr gdi::Color kCanvasRed = 0x0000FF;
};

TEST_F(BrushFillTest, NoFillDrawsTheOutlineOnly) {
  state.FillStyle = 0;
  dragShape(DrawRectangleShape, {10, 10}, {{50, 40}}, {50, 40});
  EXPECT_EQ(pixel(10, 25), kBlue);
  EXPECT_EQ(pixel(30, 25), kCanvasRed);
}

TEST_F(BrushFillTest, SolidFillIsABlockOfThePrimaryColour) {
  state.FillStyle = 1;
  dragShape(DrawRectangleShape, {10, 10}, {{50, 40}}, {50, 40});
  // Right and bottom edges are exclusive: the block covers x 10 to 49 and y 10 to 39, and column
  // 50 keeps the canvas colour.
  for (int y = 10; y < 40; ++y)
    for (int x = 10; x < 50; ++x) ASSERT_EQ(pixel(x, y), kBlue) << x << "," << y;
  EXPECT_EQ(pixel(50, 25), kCanvasRed);
}

TEST_F(BrushFillTest, HatchesShowTheCanvasBetweenTheirLines) {
  for (int fill = 2; fill <= 7; ++fill) {
    SCOPED_TRACE(fill);
    canvas().fill(kCanvasRed);
    state.FillStyle = fill;
    dragShape(DrawRectangleShape, {10, 10}, {{60, 50}}, {60, 50});
    int blue = 0, red = 0, other = 0;
    // Starting two pixels inside the box keeps the outline out of the counts.
    for (int y = 12; y < 48; ++y)
      for (int x = 12; x < 58; ++x) {
        const gdi::Color c = pixel(x, y);
        (c == kBlue ? blue : c == kCanvasRed ? red : other)++;
      }
    EXPECT_GT(blue, 0);
    // With no other colour present, blue and red share 46 x 36 = 1656 pixels, so this asks for a
    // little over a fifth of them to be gaps.
    EXPECT_GT(red, blue / 4);
    EXPECT_EQ(other, 0);
  }
}

TEST_F(BrushFillTest, HorizontalHatchLinesLieOnTheDeviceGrid) {
  state.FillStyle = 2;
  dragShape(DrawRectangleShape, {10, 10}, {{60, 50}}, {60, 50});
  // The pattern row is y % 8 in canvas coordinates, not counted from the shape's top. Row 12 uses
  // pattern row 4; counting from the top at 10 would make it row 2.
  for (int y = 12; y < 48; ++y)
    EXPECT_EQ(pixel(30, y), gdi::HatchBit(gdi::HatchStyle::Horizontal, 30 % 8, y % 8) ? kBlue : kCanvasRed)
        << y;
}

// Gradient and texture fills: no outline, and exactly the shape's region
// changes.
TEST_F(ShapeRenderTest, RegionFillsHaveNoOutlineAndStopAtTheRegion) {
  struct Case {
    const char* name;
    FilledRenderer render;
    gdi::Region region;
  };
  const gdi::Point a{20, 15}, end{100, 75};
  const std::vector<Case> cases{
      {"ellipse", DrawEllipseShape, gdi::Region::Ellipse(20, 15, 100, 75)},
      {"round rect", DrawRoundRectShape, gdi::Region::RoundRect(20, 15, 100, 75, 15, 15)},
      {"octagon", DrawOctagonShape,
       gdi::Region::Polygon(OctagonVertices(a, end), gdi::PolyFillMode::Alternate)},
  };
  state.TextureBitmap = gdi::Bitmap(7, 5, 0x00AA00);
  // An outline would be drawn in this colour, so it must be one that none of the fills produces.
  state.PrimaryColor = 0x102030;
  for (const int fill : {32, 36, 40}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " fill " + std::to_string(fill));
      state.CanvasWindow.clearToWhite();
      state.FillStyle = fill;
      dragShape(c.render, a, {{50, 50}, end}, end);
      for (int y = 0; y < testing_support::kCanvasHeight; ++y)
        for (int x = 0; x < testing_support::kCanvasWidth; ++x) {
          const gdi::Color p = pixel(x, y);
          // The equality works both ways: a gap inside the region fails as well as paint outside
          // it. It needs fills that never yield white.
          ASSERT_EQ(p != gdi::kWhite, c.region.contains(x, y)) << x << "," << y;
          ASSERT_NE(p, state.PrimaryColor) << x << "," << y;
        }
    }
  }
}

TEST_F(ShapeRenderTest, PlainLineIsToolSizeWideAndItsPreviewOnePixel) {
  state.ToolSize = 5;
  gesture.DragStart = gesture.DragLast = {10, 40};
  DrawPlainLine(state, 100, 40, ShapeStage::Preview);
  int preview = 0;
  for (int y = 30; y < 50; ++y) preview += pixel(50, y) != gdi::kWhite;
  EXPECT_EQ(preview, 1);
  // The final stage erases the preview that ended here before it draws. Erasing afterwards would
  // invert a row of the blue line to 0x00FFFF, which the count of other colours would catch.
  gesture.DragLast = {100, 40};
  DrawPlainLine(state, 100, 40, ShapeStage::Final);
  int final = 0, other = 0;
  for (int y = 30; y < 50; ++y) {
    final += pixel(50, y) == kBlue;
    other += pixel(50, y) != kBlue && pixel(50, y) != gdi::kWhite;
  }
  EXPECT_EQ(final, 5);
  EXPECT_EQ(other, 0);  // no trace of the preview
}

TEST_F(ShapeRenderTest, PressWithoutMovingChangesNothing) {
  paintBackdrop();
  const gdi::Bitmap before = canvas();
  // A press has start, last and current point in one place, so nothing is drawn or erased. Every
  // drag begins with this step.
  gesture.DragStart = gesture.DragLast = {30, 30};
  for (const FinalCase& c : FinalCases()) c.render(state, polygon, 30, 30, ShapeStage::Preview);
  DrawPlainLine(state, 30, 30, ShapeStage::Preview);
  EXPECT_TRUE(canvas() == before);
}

}  // namespace
}  // namespace vellix
