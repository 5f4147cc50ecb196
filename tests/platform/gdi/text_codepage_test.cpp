// Text in a font's character set: its bytes read in that code page, drawn
// with a face that has the script's letters.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/gdi/dc.h"
#include "platform/gdi/font_engine.h"
#include "platform/gdi/text_codepage.h"

namespace gdi {
namespace {

struct ScriptCase {
  int charSet;
  std::string bytes;     // the word in the character set's code page
  std::u32string word;   // what it says
};

// The same words as the metafile fixture charsets.wmf.
const ScriptCase kScripts[] = {
    {kRussianCharSet, "\xCF\xF0\xE8\xE2\xE5\xF2", U"Привет"},
    {kHebrewCharSet, "\xF9\xEC\xE5\xED", U"שלום"},
    {kArabicCharSet, "\xD3\xE1\xC7\xE3", U"سلام"},
    {kThaiCharSet, "\xCA\xC7\xD1\xCA\xB4\xD5", U"สวัสดี"},
    {kShiftJisCharSet, "\x93\xFA\x96\x7B\x8C\xEA", U"日本語"},
    {kGb2312CharSet, "\xD6\xD0\xCE\xC4\xD7\xD6", U"中文字"},
};

TEST(CodePage, BytesAreReadInTheCharacterSetsCodePage) {
  for (const ScriptCase& c : kScripts) {
    SCOPED_TRACE(c.charSet);
    EXPECT_EQ(DecodeText(c.bytes, c.charSet), c.word);
  }
  // ANSI, DEFAULT and unknown sets are Windows-1252; SYMBOL keeps each byte.
  EXPECT_EQ(DecodeText("\x80\xE9", kAnsiCharSet), U"\u20AC\u00E9");
  EXPECT_EQ(DecodeText("\x80\xE9", kDefaultCharSet), U"\u20AC\u00E9");
  EXPECT_EQ(DecodeText("\x80\xE9", 99), U"\u20AC\u00E9");
  EXPECT_EQ(DecodeText("\x80\xE9", kSymbolCharSet), U"\u0080\u00E9");
  // A lead byte without its trail, or a byte the code page leaves out, is
  // one replacement character; the text goes on after it.
  EXPECT_EQ(DecodeText("A\x93", kShiftJisCharSet), U"A\uFFFD");
  EXPECT_EQ(DecodeText("\xFF" "A", kShiftJisCharSet), U"\uFFFDA");
  EXPECT_EQ(DecodeText("", kThaiCharSet), U"");
}

// "Arial" (Liberation Sans here) has no Thai or Chinese letters; the face
// drawn for each script has every letter of its word.
TEST(CodePage, TheFaceHasTheScriptsLetters) {
  FT_Library library = nullptr;
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  for (const ScriptCase& c : kScripts) {
    LogFont font;
    font.height = -24;
    font.charSet = c.charSet;
    const ResolvedFont resolved = ResolveFont(font);
    SCOPED_TRACE(std::to_string(c.charSet) + " " + resolved.family);
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Face(library, resolved.file.c_str(), 0, &face), 0) << resolved.file;
    for (char32_t ch : c.word) EXPECT_NE(FT_Get_Char_Index(face, ch), 0u) << std::hex << static_cast<std::uint32_t>(ch);
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
}

// Drawn, the word differs from the same bytes read as Windows-1252.
TEST(CodePage, TextOutDrawsTheCharacterSetsLetters) {
  for (const ScriptCase& c : kScripts) {
    SCOPED_TRACE(c.charSet);
    auto draw = [&](int charSet) {
      Bitmap bmp(200, 40);
      DeviceContext dc(bmp);
      LogFont font;
      font.height = -24;
      font.charSet = charSet;
      dc.SelectFont(font);
      dc.TextOut(4, 4, c.bytes);
      return bmp;
    };
    const Bitmap script = draw(c.charSet);
    EXPECT_NE(script, Bitmap(200, 40)) << "nothing drawn";
    EXPECT_NE(script, draw(kAnsiCharSet));
    LogFont font;
    font.height = -24;
    font.charSet = c.charSet;
    EXPECT_GT(TextWidth(font, c.bytes), 0);
  }
}

}  // namespace
}  // namespace gdi
