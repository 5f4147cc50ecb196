// Right-to-left and joined scripts: the order and forms of the glyphs, and
// the pictures TextOut draws from them.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>

#include "platform/gdi/text_codepage.h"
#include "platform/gdi/text_shaping.h"
#include "tests/platform/gdi/text_fixture.h"

namespace {

using namespace text_test;

// DejaVu Sans, which has Hebrew and Arabic letters.
const char* const kWorld = "Pinned World";
const std::string kWorldFile = kFonts + "DejaVuSans.ttf";

class Shaping : public TextTest {
 protected:
  void SetUp() override {
    TextTest::SetUp();
    ASSERT_EQ(FT_Init_FreeType(&library_), 0);
    ASSERT_EQ(FT_New_Face(library_, kWorldFile.c_str(), 0, &face_), 0);
    FT_Set_Pixel_Sizes(face_, 0, 32);
    static const bool pinned = gdi::AddFontFile(kWorld, kWorldFile);
    ASSERT_TRUE(pinned);
  }
  void TearDown() override {
    if (face_) FT_Done_Face(face_);
    if (library_) FT_Done_FreeType(library_);
  }
  char32_t Glyph(char32_t c) const { return gdi::kGlyphKey + FT_Get_Char_Index(face_, c); }

  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

const std::u32string kShalom = U"\u05E9\u05DC\u05D5\u05DD";  // shalom
const std::u32string kSalam = U"\u0633\u0644\u0627\u0645";   // salam

TEST_F(Shaping, LeftToRightTextKeepsItsCharacters) {
  for (const std::u32string& text : {std::u32string(U"Label 12 (x)"), std::u32string(U"")})
    EXPECT_EQ(gdi::DisplayOrder(text, face_), text);
}

TEST_F(Shaping, HebrewRunsRightToLeft) {
  const std::u32string keys = gdi::DisplayOrder(kShalom, face_);
  const std::u32string reversed{Glyph(kShalom[3]), Glyph(kShalom[2]), Glyph(kShalom[1]),
                                Glyph(kShalom[0])};
  EXPECT_EQ(keys, reversed);
}

// Between left-to-right words the Hebrew word is turned round in its place,
// and the Latin words around it keep their characters.
TEST_F(Shaping, MixedTextTurnsOnlyTheRightToLeftRun) {
  const std::u32string keys = gdi::DisplayOrder(U"ab " + kShalom + U" cd", face_);
  ASSERT_EQ(keys.size(), 10u);
  EXPECT_EQ(keys.substr(0, 3), U"ab ");
  EXPECT_EQ(keys[3], Glyph(kShalom[3]));
  EXPECT_EQ(keys[6], Glyph(kShalom[0]));
  EXPECT_EQ(keys.substr(7), U" cd");
}

// In a right-to-left paragraph the first run goes rightmost: the digits
// come first from the left, the Latin word last, and the spaces between
// belong to the right-to-left run. Text with no right-to-left character
// stays as it is.
TEST_F(Shaping, RightToLeftParagraphPutsTheFirstRunOnTheRight) {
  const auto rtl = gdi::Paragraph::RightToLeft;
  const std::u32string keys = gdi::DisplayOrder(U"ab " + kShalom + U" 12", face_, rtl);
  const std::u32string expected = U"12" + std::u32string{Glyph(' '), Glyph(kShalom[3]), Glyph(kShalom[2]),
                                                         Glyph(kShalom[1]), Glyph(kShalom[0]), Glyph(' ')} +
                                  U"ab";
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(gdi::DisplayOrder(U"ab 12", face_, rtl), U"ab 12");
}

// Arabic letters take their joined forms, right to left: seen (first,
// rightmost) in its initial form, lam and alef joined; meem after alef, which
// joins nothing on its left, stays isolated (leftmost).
TEST_F(Shaping, ArabicLettersJoin) {
  const std::u32string keys = gdi::DisplayOrder(kSalam, face_);
  const std::u32string isolated{Glyph(kSalam[3]), Glyph(kSalam[2]), Glyph(kSalam[1]),
                                Glyph(kSalam[0])};
  ASSERT_GE(keys.size(), 3u);  // lam and alef may be one ligature
  EXPECT_NE(keys, isolated);
  EXPECT_NE(keys.back(), Glyph(kSalam[0]));
  EXPECT_EQ(keys.front(), Glyph(kSalam[3]));
}

// What TextOut draws: the Hebrew word is its letters placed from the right
// end leftwards; the Arabic word is not its isolated letters so placed.
TEST_F(Shaping, TextOutDrawsRightToLeftAndJoined) {
  // Draws the word whole, or letter by letter from its right end.
  auto draw = [&](const std::string& bytes, int charSet, bool byLetter) {
    gdi::Bitmap bmp(240, 60);
    gdi::DeviceContext dc(bmp);
    dc.SetBkMode(gdi::BkMode::Transparent);
    gdi::LogFont font = Font(-32, kWorld);
    font.charSet = charSet;
    dc.SelectFont(font);
    if (!byLetter) {
      dc.TextOut(10, 10, bytes);
      return bmp;
    }
    int x = 10 + dc.GetTextExtent(bytes).cx;
    for (char c : bytes) {
      x -= dc.GetTextExtent(std::string(1, c)).cx;
      dc.TextOut(x, 10, std::string(1, c));
    }
    return bmp;
  };
  const std::string shalom = "\xF9\xEC\xE5\xED", salam = "\xD3\xE1\xC7\xE3";
  const gdi::Bitmap hebrew = draw(shalom, gdi::kHebrewCharSet, false);
  EXPECT_GT(Ink(hebrew), 0);
  EXPECT_LT(Differences(hebrew, draw(shalom, gdi::kHebrewCharSet, true)), 10);
  EXPECT_GT(Differences(draw(salam, gdi::kArabicCharSet, false),
                        draw(salam, gdi::kArabicCharSet, true)),
            100);
}

}  // namespace
