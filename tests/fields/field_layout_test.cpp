#include <gtest/gtest.h>

#include "fields/field_layout.h"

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

TEST(FieldLayout, PointsAreMeasuredOnThePrintedLabel) {
  // 240 design pixels for a one-inch label: 240 / 72 pixels per point.
  EXPECT_FLOAT_EQ(PointPixels(240, 1.0f), 240.0f / 72.0f);
  EXPECT_GT(PointPixels(0, 1.0f), 0);
}

}  // namespace
}  // namespace vellix
