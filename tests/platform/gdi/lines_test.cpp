// Line drawing behaviour the reference pictures do not show: clipping of far
// and huge coordinates, clip regions, dash phase across a polyline, wide
// pens painting each pixel once, and round dabs wider than the cases.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/codecs/bmp.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/stroke.h"

namespace {

using gdi::Bitmap;
using gdi::DeviceContext;
using gdi::Pen;
using gdi::PenStyle;
using gdi::Point;

constexpr gdi::Color kGrey = 0x808080;

Bitmap Draw(const Pen& pen, Point from, Point to, const gdi::Region* clip = nullptr) {
  Bitmap bmp(32, 32, kGrey);
  DeviceContext dc(bmp);
  dc.SelectPen(pen);
  dc.SelectClipRgn(clip);
  dc.MoveTo(from.x, from.y);
  dc.LineTo(to.x, to.y);
  return bmp;
}

int Painted(const Bitmap& bmp) {
  int n = 0;
  for (gdi::Color c : bmp.pixels()) n += c != kGrey;
  return n;
}

TEST(LineTo, FarAndHugeCoordinatesAreClippedToTheSamePixels) {
  struct Row {
    const char* what;
    int width;
    Point farFrom, farTo, nearFrom, nearTo;
  };
  const Row rows[] = {
      {"shallow", 1, {-2000000000, -1000000000}, {2000000000, 1000000000}, {-40, -20}, {40, 20}},
      {"shallow backwards", 1, {2000000000, 1000000000}, {-2000000000, -1000000000}, {40, 20},
       {-40, -20}},
      {"steep", 1, {-1000000000, -2000000000}, {1000000000, 2000000000}, {-20, -40}, {20, 40}},
      {"rising", 1, {-2000000000, 1000000010}, {2000000000, -999999990}, {-40, 30}, {40, -10}},
      {"horizontal", 1, {INT_MIN, 5}, {INT_MAX, 5}, {-1, 5}, {40, 5}},
      {"corner to corner", 1, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {-3, -3}, {40, 40}},
      {"wide shallow", 5, {-2000000000, -1000000000}, {2000000000, 1000000000}, {-40, -20},
       {40, 20}},
      {"wide vertical", 4, {7, INT_MIN}, {7, INT_MAX}, {7, -10}, {7, 50}},
  };
  for (const Row& r : rows) {
    const Pen pen = Pen::Solid(r.width, gdi::kBlack);
    const Bitmap far = Draw(pen, r.farFrom, r.farTo);
    EXPECT_GT(Painted(far), 0) << r.what;
    EXPECT_EQ(far, Draw(pen, r.nearFrom, r.nearTo)) << r.what;
  }
  // Lines wholly outside paint nothing.
  EXPECT_EQ(Painted(Draw(Pen::Solid(1, 0), {-5, -100}, {2000000000, -1})), 0);
  EXPECT_EQ(Painted(Draw(Pen::Solid(9, 0), {INT_MIN, -10}, {INT_MAX, -10})), 0);
}

TEST(LineTo, PaintsOnlyInsideTheClipRegion) {
  const gdi::Region clip = gdi::Region::FromRect(4, 4, 28, 28).combined(
      gdi::Region::FromRect(10, 10, 20, 20), gdi::CombineMode::Diff);
  const Pen pens[] = {Pen::Solid(1, 0xFF0000), {PenStyle::Dot, 1, 0xFF0000},
                      Pen::Solid(4, 0xFF0000)};
  for (const Pen& pen : pens) {
    for (Point to : {Point{31, 17}, Point{2, 30}, Point{16, 31}}) {
      const Bitmap all = Draw(pen, {1, 1}, to);
      const Bitmap clipped = Draw(pen, {1, 1}, to, &clip);
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
          ASSERT_EQ(clipped.at(x, y), clip.contains(x, y) ? all.at(x, y) : kGrey)
              << "pen width " << pen.width << " at " << x << "," << y;
    }
  }
}

TEST(Polyline, DashPatternRunsOnAcrossCornersButEachLineToStartsAfresh) {
  Bitmap line(32, 8, kGrey), poly(32, 8, kGrey), twoLines(32, 8, kGrey);
  for (Bitmap* b : {&line, &poly, &twoLines}) {
    DeviceContext dc(*b);
    dc.SelectPen({PenStyle::Dot, 1, gdi::kBlack});
    dc.SetBkMode(gdi::BkMode::Transparent);
    if (b == &line) {
      dc.MoveTo(2, 3);
      dc.LineTo(30, 3);
    } else if (b == &poly) {
      const Point points[] = {{2, 3}, {7, 3}, {30, 3}};
      dc.Polyline(points);
      EXPECT_EQ(dc.currentPosition(), (Point{0, 0}));  // Polyline leaves it alone
    } else {
      dc.MoveTo(2, 3);
      dc.LineTo(7, 3);
      dc.LineTo(30, 3);
    }
  }
  EXPECT_EQ(poly, line);
  EXPECT_NE(twoLines, line);
  EXPECT_EQ(twoLines.at(7, 3), gdi::kBlack);  // the second dot starts over at 7
  EXPECT_EQ(line.at(7, 3), kGrey);
}

TEST(StrokePath, WidePenPaintsEveryPixelOnceUnderXor) {
  // Sharp turns and a crossing: joins and the crossing overlap several bands.
  const Point path[] = {{4, 4}, {40, 10}, {6, 16}, {40, 40}, {20, 2}, {8, 40}};
  for (bool closed : {false, true}) {
    for (int width : {2, 3, 6, 11}) {
      Bitmap copy(48, 48, gdi::kWhite), xored(48, 48, gdi::kWhite);
      DeviceContext c(copy), x(xored);
      c.SelectPen(Pen::Solid(width, gdi::kBlack));
      x.SelectPen(Pen::Solid(width, gdi::kWhite));
      x.SetROP2(gdi::Rop2::XorPen);
      gdi::StrokePath(c, path, closed);
      gdi::StrokePath(x, path, closed);
      EXPECT_EQ(xored, copy) << "width " << width << (closed ? " closed" : " open");
    }
  }
}

TEST(LineTo, RoundDabIsTheEllipsePixelSetOfItsWidth) {
  // The reference ellipses with a one-pixel pen cover exactly the w x w dab.
  for (int w : {8, 16, 41}) {
    std::string error;
    const std::string name = std::to_string(w) + "x" + std::to_string(w);
    const auto ref = codecs::ReadBmpFile(
        std::string(VELLIX_FIXTURES) + "/gdi/cases/ellipse_" + name + "_w1.bmp", error);
    ASSERT_TRUE(ref) << error;
    Bitmap dab(ref->width(), ref->height(), gdi::kWhite);
    DeviceContext dc(dab);
    dc.SelectPen(Pen::Solid(w, gdi::kBlack));
    dc.MoveTo(5 + w / 2, 5 + w / 2);
    dc.LineTo(5 + w / 2, 5 + w / 2);
    for (int y = 0; y < ref->height(); ++y)
      for (int x = 0; x < ref->width(); ++x)
        ASSERT_EQ(dab.at(x, y) == gdi::kBlack, ref->at(x, y) != gdi::kWhite)
            << "width " << w << " at " << x << "," << y;
  }
}

TEST(LineTo, NullPenDrawsNothingButMoves) {
  Bitmap bmp(16, 16, kGrey);
  DeviceContext dc(bmp);
  dc.SelectPen(Pen::Null());
  dc.LineTo(15, 9);
  EXPECT_EQ(Painted(bmp), 0);
  EXPECT_EQ(dc.currentPosition(), (Point{15, 9}));
}

}  // namespace
