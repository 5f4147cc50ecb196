// Flood fill on canvases far larger than the reference pictures, and the
// cases in which it must fill nothing.
#include <gtest/gtest.h>

#include "platform/gdi/dc.h"

namespace {

using gdi::Bitmap;
using gdi::Color;
using gdi::DeviceContext;
using gdi::FloodFillType;

constexpr Color kRed = 0x0000FF;

int Count(const Bitmap& b, Color c) {
  int n = 0;
  for (Color p : b.pixels()) n += p == c;
  return n;
}

// A serpentine corridor one pixel wide through the whole canvas: the deepest
// path a recursive fill could take.
Bitmap Serpentine(int w, int h) {
  Bitmap b(w, h, gdi::kBlack);
  for (int y = 0; y < h; y += 2) {
    for (int x = 0; x < w; ++x) b.set(x, y, gdi::kWhite);
    if (y + 1 < h) b.set((y / 2) % 2 == 0 ? w - 1 : 0, y + 1, gdi::kWhite);
  }
  return b;
}

TEST(FloodFill, FillsAHugeSerpentineWithoutExhaustingTheStack) {
  Bitmap canvas = Serpentine(3840, 1400);
  const int white = Count(canvas, gdi::kWhite);
  DeviceContext dc(canvas);
  dc.SelectBrush(gdi::Brush::Solid(kRed));
  EXPECT_TRUE(dc.ExtFloodFill(0, 0, gdi::kWhite, FloodFillType::Surface));
  EXPECT_EQ(Count(canvas, kRed), white);
  EXPECT_EQ(Count(canvas, gdi::kWhite), 0);
}

TEST(FloodFill, HatchFillOfAHugeCheckerSpreadsToNeighboursOnly) {
  // Columns of white, one pixel apart: a hatch fill must stop at the first.
  Bitmap canvas(3840, 1400, gdi::kWhite);
  for (int y = 0; y < 1400; ++y)
    for (int x = 1; x < 3840; x += 2) canvas.set(x, y, gdi::kBlack);
  DeviceContext dc(canvas);
  dc.SetBkMode(gdi::BkMode::Opaque);
  dc.SetBkColor(0x00FF00);
  dc.SelectBrush(gdi::Brush::Hatch(gdi::HatchStyle::Horizontal, kRed));
  EXPECT_TRUE(dc.ExtFloodFill(2, 0, gdi::kWhite, FloodFillType::Surface));
  for (int y = 0; y < 1400; ++y) {
    const bool line = gdi::HatchBit(gdi::HatchStyle::Horizontal, 2, y % 8);
    ASSERT_EQ(canvas.at(2, y), line ? kRed : 0x00FF00u) << y;
    ASSERT_EQ(canvas.at(0, y), gdi::kWhite);
    ASSERT_EQ(canvas.at(4, y), gdi::kWhite);
  }
}

TEST(FloodFill, SolidFillInTheSurfaceColourStillEnds) {
  Bitmap canvas(50, 40, gdi::kWhite);
  DeviceContext dc(canvas);
  dc.SelectBrush(gdi::Brush::Solid(gdi::kWhite));
  EXPECT_TRUE(dc.ExtFloodFill(10, 10, gdi::kWhite, FloodFillType::Surface));
  EXPECT_EQ(Count(canvas, gdi::kWhite), 50 * 40);
}

TEST(FloodFill, StartOutsideTheBitmapOrClipOrOfAnotherColourFillsNothing) {
  Bitmap canvas(20, 20, gdi::kWhite);
  canvas.set(5, 5, gdi::kBlack);
  DeviceContext dc(canvas);
  dc.SelectBrush(gdi::Brush::Solid(kRed));
  EXPECT_FALSE(dc.ExtFloodFill(-1, 3, gdi::kWhite, FloodFillType::Surface));
  EXPECT_FALSE(dc.ExtFloodFill(3, 20, gdi::kWhite, FloodFillType::Surface));
  EXPECT_FALSE(dc.ExtFloodFill(5, 5, gdi::kWhite, FloodFillType::Surface));
  EXPECT_FALSE(dc.ExtFloodFill(5, 5, gdi::kBlack, FloodFillType::Border));
  const gdi::Region clip = gdi::Region::FromRect(10, 10, 20, 20);
  dc.SelectClipRgn(&clip);
  EXPECT_FALSE(dc.ExtFloodFill(3, 3, gdi::kWhite, FloodFillType::Surface));
  EXPECT_EQ(Count(canvas, kRed), 0);
}

TEST(FloodFill, ClipRegionBoundsTheFilledArea) {
  Bitmap canvas(20, 20, gdi::kWhite);
  DeviceContext dc(canvas);
  dc.SelectBrush(gdi::Brush::Solid(kRed));
  const gdi::Region clip = gdi::Region::FromRect(2, 2, 8, 6);
  dc.SelectClipRgn(&clip);
  EXPECT_TRUE(dc.ExtFloodFill(3, 3, gdi::kWhite, FloodFillType::Surface));
  EXPECT_EQ(Count(canvas, kRed), 6 * 4);
  EXPECT_EQ(dc.damage(), (gdi::Rect{2, 2, 8, 6}));
}

TEST(FloodFill, BorderFillStopsAtTheBorderColourOnly) {
  Bitmap canvas(30, 30, gdi::kWhite);
  DeviceContext dc(canvas);
  dc.SelectPen(gdi::Pen::Solid(1, gdi::kBlack));
  for (int i = 5; i < 25; ++i) {  // a black frame with some grey inside
    canvas.set(i, 5, gdi::kBlack);
    canvas.set(i, 24, gdi::kBlack);
    canvas.set(5, i, gdi::kBlack);
    canvas.set(24, i, gdi::kBlack);
  }
  for (int x = 8; x < 12; ++x) canvas.set(x, 10, 0x808080);
  dc.SelectBrush(gdi::Brush::Solid(kRed));
  EXPECT_TRUE(dc.ExtFloodFill(15, 15, gdi::kBlack, FloodFillType::Border));
  EXPECT_EQ(Count(canvas, kRed), 18 * 18);
  EXPECT_EQ(canvas.at(2, 2), gdi::kWhite);
}

}  // namespace
