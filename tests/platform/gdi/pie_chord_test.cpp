// Arc, Chord and Pie of the raster layer: which part of the ellipse each
// covers, and that huge boxes stay cheap.
#include <gtest/gtest.h>

#include "platform/gdi/pie_chord.h"

namespace {

constexpr gdi::Color kRed = 0x0000FF;

gdi::Bitmap Draw(void (*f)(gdi::DeviceContext&, const gdi::Rect&, gdi::Point, gdi::Point), gdi::Point start,
                 gdi::Point end, const gdi::Pen& pen = gdi::Pen::Null()) {
  gdi::Bitmap bmp(41, 41);
  gdi::DeviceContext dc(bmp);
  dc.SelectPen(pen);
  dc.SelectBrush(gdi::Brush::Solid(kRed));
  f(dc, {0, 0, 41, 41}, start, end);
  return bmp;
}

TEST(PieChord, PieRunsCounterClockwiseFromStartToEnd) {
  const gdi::Bitmap upperRight = Draw(&gdi::Pie, {40, 20}, {20, 0});
  EXPECT_EQ(upperRight.at(30, 10), kRed);
  EXPECT_EQ(upperRight.at(10, 10), gdi::kWhite);
  EXPECT_EQ(upperRight.at(30, 30), gdi::kWhite);
  // The other way round it is the three other quarters.
  const gdi::Bitmap rest = Draw(&gdi::Pie, {20, 0}, {40, 20});
  EXPECT_EQ(rest.at(30, 10), gdi::kWhite);
  EXPECT_EQ(rest.at(10, 10), kRed);
  EXPECT_EQ(rest.at(30, 30), kRed);
}

TEST(PieChord, ChordCutsAlongTheLineBetweenItsEnds) {
  const gdi::Bitmap bmp = Draw(&gdi::Chord, {40, 20}, {20, 0});
  EXPECT_EQ(bmp.at(33, 7), kRed);      // beyond the chord
  EXPECT_EQ(bmp.at(25, 15), gdi::kWhite);  // between chord and centre
}

TEST(PieChord, ArcWithEqualDirectionsIsTheWholeEllipse) {
  const gdi::Bitmap bmp = Draw(&gdi::Arc, {40, 20}, {40, 20}, gdi::Pen::Solid(1, gdi::kBlack));
  for (const gdi::Point p : {gdi::Point{20, 0}, {0, 20}, {20, 40}, {40, 20}})
    EXPECT_EQ(bmp.at(p.x, p.y), gdi::kBlack) << p.x << "," << p.y;
  EXPECT_EQ(bmp.at(20, 20), gdi::kWhite);  // an arc fills nothing
}

TEST(PieChord, HugeBoxesHaveBoundedPoints) {
  const auto points = gdi::ArcPoints({-(1 << 26), -(1 << 26), 1 << 26, 1 << 26}, {1, 0}, {1, 0});
  EXPECT_LE(points.size(), 8193u);
  EXPECT_GT(points.size(), 1000u);
}

}  // namespace
