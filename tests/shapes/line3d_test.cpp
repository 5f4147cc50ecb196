/*
 * Checks the line drawn as a shaded tube: the ten-colour ramp made from a base colour, the ramp
 * entries chosen for each tool size, and the order in which those shades appear across a finished
 * line. Drawing tests run a drag on the fixture's canvas and read the colours along a cut through
 * the line. The last test covers the preview, which inverts pixels so that it can be undone.
 */
#include "shapes/line3d.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/shapes/render_test_support.h"

namespace vellix {
namespace {

using testing_support::CanvasFixture;
using testing_support::Drag;

TEST(Line3D, BlueAtSizeOneUsesPensNineSixThree) {
  // Colours hold blue in the high byte, so 0xFF0000 is pure blue.
  const std::array<gdi::Color, 10> pens = ShadeRamp(0xFF0000);
  EXPECT_EQ(Line3DPenIndices(1), (std::vector<int>{9, 6, 3}));
  EXPECT_EQ(pens[9], gdi::Rgb(0, 0, 165));
  EXPECT_EQ(pens[6], gdi::Rgb(0, 0, 195));
  EXPECT_EQ(pens[3], gdi::Rgb(10, 10, 225));
}

TEST(Line3D, PenIndicesBySize) {
  EXPECT_EQ(Line3DPenIndices(2), (std::vector<int>{9, 7, 5, 3}));
  EXPECT_EQ(Line3DPenIndices(3), (std::vector<int>{9, 7, 5, 3, 1}));
  EXPECT_EQ(Line3DPenIndices(4), (std::vector<int>{9, 8, 7, 6, 5, 4}));
  // Size 10 takes twelve entries, as size + 2 does in the other cases; the index stops at 0 and
  // repeats.
  EXPECT_EQ(Line3DPenIndices(10), (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0}));
}

TEST(Line3D, RampCapsAtBothEnds) {
  // The expected values fit adding 40, capping at 255, then subtracting 10 per index down to 0.
  // Red 230 gives 255 then 245; blue 20 gives 60, reaching 0 at index 6.
  const std::array<gdi::Color, 10> pens = ShadeRamp(gdi::Rgb(230, 0, 20));
  EXPECT_EQ(gdi::RedOf(pens[0]), 255);
  EXPECT_EQ(gdi::RedOf(pens[1]), 245);
  EXPECT_EQ(gdi::GreenOf(pens[0]), 40);
  EXPECT_EQ(gdi::GreenOf(pens[5]), 0);
  EXPECT_EQ(gdi::BlueOf(pens[6]), 0);
}

class Line3DDrawTest : public CanvasFixture {
 protected:
  // The colours met along a cut through the canvas, runs merged, white left out.
  std::vector<gdi::Color> runs(gdi::Point from, gdi::Point step, int count) {
    std::vector<gdi::Color> seen;
    for (int i = 0; i < count; ++i) {
      const gdi::Color c = pixel(from.x + i * step.x, from.y + i * step.y);
      // White does not end a run, so equal colours with only white between them count once.
      if (c != gdi::kWhite && (seen.empty() || seen.back() != c)) seen.push_back(c);
    }
    return seen;
  }
};

TEST_F(Line3DDrawTest, HorizontalAndVerticalTubesAreDarkOutsideAndLightInside) {
  state.ToolSize = 1;
  const std::array<gdi::Color, 10> pens = ShadeRamp(0xFF0000);
  const std::vector<gdi::Color> tube{pens[9], pens[6], pens[3], pens[6], pens[9]};
  Drag(state, Draw3DLine, {20, 40}, {{90, 40}}, {90, 40});
  EXPECT_EQ(runs({50, 30}, {0, 1}, 20), tube);
  state.CanvasWindow.clearToWhite();
  Drag(state, Draw3DLine, {60, 10}, {{60, 90}}, {60, 90});
  EXPECT_EQ(runs({50, 50}, {1, 0}, 20), tube);
}

TEST_F(Line3DDrawTest, DiagonalTubesAreOffsetAcrossTheirDirection) {
  state.ToolSize = 1;
  const std::array<gdi::Color, 10> pens = ShadeRamp(0xFF0000);
  // These cuts start on the centre line and go outward, so they meet only one side, light to dark.
  const std::vector<gdi::Color> halfTube{pens[3], pens[6], pens[9]};
  // Falling line: the offset lines run beside it up-right and down-left.
  Drag(state, Draw3DLine, {20, 20}, {{80, 80}}, {80, 80});
  EXPECT_EQ(runs({50, 50}, {1, -1}, 8), halfTube);
  EXPECT_EQ(runs({50, 50}, {-1, 1}, 8), halfTube);
  state.CanvasWindow.clearToWhite();
  // Rising line: the offset lines lie down-right and up-left.
  Drag(state, Draw3DLine, {20, 80}, {{80, 20}}, {80, 20});
  EXPECT_EQ(runs({50, 50}, {1, 1}, 8), halfTube);
  EXPECT_EQ(runs({50, 50}, {-1, -1}, 8), halfTube);
}

TEST_F(Line3DDrawTest, PreviewIsAOnePixelSegment) {
  paintBackdrop();
  const gdi::Bitmap before = canvas();
  state.ToolSize = 6;
  gesture.DragStart = gesture.DragLast = {10, 50};
  Draw3DLine(state, 100, 50, ShapeStage::Preview);
  // The preview flips every colour bit, whatever lies beneath; row 51 stays unchanged although
  // ToolSize is 6.
  EXPECT_EQ(pixel(50, 50), before.at(50, 50) ^ 0xFFFFFF);
  EXPECT_EQ(pixel(50, 51), before.at(50, 51));
  // With the pointer back at the start, the old segment is inverted again, which restores the
  // backdrop exactly.
  gesture.DragLast = {100, 50};
  Draw3DLine(state, 10, 50, ShapeStage::Preview);
  EXPECT_TRUE(canvas() == before);
}

}  // namespace
}  // namespace vellix
