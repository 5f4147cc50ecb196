/*
 * Checks how large a canvas a label template gets in a window, and which pixels a blank label and
 * a saved snapshot leave there. The size tests call CanvasSizeFor directly on tables of templates
 * and client areas. The pixel tests share a fixture whose Fit has to run first, as it sizes the
 * panel, the snapshot and the client area that the later steps use.
 */
#include <gtest/gtest.h>

#include <limits>

#include "editor/canvas_snapshot.h"
#include "editor/editor_state.h"
#include "templates/label_canvas.h"

namespace vellix {
namespace {

LabelTemplate Sized(float width, float height, int shape = kShapeSquared) {
  LabelTemplate t = BuiltInTemplate();
  t.Width = width;
  t.Height = height;
  t.Shape = shape;
  return t;
}

// Except for the wide label, the height is limited by the client height less 91 pixels, and the
// width is then raised by a tenth. For the letter sheet 800 - 91 = 709, 709 * 8.5 / 11 = 547.9,
// and 1.1 times that is 602.6, rounded to 603.
TEST(CanvasSizeFor, FitsWideTallAndSquareLabels) {
  const struct {
    float width, height;
    int clientW, clientH;
    CanvasSize size;
  } cases[] = {
      {2.625f, 1, 1000, 700, {1000, 381}},  // wide: full width, height 380.95
      {1, 2, 1000, 700, {335, 609}},        // tall: 304.5 widened to 334.95
      {2, 2, 1000, 700, {669, 608}},        // square: 608 (even steps), widened to 668.8
      {1, 1, 632, 451, {396, 360}},         // the window's design size
      {8.5f, 11, 1280, 800, {603, 709}},    // a full letter sheet
  };
  for (const auto& c : cases)
    EXPECT_EQ(CanvasSizeFor(Sized(c.width, c.height), c.clientW, c.clientH), c.size)
        << c.width << "x" << c.height << " in " << c.clientW << "x" << c.clientH;
}

TEST(CanvasSizeFor, DegenerateTemplatesAndWindowsGiveTheSmallestPanel) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float width, height;
    int clientW, clientH;
  } cases[] = {
      {0, 0, 1000, 700},       {0, 1, 1000, 700},   {1, 0, 1000, 700},  {-1, 2, 1000, 700},
      {nan, 1, 1000, 700},     {inf, 1, 1000, 700}, {2.625f, 1, 1000, 91}, {1, 2, 1000, 50},
      {2.625f, 1, 0, 0},       {1, 2, -5, -5},      {1e-30f, 1, 1000, 700}, {1, 1e-30f, 1000, 700},
  };
  // Only a range is asked for here: 1100 is the widest client area of the table, 1000, raised by a
  // tenth, and 700 its greatest height.
  for (const auto& c : cases) {
    const CanvasSize size = CanvasSizeFor(Sized(c.width, c.height), c.clientW, c.clientH);
    EXPECT_GE(size.width, kMinCanvasPanel) << c.width << "x" << c.height;
    EXPECT_GE(size.height, kMinCanvasPanel) << c.width << "x" << c.height;
    EXPECT_LE(size.width, 1100) << c.width << "x" << c.height;
    EXPECT_LE(size.height, 700) << c.width << "x" << c.height;
  }
  const CanvasSize huge = CanvasSizeFor(Sized(2.625f, 1), std::numeric_limits<int>::max(),
                                        std::numeric_limits<int>::max());
  // The width stops at 65536 however large the window is, and the height follows from it: 65536 /
  // 2.625 = 24966.1.
  EXPECT_EQ(huge, (CanvasSize{65536, 24966}));
}

class CanvasTest : public ::testing::Test {
 protected:
  // A canvas fitted to a template of the given shape, `w` by `h` pixels.
  void Fit(int shape, int w = 60, int h = 40) {
    // Only the ratio matters for the fit: 60 by 40 makes a template 1.5 wide and 1 high, and the
    // 91 added below leaves exactly 40 for the panel.
    state.CurrentTemplate = Sized(static_cast<float>(w) / static_cast<float>(h), 1, shape);
    bounds = FitCanvas(state, w, h + 91);
  }
  // Reads the client area, two pixels smaller than the panel each way, so x ends at 57 on a panel
  // 60 wide.
  gdi::Color At(int x, int y) const { return state.CanvasWindow.pixels().at(x, y); }

  EditorState state;
  CanvasPanelBounds bounds;
};

TEST_F(CanvasTest, FitCanvasSizesPanelSnapshotAndClientArea) {
  Fit(kShapeSquared);
  EXPECT_EQ(bounds, (CanvasPanelBounds{0, 72, 60, 40}));
  EXPECT_EQ(state.CanvasWidth, 60);
  EXPECT_EQ(state.CanvasHeight, 40);
  EXPECT_EQ(state.Snapshot.picture().width(), 60);
  EXPECT_EQ(state.Snapshot.picture().height(), 40);
  EXPECT_EQ(state.CanvasWindow.clientWidth(), 58);
  EXPECT_EQ(state.CanvasWindow.clientHeight(), 38);
}

TEST_F(CanvasTest, BlankLabelCornersFollowTheShape) {
  const struct {
    int shape;
    gdi::Color corner, centre, edgeMiddle;
  } cases[] = {
      {kShapeSquared, gdi::kWhite, gdi::kWhite, gdi::kWhite},
      {kShapeRound, gdi::kBlack, gdi::kWhite, gdi::kWhite},
      {kShapeRounded, gdi::kBlack, gdi::kWhite, gdi::kWhite},
      {4, gdi::kBlack, gdi::kBlack, gdi::kBlack},
  };
  for (const auto& c : cases) {
    // Large enough for the rounded corners (radius 12) to reach past the two
    // pixels cut off at the right and bottom.
    Fit(c.shape, 400, 200);
    DrawBlankLabel(state);
    const int r = state.CanvasWindow.clientWidth() - 1, b = state.CanvasWindow.clientHeight() - 1;
    for (auto [x, y] : {std::pair{0, 0}, {r, 0}, {0, b}, {r, b}})
      EXPECT_EQ(At(x, y), c.corner) << "shape " << c.shape << " corner " << x << "," << y;
    const int midX = state.CanvasWidth / 2, midY = state.CanvasHeight / 2;
    EXPECT_EQ(At(midX, midY), c.centre) << "shape " << c.shape;
    EXPECT_EQ(At(0, midY), c.edgeMiddle) << "shape " << c.shape;
    EXPECT_EQ(At(midX, 0), c.edgeMiddle) << "shape " << c.shape;
  }
}

TEST_F(CanvasTest, SnapshotRoundTripWithTheBorderReadAsBlack) {
  Fit(kShapeSquared);
  gdi::Bitmap& pixels = state.CanvasWindow.pixels();
  // Each pixel gets its own colour without overflowing a byte (57 * 4 = 228, 37 * 6 = 222), and
  // the constant 77 rules out black, so black in the snapshot can only be the border.
  for (int y = 0; y < pixels.height(); ++y)
    for (int x = 0; x < pixels.width(); ++x) pixels.set(x, y, gdi::Rgb(x * 4, y * 6, 77));
  // A copy, since pixels refers to the live bitmap that is wiped below.
  const gdi::Bitmap drawn = pixels;

  state.Snapshot.save(state.CanvasWindow, state.Merge.Fields);
  EXPECT_EQ(state.Snapshot.picture().at(0, 0), drawn.at(0, 0));
  EXPECT_EQ(state.Snapshot.picture().at(57, 37), drawn.at(57, 37));
  for (int y : {0, 20, 39}) EXPECT_EQ(state.Snapshot.picture().at(58, y), gdi::kBlack) << y;
  for (int x : {0, 30, 59}) EXPECT_EQ(state.Snapshot.picture().at(x, 39), gdi::kBlack) << x;

  // Wiped first, so that the pixels match again only if restore puts them back.
  state.CanvasWindow.clearToWhite();
  state.Snapshot.restore(state.CanvasWindow);
  EXPECT_EQ(state.CanvasWindow.pixels(), drawn);

  state.Snapshot.clear(state.CanvasWindow);
  EXPECT_EQ(state.CanvasWindow.pixels(), gdi::Bitmap(58, 38, gdi::kWhite));
}

}  // namespace
}  // namespace vellix

namespace vellix {
namespace {

// An oval is its ellipse; a disc its ring, the hole as dark as the border.
TEST_F(CanvasTest, BlankOvalsAndDiscsShowTheirShapeAndHole) {
  for (const int shape : {kShapeOval, kShapeDisc}) {
    Fit(shape, 300, 300);
    // Set after Fit, which replaces the whole template.
    state.CurrentTemplate.Diameter = state.CurrentTemplate.Width;
    state.CurrentTemplate.HoleDiameter = state.CurrentTemplate.Width / 3;
    DrawBlankLabel(state);
    const int midX = state.CanvasWidth / 2, midY = state.CanvasHeight / 2;
    EXPECT_EQ(At(2, 2), gdi::kBlack) << shape;
    EXPECT_EQ(At(midX, midY), shape == kShapeDisc ? gdi::kBlack : gdi::kWhite) << shape;
    // These two points lie two thirds of the way from the centre to the edge while the hole
    // reaches one third, so they fall on the disc's ring.
    EXPECT_EQ(At(midX, midY / 3), gdi::kWhite) << shape;
    EXPECT_EQ(At(midX / 3, midY), gdi::kWhite) << shape;
  }
}

}  // namespace
}  // namespace vellix
