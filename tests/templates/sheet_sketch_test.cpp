#include <gtest/gtest.h>

#include <limits>
#include <tuple>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/dc.h"
#include "templates/sheet_sketch.h"

namespace vellix {
namespace {

constexpr gdi::Color kFace = gdi::Rgb(212, 208, 200);
const SketchStyle kChooser{{30, 5}, {5, 20}, kFace, kFace};
const SketchStyle kEditor{{35, 5}, {14, 43}, gdi::kBlack, gdi::kBlack};

LabelTemplate Sheet(float width, float height, int rows, int columns, int shape = kShapeSquared) {
  LabelTemplate t = BuiltInTemplate();
  t.Width = width;
  t.Height = height;
  t.Rows = rows;
  t.Columns = columns;
  t.Shape = shape;
  return t;
}

gdi::Bitmap Sketch(const LabelTemplate& t, const SketchStyle& style, int height = 232) {
  gdi::Bitmap area(kSketchAreaWidth, height, gdi::Rgb(1, 2, 3));
  gdi::DeviceContext dc(area);
  DrawSheetSketch(dc, height, t, style);
  return area;
}

TEST(SheetSketch, TheBuiltInTemplateIsPortraitWithItsMeasuresRounded) {
  const LabelTemplate t = BuiltInTemplate();
  EXPECT_FLOAT_EQ(NeededSheetWidth(t), 8.313f);
  const SketchLayout l = LayoutSheetSketch(t, kChooser);
  EXPECT_FALSE(l.landscape);
  EXPECT_EQ(l.offset, (gdi::Point{30, 5}));
  EXPECT_EQ(l.sx, 20);
  EXPECT_EQ(l.sy, 20);
  EXPECT_EQ(l.lw, 52);  // Round(52.5): halves go to even
  EXPECT_EQ(l.lh, 20);
  EXPECT_EQ(l.hs, 2);   // Round(2.5)
  EXPECT_EQ(l.vs, 0);   // rows touch
  EXPECT_EQ(l.lx, 4);   // Round(3.76)
  EXPECT_EQ(l.ty, 10);

  const gdi::Bitmap area = Sketch(t, kChooser);
  EXPECT_EQ(area.at(0, 0), kFace);
  EXPECT_EQ(area.at(224, 231), kFace);
  EXPECT_EQ(area.at(31, 6), gdi::kWhite);  // the page
  EXPECT_EQ(area.at(30, 5), kFace);        // outlined in the face colour
  // The first label's rounded box: (34, 15) to (86, 35), corners 13 by 5.
  EXPECT_EQ(area.at(60, 15), gdi::kBlack);
  EXPECT_EQ(area.at(60, 25), gdi::kWhite);
  EXPECT_EQ(area.at(34, 25), gdi::kBlack);
  EXPECT_EQ(area.at(34, 15), gdi::kWhite);  // a rounded corner
  // The next column 54 pixels on, the next row 20 pixels down (touching).
  EXPECT_EQ(area.at(88, 25), gdi::kBlack);
  EXPECT_EQ(area.at(87, 25), gdi::kWhite);
  EXPECT_EQ(area.at(60, 35), gdi::kBlack);
  // Ten rows: the last ends at 15 + 200.
  EXPECT_EQ(area.at(60, 214), gdi::kBlack);
  EXPECT_EQ(area.at(60, 216), gdi::kWhite);
}

TEST(SheetSketch, FourColumnsOf225InchesGoLandscapeWith16PixelsAnInchDown) {
  LabelTemplate t = Sheet(2.25f, 1, 8, 4);
  t.LeftMargin = 0.2f;
  t.HSpace = 0.1f;
  t.TopMargin = 0.5f;
  const SketchLayout chooser = LayoutSheetSketch(t, kChooser);
  EXPECT_TRUE(chooser.landscape);
  EXPECT_EQ(chooser.offset, (gdi::Point{5, 20}));
  EXPECT_EQ(chooser.pageWidth, 220);
  EXPECT_EQ(chooser.pageHeight, 140);
  EXPECT_EQ(chooser.sx, 20);
  EXPECT_EQ(chooser.sy, 16);
  EXPECT_EQ(chooser.lw, 45);
  EXPECT_EQ(chooser.lh, 16);
  EXPECT_EQ(chooser.ty, 8);
  EXPECT_EQ(LayoutSheetSketch(t, kEditor).offset, (gdi::Point{14, 43}));

  const gdi::Bitmap area = Sketch(t, kChooser);
  EXPECT_EQ(area.at(6, 21), gdi::kWhite);
  EXPECT_EQ(area.at(6, 160), kFace);  // below the landscape page
  // The first squared label: (9, 28) to (54, 44).
  EXPECT_EQ(area.at(9, 28), gdi::kBlack);
  EXPECT_EQ(area.at(53, 43), gdi::kBlack);
  EXPECT_EQ(area.at(30, 35), gdi::kWhite);
  // Rows of 16 pixels: the second label of the column starts at 44.
  EXPECT_EQ(area.at(30, 44), gdi::kBlack);
}

TEST(SheetSketch, TheEditorDrawsOnBlack) {
  const gdi::Bitmap area = Sketch(BuiltInTemplate(), kEditor, 315);
  EXPECT_EQ(area.at(0, 0), gdi::kBlack);
  EXPECT_EQ(area.at(224, 314), gdi::kBlack);
  EXPECT_EQ(area.at(35, 5), gdi::kBlack);   // outline
  EXPECT_EQ(area.at(36, 6), gdi::kWhite);   // page
  EXPECT_EQ(area.at(65, 25), gdi::kWhite);  // inside the first label at (39, 15)
  EXPECT_EQ(area.at(65, 15), gdi::kBlack);
}

TEST(SheetSketch, ShapesAndCornersFollowTheTemplate) {
  const gdi::Bitmap round = Sketch(Sheet(2, 2, 1, 1, kShapeRound), kChooser);
  // A 40 x 40 circle at (34, 15): its box corner is page, its middle label.
  EXPECT_EQ(round.at(35, 16), gdi::kWhite);
  EXPECT_EQ(round.at(54, 15), gdi::kBlack);
  const gdi::Bitmap none = Sketch(Sheet(2, 2, 1, 1, 7), kChooser);
  EXPECT_EQ(none.at(54, 15), gdi::kWhite);  // an unknown shape draws nothing
}

TEST(SheetSketch, HugeAndNegativeSheetsDrawAtOnce) {
  // Two billion rows and columns would never finish one by one; only those
  // that can show are drawn. They need a landscape page: labels from (9, 28),
  // 2 by 2 pixels, 4 apart across and touching down.
  const int most = std::numeric_limits<int>::max();
  const gdi::Bitmap many = Sketch(Sheet(0.1f, 0.1f, most, most), kChooser);
  EXPECT_EQ(many.at(9, 28), gdi::kBlack);
  EXPECT_EQ(many.at(221, 228), gdi::kBlack);  // labels run past the page
  EXPECT_EQ(many.at(223, 100), gdi::kWhite);  // the gap, on the page
  // Labels far to the left that reach back into view: column 909 of a
  // sheet 20000 pixels to the left covers x 3 to 23.
  LabelTemplate left = Sheet(1, 1, 1, most);
  left.LeftMargin = -1000;
  const gdi::Bitmap back = Sketch(left, kChooser);
  EXPECT_EQ(back.at(3, 28), gdi::kBlack);
  EXPECT_EQ(back.at(2, 28), kFace);
  Sketch(Sheet(0, 0, most, most), kChooser);
  const gdi::Bitmap negative = Sketch(Sheet(-2, -1, -2, 3), kChooser);
  EXPECT_EQ(negative.at(31, 6), gdi::kWhite);  // no rows: just the page
  LabelTemplate huge = Sheet(3e38f, 3e38f, 3, 3);
  Sketch(huge, kChooser);  // the measures are cut, nothing overflows
}

TEST(SheetSketch, EachPaperFitsLettersBoxAtItsOwnProportions) {
  const PaperInches a4{210 / 25.4, 297 / 25.4};
  const PaperInches legal{8.5, 14};
  const struct {
    PaperInches paper;
    bool landscape;
    SketchPage page;
  } cases[] = {
      {kLetterInches, false, {170, 220, 20, 20}},
      {kLetterInches, true, {220, 140, 20, 16}},
      {a4, false, {156, 220, 19, 19}},
      {a4, true, {220, 128, 19, 15}},
      {legal, false, {134, 220, 16, 16}},
  };
  for (const auto& c : cases) {
    const SketchPage p = FitPaperInBox(c.paper, c.landscape, c.landscape ? 220 : 170, c.landscape ? 140 : 220);
    EXPECT_EQ(std::tie(p.width, p.height, p.sx, p.sy),
              std::tie(c.page.width, c.page.height, c.page.sx, c.page.sy))
        << c.paper.width << " x " << c.paper.height << (c.landscape ? " landscape" : "");
  }
}

// An A4 sheet whose labels end 198.8 mm across and 287 mm down lies inside
// its A4 page; on Letter's page it would hang below it.
TEST(SheetSketch, AnA4SheetLiesOnItsA4Page) {
  LabelTemplate t = Sheet(63.5f / 25.4f, 38.1f / 25.4f, 7, 3);
  t.LeftMargin = 7.2f / 25.4f;
  t.HSpace = 2.5f / 25.4f;
  t.TopMargin = 15.15f / 25.4f;
  t.VSpace = 0;
  const SketchLayout l = LayoutSheetSketch(t, kChooser, {210 / 25.4, 297 / 25.4});
  EXPECT_FALSE(l.landscape);
  const int right = l.lx + 3 * l.lw + 2 * l.hs, bottom = l.ty + 7 * l.lh;
  EXPECT_LE(right, l.pageWidth);
  EXPECT_LE(bottom, l.pageHeight);
  const SketchLayout letter = LayoutSheetSketch(t, kChooser);
  EXPECT_GT(letter.ty + 7 * letter.lh, letter.pageHeight) << "the fault this mends";
}

}  // namespace
}  // namespace vellix
