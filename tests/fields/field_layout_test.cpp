#include <gtest/gtest.h>

#include "fields/field_layout.h"
#include "platform/codecs/bmp.h"
#include "tests/support/temp_dir.h"

namespace vellix {
namespace {

MergeField TextField(const std::string& text, gdi::Rect box) {
  MergeField f;
  f.text = text;
  f.box = box;
  f.size = 12;
  return f;
}

TEST(FieldLayout, PutsEachLineBelowTheLastInTheFieldsFontAndColour) {
  FieldLayout layout(2.0f);
  MergeField f = TextField("", {10, 20, 400, 200});
  f.bold = true;
  f.color = 0x0000FF;
  f.align = FieldAlign::Right;
  const FieldDrawing d = layout.layOut(f, "Anna\n\nLeeds");
  ASSERT_EQ(d.texts.size(), 2u);  // the empty line takes its place but draws nothing
  EXPECT_EQ(d.texts[0].text, "Anna");
  EXPECT_EQ(d.texts[0].font.pixelSize, 24);  // 12 points at 2 pixels each
  EXPECT_TRUE(d.texts[0].font.bold);
  EXPECT_EQ(d.texts[0].font.color, 0x0000FFu);
  EXPECT_EQ(d.texts[0].align, platform::TextAlign::Right);
  EXPECT_EQ(d.texts[0].x, 10);
  EXPECT_EQ(d.texts[0].w, 390);
  EXPECT_EQ(d.texts[0].y, 20);
  EXPECT_GT(d.texts[0].h, 24);
  EXPECT_NEAR(d.texts[1].y, 20 + 2 * d.texts[0].h, 0.01);
  EXPECT_TRUE(d.rects.empty());
}

TEST(FieldLayout, ShrinksOnlyTextWiderThanTheBox) {
  FieldLayout layout(2.0f);
  MergeField f = TextField("", {0, 0, 100, 100});
  f.shrink = true;
  EXPECT_EQ(layout.layOut(f, "ab").texts[0].font.pixelSize, 24);
  const FieldDrawing wide = layout.layOut(f, "short\na much longer line of text");
  EXPECT_LT(wide.texts[0].font.pixelSize, 24);
  EXPECT_EQ(wide.texts[0].font.pixelSize, wide.texts[1].font.pixelSize);
  f.shrink = false;
  EXPECT_EQ(layout.layOut(f, "a much longer line of text").texts[0].font.pixelSize, 24);
}

// Where the lines of a drawing reach: the union of their boxes, from the
// top of the first to the bottom of the last line's letters.
struct Reach {
  float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
};
Reach ReachOf(const FieldDrawing& d) {
  Reach r;
  for (const FieldText& t : d.texts) {
    r.left = std::min(r.left, t.x);
    r.top = std::min(r.top, t.y);
    r.right = std::max(r.right, t.x + t.w);
    r.bottom = std::max(r.bottom, t.y + t.h);
  }
  return r;
}

// Shrink fits the height too: four lines in a box three lines high all
// print, smaller, inside the box; at the smallest size what still does not
// fit is clipped (lines below the box left out, a long line cut) and said.
TEST(FieldLayout, ShrinkFitsTheBoxsHeightAndClipsWhatCannotFitAtFourPoints) {
  FieldLayout layout(2.0f);
  MergeField f = TextField("", {10, 10, 500, 10 + 3 * 28});  // three lines of 12 pt
  f.shrink = true;
  const FieldDrawing three = layout.layOut(f, "Ann\nOak Lane\nLeeds");
  EXPECT_EQ(three.texts[0].font.pixelSize, 24);
  EXPECT_EQ(three.warning, "");
  const FieldDrawing four = layout.layOut(f, "Ann\nFlat B\nOak Lane\nLeeds");
  ASSERT_EQ(four.texts.size(), 4u);
  EXPECT_LT(four.texts[0].font.pixelSize, 24);
  EXPECT_GT(four.texts[0].font.pixelSize, 16);
  EXPECT_EQ(four.warning, "");
  EXPECT_LE(four.texts[3].y + four.texts[3].font.pixelSize, 94);

  std::string many;
  for (int i = 0; i < 40; ++i) many += "line " + std::to_string(i) + "\n";
  many += std::string(400, 'W');
  for (const bool shrink : {true, false}) {
    SCOPED_TRACE(shrink ? "shrink" : "none");
    f.shrink = shrink;
    const FieldDrawing clipped = layout.layOut(f, many);
    EXPECT_NE(clipped.warning, "");
    EXPECT_LT(clipped.texts.size(), 41u);
    EXPECT_EQ(clipped.texts[0].font.pixelSize, shrink ? 8 : 24);  // 4 pt at 2 pixels each
    EXPECT_GE(ReachOf(clipped).top, 10);
    EXPECT_LE(ReachOf(clipped).bottom, 94 + clipped.texts[0].h);
  }
  f.shrink = true;
  const FieldDrawing cut = layout.layOut(f, std::string(400, 'W'));
  ASSERT_EQ(cut.texts.size(), 1u);
  EXPECT_LT(cut.texts[0].text.size(), 400u);
  EXPECT_NE(cut.warning, "");
}

// Bottom and middle alignment, line spacing and word wrap place the lines
// inside the box as asked.
TEST(FieldLayout, LinesAreAlignedDownSpacedAndWrappedInTheBox) {
  FieldLayout layout(2.0f);
  MergeField f = TextField("", {10, 10, 400, 300});
  const FieldDrawing top = layout.layOut(f, "a\nb");
  f.valign = FieldVAlign::Bottom;
  const FieldDrawing bottom = layout.layOut(f, "a\nb");
  f.valign = FieldVAlign::Middle;
  const FieldDrawing middle = layout.layOut(f, "a\nb");
  ASSERT_EQ(top.texts.size(), 2u);
  const float lead = bottom.texts[0].y - top.texts[0].y;
  EXPECT_GT(lead, 100);
  EXPECT_NEAR(middle.texts[0].y - top.texts[0].y, lead / 2, 0.01);
  EXPECT_NEAR(bottom.texts[1].y + 24 * 1.15f, 300, 3);  // the last line's letters end at the box's bottom

  f.valign = FieldVAlign::Top;
  f.spacing = 2;
  const FieldDrawing spaced = layout.layOut(f, "a\nb");
  EXPECT_NEAR(spaced.texts[1].y - spaced.texts[0].y, 2 * (top.texts[1].y - top.texts[0].y), 0.01);

  f.spacing = 1;
  f.box = {0, 0, 150, 300};
  const std::string words = "the quick brown fox jumps over the lazy dog";
  EXPECT_EQ(layout.layOut(f, words).texts.size(), 1u);  // cut at the box, not wrapped
  f.wrap = true;
  const FieldDrawing wrapped = layout.layOut(f, words);
  ASSERT_GT(wrapped.texts.size(), 2u);
  std::string joined;
  for (const FieldText& t : wrapped.texts) joined += (joined.empty() ? "" : " ") + t.text;
  EXPECT_EQ(joined, words);
  EXPECT_EQ(wrapped.warning, "");
  EXPECT_EQ(wrapped.texts[0].font.pixelSize, 24);
}

// A turned field runs along the box's height: its lines' boxes stand
// upright inside the field's box and the font carries the turn.
TEST(FieldLayout, ATurnedFieldLaysOutAlongTheBoxsHeight) {
  FieldLayout layout(2.0f);
  MergeField f = TextField("", {100, 20, 160, 420});  // a spine: narrow and tall
  for (const int turn : {90, 270}) {
    SCOPED_TRACE(turn);
    f.rotation = turn;
    const FieldDrawing d = layout.layOut(f, "Vellix spine label");
    ASSERT_EQ(d.texts.size(), 1u);
    EXPECT_EQ(d.warning, "");
    const FieldText& t = d.texts[0];
    EXPECT_EQ(t.font.rotation, turn);
    EXPECT_EQ(t.h, 400);  // along the box's height
    EXPECT_GE(t.x, 100);
    EXPECT_LE(t.x + t.w, 160);
    EXPECT_EQ(turn == 90 ? t.x : t.x + t.w, turn == 90 ? 100 : 160);  // the top of the letters at the start side
  }
  f.rotation = 0;
  EXPECT_NE(layout.layOut(f, "Vellix spine label").warning, "");  // upright it does not fit
}

// At 72 / 25.4 points to the millimetre and 2 pixels to the point, a
// millimetre of the label is 5.67 design pixels.
constexpr float kPixelsPerMm = 2.0f * 72 / 25.4f;

float NarrowestBar(const FieldDrawing& d) {
  float narrowest = 1e9f;
  for (const FieldRect& r : d.rects) narrowest = std::min(narrowest, r.w);
  return narrowest;
}

// A module width in millimetres prints at that width; a box too narrow for
// it or too flat for its bars says so.
TEST(FieldLayout, ABarcodeTakesItsModuleWidthAndSaysWhenTheBoxIsTooSmall) {
  FieldLayout layout(2.0f);
  MergeField f = TextField("", {0, 0, 1000, 300});
  f.kind = FieldKind::Barcode;
  f.symbology = barcode::Symbology::Ean13;
  f.moduleMm = 0.33f;
  const FieldDrawing sized = layout.layOut(f, "590123412345");
  ASSERT_EQ(sized.problem, "");
  EXPECT_EQ(sized.warning, "");
  EXPECT_NEAR(NarrowestBar(sized), 0.33f * kPixelsPerMm, 0.01);

  f.box = {0, 0, 150, 300};
  const FieldDrawing narrow = layout.layOut(f, "590123412345");
  EXPECT_NE(narrow.warning.find("the box is too narrow for modules of 0.33 mm; they print at 0.2"), std::string::npos)
      << narrow.warning;
  EXPECT_LT(NarrowestBar(narrow), 0.33f * kPixelsPerMm);

  f.box = {0, 0, 1000, 40};
  const FieldDrawing flat = layout.layOut(f, "590123412345");
  EXPECT_NE(flat.warning.find("the box is too flat for this symbol"), std::string::npos) << flat.warning;

  f.symbology = barcode::Symbology::Qr;
  f.moduleMm = 0.5f;
  f.box = {0, 0, 1000, 1000};
  const FieldDrawing qr = layout.layOut(f, "ABC-123");
  EXPECT_EQ(qr.warning, "");
  EXPECT_NEAR(NarrowestBar(qr), 0.5f * kPixelsPerMm, 0.01);
}

// A picture is drawn whole inside its box, covering it (its middle cut to
// the box's proportions) or stretched; a file that cannot be read is the
// field's problem.
TEST(FieldLayout, APictureFitsItsBoxAsAsked) {
  testing_support::TempDir dir("vellix-picture-");
  std::string error;
  ASSERT_TRUE(codecs::WriteBmpFile((dir.path() / "wide.bmp").string(), gdi::Bitmap(200, 100, 0x0000FF), error));
  FieldLayout layout(2.0f);
  layout.setListPath((dir.path() / "list.csv").string());
  MergeField f = TextField("", {0, 0, 100, 100});
  f.kind = FieldKind::Picture;
  const FieldDrawing contain = layout.layOut(f, "wide.bmp");
  ASSERT_EQ(contain.problem, "");
  ASSERT_EQ(contain.pictures.size(), 1u);
  EXPECT_EQ(contain.pictures[0].w, 100);
  EXPECT_EQ(contain.pictures[0].h, 50);
  EXPECT_EQ(contain.pictures[0].y, 25);
  f.fit = PictureFit::Cover;
  const FieldDrawing cover = layout.layOut(f, "wide.bmp");
  ASSERT_EQ(cover.pictures.size(), 1u);
  EXPECT_EQ(cover.pictures[0].image->width(), 100);  // the middle 100 x 100 of it
  EXPECT_EQ(cover.pictures[0].w, 100);
  EXPECT_EQ(layout.layOut(f, "wide.bmp").pictures[0].image, cover.pictures[0].image);  // decoded once
  f.fit = PictureFit::Stretch;
  EXPECT_EQ(layout.layOut(f, "wide.bmp").pictures[0].h, 100);
  EXPECT_NE(layout.layOut(f, "none.bmp").problem, "");
  EXPECT_EQ(layout.layOut(f, "").problem, "the record names no picture file");
}

TEST(FieldLayout, ABarcodeFillsItsBoxAndCentresWhatIsLeft) {
  FieldLayout layout(2.0f);
  MergeField f = TextField("", {20, 10, 420, 110});
  f.kind = FieldKind::Barcode;
  f.color = 0x112233;
  const FieldDrawing d = layout.layOut(f, "ABC-123");
  ASSERT_TRUE(d.problem.empty()) << d.problem;
  ASSERT_FALSE(d.rects.empty());
  float left = 1e9f, right = 0, top = 1e9f, bottom = 0;
  for (const FieldRect& r : d.rects) {
    left = std::min(left, r.x);
    right = std::max(right, r.x + r.w);
    top = std::min(top, r.y);
    bottom = std::max(bottom, r.y + r.h);
    EXPECT_EQ(r.color, 0x112233u);
  }
  // Linear symbols take the box's width (less the quiet zones) and its
  // height less the text under the bars.
  EXPECT_GT(left, 20);
  EXPECT_LT(right, 420);
  EXPECT_NEAR((left + right) / 2, 220, 0.5);
  EXPECT_NEAR(top, 10, 0.5);
  ASSERT_EQ(d.texts.size(), 1u);
  EXPECT_EQ(d.texts[0].text, "ABC-123");
  EXPECT_GT(d.texts[0].y, bottom - 1);
  EXPECT_LT(d.texts[0].y + d.texts[0].h, 112);

  f.symbology = barcode::Symbology::Qr;
  const FieldDrawing qr = layout.layOut(f, "ABC-123");
  ASSERT_FALSE(qr.rects.empty());
  for (const FieldRect& r : qr.rects) {
    EXPECT_GE(r.x, 20 + 150 - 1);  // a square 100 high, centred in 400
    EXPECT_LE(r.x + r.w, 420 - 150 + 1);
  }

  f.symbology = barcode::Symbology::Ean13;
  const FieldDrawing refused = layout.layOut(f, "12AB");
  EXPECT_TRUE(refused.rects.empty());
  EXPECT_NE(refused.problem.find("Invalid character"), std::string::npos) << refused.problem;
}

TEST(FieldLayout, ABarcodeEncodedBeforeIsLaidOutAsOneEncodedHere) {
  FieldLayout layout(2.0f);
  MergeField f = TextField("", {20, 10, 420, 110});
  f.kind = FieldKind::Barcode;
  const auto same = [](const FieldDrawing& a, const FieldDrawing& b) {
    ASSERT_EQ(a.rects.size(), b.rects.size());
    for (std::size_t i = 0; i < a.rects.size(); ++i) {
      EXPECT_NEAR(a.rects[i].x, b.rects[i].x, 1e-3);
      EXPECT_NEAR(a.rects[i].y, b.rects[i].y, 1e-3);
      EXPECT_NEAR(a.rects[i].w, b.rects[i].w, 1e-3);
      EXPECT_NEAR(a.rects[i].h, b.rects[i].h, 1e-3);
    }
    ASSERT_EQ(a.texts.size(), b.texts.size());
    for (std::size_t i = 0; i < a.texts.size(); ++i) {
      EXPECT_EQ(a.texts[i].text, b.texts[i].text);
      EXPECT_NEAR(a.texts[i].y, b.texts[i].y, 1e-3);
      EXPECT_NEAR(a.texts[i].font.pixelSize, b.texts[i].font.pixelSize, 1e-3);
    }
    EXPECT_EQ(a.warning, b.warning);
  };
  for (const auto& [symbology, data] : {std::pair{barcode::Symbology::Code128, "ABC-123"},
                                        std::pair{barcode::Symbology::Ean13, "590123412345+12"},
                                        std::pair{barcode::Symbology::Qr, "ABC-123"}}) {
    SCOPED_TRACE(data);
    f.symbology = symbology;
    const barcode::Encoded encoded = barcode::Encode(symbology, data);
    ASSERT_TRUE(encoded.symbol);
    const EncodedField given{data, *encoded.symbol};
    same(layout.layOut(f, data, &given), layout.layOut(f, data));
    // A symbol of other data is not taken for this data.
    same(layout.layOut(f, "OTHER-9", &given), layout.layOut(f, "OTHER-9"));
  }
}

TEST(FieldLayout, PointsAreMeasuredOnThePrintedLabel) {
  // 240 design pixels for a one-inch label: 240 / 72 pixels per point.
  EXPECT_FLOAT_EQ(PointPixels(240, 1.0f), 240.0f / 72.0f);
  EXPECT_GT(PointPixels(0, 1.0f), 0);
}

}  // namespace
}  // namespace vellix
