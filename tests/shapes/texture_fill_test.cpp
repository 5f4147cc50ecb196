/*
 * Checks that a texture is repeated from the top-left corner of a shape's box and shows only
 * inside the shape. The texture's pixels encode their own position, so comparing colours proves
 * both the clipping and the tile offset at each canvas pixel. The fixture tests fill through a
 * device context, a further test goes through the editor state, and the last one covers the vertex
 * store that both use for polygons.
 */
#include <gtest/gtest.h>

#include <vector>

#include "editor/editor_state.h"
#include "fill_test_support.h"
#include "editor/shape_points.h"
#include "shapes/texture_fill.h"

namespace vellix {
namespace {

using namespace fill_testing;

// A texture whose every pixel tells where in the tile it is.
gdi::Bitmap MarkedTexture(int w, int h) {
  // Red holds the column and green the row, so positions stay distinct as long as neither side
  // exceeds 256.
  gdi::Bitmap t(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) t.set(x, y, gdi::Rgb(x, y, 7));
  return t;
}

class TextureFillTest : public ::testing::Test {
 protected:
  gdi::Bitmap canvas{220, 90, kGrey};
  // Declared after the canvas because it is constructed on it, and members are initialised in
  // declaration order.
  gdi::DeviceContext dc{canvas};
  const gdi::Bitmap texture = MarkedTexture(50, 40);

  // Each pixel of the region shows the texture tiled from `corner`; every
  // other pixel is untouched.
  void ExpectTiledOver(const gdi::Region& region, gdi::Point corner) {
    for (int y = 0; y < canvas.height(); ++y)
      for (int x = 0; x < canvas.width(); ++x) {
        // The 50 and 40 must match the size of the texture member. The region may not reach left
        // of or above the corner, or the remainders would turn negative.
        const gdi::Color want = region.contains(x, y)
                                    ? texture.at((x - corner.x) % 50, (y - corner.y) % 40)
                                    : kGrey;
        ASSERT_EQ(canvas.at(x, y), want) << x << "," << y;
      }
  }
};

TEST_F(TextureFillTest, TilesFromTheBoxCornerAndStopsAtTheBox) {
  // 120 x 30: columns 0..3 and rows 0..1 of tiles, the overhang clipped.
  TextureFill(dc, texture, {kShapeRectangle, {7, 5, 127, 35}, 0, 0, {}});
  // Pixel (57, 5) starts the second tile, as (57 - 7) % 50 = 0.
  ExpectTiledOver(gdi::Region::FromRect(7, 5, 127, 35), {7, 5});
}

TEST_F(TextureFillTest, CornersInAnyOrderTileTheSameBox) {
  TextureFill(dc, texture, {kShapeRectangle, {127, 35, 7, 5}, 0, 0, {}});
  ExpectTiledOver(gdi::Region::FromRect(7, 5, 127, 35), {7, 5});
}

TEST_F(TextureFillTest, TheShapeRegionClipsTheTiles) {
  ShapePolygon octagon;
  const gdi::Point vertices[] = {{10, 30}, {10, 60},  {40, 89}, {80, 89},
                                 {110, 60}, {110, 30}, {80, 2}, {40, 2}};
  octagon.store(vertices);
  const FillArea areas[] = {
      {kShapeEllipse, {3, 2, 203, 80}, 0, 0, {}},
      {kShapeRoundRect, {3, 2, 203, 80}, 50, 19, {}},
      {kShapeOctagon, {10, 2, 110, 89}, 0, 0, octagon.vertices()},
  };
  for (const FillArea& area : areas) {
    SCOPED_TRACE(area.shapeCode);
    canvas.fill(kGrey);
    TextureFill(dc, texture, area);
    // The expected region comes from ShapeRegion itself, so this checks the clipping and the tile
    // offset, not the region's form.
    ExpectTiledOver(*ShapeRegion(area), {area.box.left, area.box.top});
  }
}

TEST_F(TextureFillTest, ABoxReachingOffTheCanvasTilesFromItsOwnCorner) {
  TextureFill(dc, texture, {kShapeRectangle, {-33, -17, 100, 50}, 0, 0, {}});
  // The tiles are not shifted to the visible part: canvas pixel (0, 0) shows texture pixel (33,
  // 17).
  ExpectTiledOver(gdi::Region::FromRect(0, 0, 100, 50), {-33, -17});
}

TEST_F(TextureFillTest, AnEmptyTextureOrAnUnknownShapeDrawsNothing) {
  TextureFill(dc, gdi::Bitmap{}, {kShapeRectangle, {0, 0, 100, 50}, 0, 0, {}});
  TextureFill(dc, texture, {static_cast<ShapeCode>(99), {0, 0, 100, 50}, 0, 0, {}});
  EXPECT_EQ(canvas, gdi::Bitmap(220, 90, kGrey));
  // Neither call may leave a clip behind, as it would limit later drawing on the same context.
  EXPECT_FALSE(dc.clipRegion());
}

TEST(CanvasTextureFill, TilesTheTextureBitmapOverTheCanvasShape) {
  EditorState state;
  state.CanvasWindow.resizeClient(80, 60);
  state.TextureBitmap = MarkedTexture(9, 7);
  ShapePolygon diamond;
  const gdi::Point vertices[] = {{4, 30}, {40, 58}, {76, 30}, {40, 2}};
  diamond.store(vertices);
  // The corners are passed bottom-right first, yet the tiles start at (4, 2), which is also the
  // top-left of the diamond's extent. Pixel (40, 30) shows texture pixel (36 % 9, 28 % 7) = (0,
  // 0).
  TextureFill(state, kShapeDiamond, 76, 58, 4, 2, 0, 0, diamond);

  const gdi::Region region = gdi::Region::Polygon(vertices, gdi::PolyFillMode::Alternate);
  const gdi::Bitmap& pixels = state.CanvasWindow.pixels();
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 80; ++x)
      ASSERT_EQ(pixels.at(x, y),
                region.contains(x, y) ? gdi::Rgb((x - 4) % 9, (y - 2) % 7, 7) : gdi::kWhite)
          << x << "," << y;

  // Before any texture is chosen the fill draws nothing.
  state.CanvasWindow.clearToWhite();
  state.TextureBitmap = gdi::Bitmap{};
  TextureFill(state, kShapeRectangle, 0, 0, 80, 60, 0, 0, diamond);
  EXPECT_EQ(state.CanvasWindow.pixels(), gdi::Bitmap(80, 60, gdi::kWhite));
}

TEST(ShapePolygonTest, KeepsAtMostEightVerticesAndClampsItsCount) {
  ShapePolygon p;
  const std::vector<gdi::Point> ten(10, gdi::Point{1, 2});
  p.store(ten);
  EXPECT_EQ(p.ShapePointCount, 8);
  EXPECT_EQ(p.vertices().size(), 8u);
  // The count can be written directly, bypassing store, so vertices() limits it on each read: 12
  // becomes 8 and -1 gives an empty list.
  p.ShapePointCount = 12;
  EXPECT_EQ(p.vertices().size(), 8u);
  p.ShapePointCount = -1;
  EXPECT_TRUE(p.vertices().empty());
}

}  // namespace
}  // namespace vellix
