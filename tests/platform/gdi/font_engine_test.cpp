#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <strings.h>

#include "platform/gdi/font_list.h"
#include "platform/gdi/text_codepage.h"
#include "text_fixture.h"

namespace {

using gdi::LogFont;
using text_test::TextTest;

LogFont Face(const char* name, int weight = 400, bool italic = false) {
  LogFont f;
  f.faceName = name;
  f.weight = weight;
  f.italic = italic;
  return f;
}

// The metric twins of the Windows core fonts come from fonts-liberation2,
// which every machine Vellix runs on has.
TEST(FontMatch, WindowsFacesFindTheirMetricTwins) {
  struct Row {
    const char* face;
    const char* family;
  };
  for (const Row& row : {Row{"Arial", "Liberation Sans"}, Row{"arial", "Liberation Sans"},
                         Row{"Times New Roman", "Liberation Serif"},
                         Row{"Courier New", "Liberation Mono"}}) {
    SCOPED_TRACE(row.face);
    const gdi::ResolvedFont regular = gdi::ResolveFont(Face(row.face));
    EXPECT_EQ(regular.family, row.family);
    EXPECT_FALSE(regular.syntheticBold);
    const gdi::ResolvedFont bold = gdi::ResolveFont(Face(row.face, 700));
    EXPECT_EQ(bold.family, row.family);
    EXPECT_NE(bold.file, regular.file);  // the family's own bold face
    EXPECT_FALSE(bold.syntheticBold);
    const gdi::ResolvedFont italic = gdi::ResolveFont(Face(row.face, 400, true));
    EXPECT_NE(italic.file, regular.file);
    EXPECT_FALSE(italic.syntheticItalic);
  }
}

TEST(FontMatch, UnknownOrEmptyFaceFallsBackToTheDesktopSans) {
  const gdi::ResolvedFont sans = gdi::ResolveFont(Face("sans-serif"));
  ASSERT_FALSE(sans.file.empty());
  for (const char* face : {"No Such Face 1234", ""}) {
    SCOPED_TRACE(face);
    const gdi::ResolvedFont r = gdi::ResolveFont(Face(face));
    EXPECT_EQ(r.file, sans.file);
    EXPECT_GT(gdi::GetTextMetrics(Face(face)).height, 0);
  }
}

TEST(FontList, ListsScalableFamiliesSortedWithoutRegardToCase) {
  const std::vector<std::string> families = gdi::FontFamilies();
  ASSERT_FALSE(families.empty());
  EXPECT_TRUE(std::is_sorted(families.begin(), families.end(), [](auto& a, auto& b) {
    return strcasecmp(a.c_str(), b.c_str()) < 0;
  }));
  EXPECT_EQ(std::adjacent_find(families.begin(), families.end()), families.end());
  // The metric aliases are offered, so the default face "Arial" can be chosen.
  for (const char* family : {"Liberation Sans", "Liberation Serif", "DejaVu Sans", "Arial",
                             "Times New Roman", "Courier New"})
    EXPECT_NE(std::find(families.begin(), families.end(), family), families.end()) << family;
}

// Symbol and dingbat faces put pictures in the letters' places; the font
// list names them in its own face. Those faces come with fonts-urw-base35.
TEST(FontList, SymbolFacesAreToldFromFacesWithLatinLetters) {
  for (const char* family : {"Liberation Sans", "DejaVu Sans", "no such family"})
    EXPECT_TRUE(gdi::FamilyHasLatinLetters(family)) << family;
  const std::vector<std::string> families = gdi::FontFamilies();
  int symbolFaces = 0;
  for (const char* family : {"D050000L", "Standard Symbols PS"}) {
    if (std::find(families.begin(), families.end(), family) == families.end()) continue;
    ++symbolFaces;
    EXPECT_FALSE(gdi::FamilyHasLatinLetters(family)) << family;
  }
  if (symbolFaces == 0) GTEST_SKIP() << "no symbol faces installed";
}

TEST_F(TextTest, PinnedFilesResolveWithoutRegardToCase) {
  const gdi::ResolvedFont r = gdi::ResolveFont(Face("PINNED sans", 700));
  EXPECT_EQ(r.family, "Liberation Sans");
  EXPECT_EQ(r.file, text_test::kFonts + "LiberationSans-Bold.ttf");
  EXPECT_FALSE(r.syntheticBold);

  const gdi::ResolvedFont synthetic = gdi::ResolveFont(Face(text_test::kRegularOnly, 700, true));
  EXPECT_EQ(synthetic.file, text_test::kFonts + "LiberationSans-Regular.ttf");
  EXPECT_TRUE(synthetic.syntheticBold);
  EXPECT_TRUE(synthetic.syntheticItalic);
}

TEST(FontPin, RefusesWhatIsNotAFont) {
  EXPECT_FALSE(gdi::AddFontFile("Broken", text_test::kFonts + "LICENSE-Liberation.txt"));
  EXPECT_FALSE(gdi::AddFontFile("Broken", text_test::kFonts + "missing.ttf"));
  // The name was not taken over: it still resolves through fontconfig.
  EXPECT_FALSE(gdi::ResolveFont(Face("Broken")).file.empty());
}

// Liberation Sans: units per em 2048, Windows ascent 1854, descent 434.
TEST_F(TextTest, CharacterHeightScalesTheWindowsAscentAndDescent) {
  for (int em : {8, 11, 13, 16, 19, 27, 40, 88, 203}) {
    SCOPED_TRACE(em);
    const gdi::TextMetrics m = gdi::GetTextMetrics(Font(-em));
    EXPECT_EQ(m.ascent, std::lround(1854.0 * em / 2048));
    EXPECT_EQ(m.descent, std::lround(434.0 * em / 2048));
    EXPECT_EQ(m.height, m.ascent + m.descent);
    EXPECT_EQ(m.internalLeading, m.height - em);
  }
}

TEST_F(TextTest, CellHeightIsExactlyThePositiveHeight) {
  for (int cell : {1, 2, 5, 12, 19, 22, 50, 151}) {
    SCOPED_TRACE(cell);
    const gdi::TextMetrics m = gdi::GetTextMetrics(Font(cell));
    EXPECT_EQ(m.height, cell);
    EXPECT_EQ(m.ascent + m.descent, cell);
  }
  // A cell height equal to a character height's cell gives that font, give
  // or take the rounding of the size to whole pixels.
  for (int em : {12, 19, 40}) {
    const gdi::TextMetrics byEm = gdi::GetTextMetrics(Font(-em));
    const gdi::TextMetrics byCell = gdi::GetTextMetrics(Font(byEm.height));
    EXPECT_NEAR(byCell.ascent, byEm.ascent, 1) << em;
    const int w = gdi::TextWidth(Font(-em), "Hamburgefonts");
    EXPECT_NEAR(gdi::TextWidth(Font(byEm.height), "Hamburgefonts"), w, w / em + 2) << em;
  }
}

TEST_F(TextTest, UnderlineLiesBelowAndStrikeOutAboveTheBaseline) {
  for (int em : {10, 19, 60}) {
    SCOPED_TRACE(em);
    const gdi::TextMetrics m = gdi::GetTextMetrics(Font(-em));
    EXPECT_GE(m.underlineThickness, 1);
    EXPECT_LE(m.underlineTop + m.underlineThickness, m.descent);
    EXPECT_GE(m.strikeOutThickness, 1);
    EXPECT_GT(m.strikeOutTop, 0);
    EXPECT_LT(m.strikeOutTop, m.ascent / 2);
  }
}

TEST_F(TextTest, ExtentIsTheSumOfWholePixelAdvancesWithoutKerning) {
  gdi::Bitmap bmp(1, 1);
  gdi::DeviceContext dc(bmp);
  // "AV", "To" and "Wa" are kerned pairs in the font; measuring ignores that.
  const std::string text = "AVATo Wa ffi 0123 \xe9\x80";
  for (int height : {-9, -13, -19, -25, -37, -51, 33}) {
    SCOPED_TRACE(height);
    dc.SelectFont(Font(height));
    int sum = 0;
    for (char c : text) sum += dc.GetTextExtent(std::string_view(&c, 1)).cx;
    const gdi::Size extent = dc.GetTextExtent(text);
    EXPECT_EQ(extent.cx, sum);
    EXPECT_EQ(extent.cy, gdi::GetTextMetrics(Font(height)).height);
    EXPECT_EQ(gdi::TextWidth(Font(height), text), sum);
  }
}

TEST_F(TextTest, EmptyTextHasNoWidthButTheCellHeight) {
  gdi::Bitmap bmp(1, 1);
  gdi::DeviceContext dc(bmp);
  dc.SelectFont(Font(-19));
  EXPECT_EQ(dc.GetTextExtent(""), (gdi::Size{0, gdi::GetTextMetrics(Font(-19)).height}));
}

TEST_F(TextTest, StylesChangeTheWidth) {
  LogFont plain = Font(-30), bold = Font(-30), synthetic = Font(-30, text_test::kRegularOnly);
  bold.weight = 700;
  synthetic.weight = 700;
  const char* text = "Hamburgefonts";
  const int w = gdi::TextWidth(plain, text);
  EXPECT_GT(gdi::TextWidth(bold, text), w);
  // Emboldening adds whole pixels to every advance.
  EXPECT_GE(gdi::TextWidth(synthetic, text), w + 13);
  // Weight 0 is "don't care": regular.
  LogFont dontCare = plain;
  dontCare.weight = 0;
  EXPECT_EQ(gdi::TextWidth(dontCare, text), w);
  // A width asks for that average character width.
  LogFont wide = plain;
  wide.width = 2 * gdi::GetTextMetrics(plain).averageCharWidth;
  EXPECT_NEAR(gdi::TextWidth(wide, text), 2 * w, w / 10);
  EXPECT_EQ(gdi::GetTextMetrics(wide).height, gdi::GetTextMetrics(plain).height);
}

TEST_F(TextTest, AbsurdSizesAreClampedNotFatal) {
  for (int height : {-1, 0, 1, -100000, 100000, std::numeric_limits<int>::min()}) {
    SCOPED_TRACE(height);
    const gdi::TextMetrics m = gdi::GetTextMetrics(Font(height));
    EXPECT_GT(m.height, 0);
    EXPECT_LT(m.height, 30000);
  }
}

TEST(CodePage, MapsWindows1252ToUnicode) {
  struct Row {
    unsigned char byte;
    char32_t code;
  };
  for (const Row& r : {Row{'A', U'A'}, Row{0x80, 0x20AC}, Row{0x85, 0x2026}, Row{0x92, 0x2019},
                       Row{0x9F, 0x0178}, Row{0x81, 0x81}, Row{0xA0, 0xA0}, Row{0xE9, 0xE9},
                       Row{0xFF, 0xFF}, Row{0, 0}})
    EXPECT_EQ(gdi::CodePointOf(r.byte), r.code) << int{r.byte};
}

}  // namespace
