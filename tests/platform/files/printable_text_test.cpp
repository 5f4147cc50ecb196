#include "platform/files/printable_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using files::PrintableText;

// What reaches a message box or a terminal: never a NUL, a control
// character or a byte that is not UTF-8.
TEST(PrintableText, EscapesWhatCannotBeShownAndKeepsTheRest) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"5260 Mailing Label", "5260 Mailing Label"},
      {std::string("1\0\0\0", 4), "1\\0\\0\\0"},
      {std::string("\xff\xfe" "2\0", 4), "\\xFF\\xFE2\\0"},
      {"bad\xffname.wmf", "bad\\xFFname.wmf"},
      {"tab\there\r\n", "tab\\there\\r\\n"},
      {"\x1b[31mred\x7f", "\\x1B[31mred\\x7F"},
      {"Gr\xc3\xbc\xc3\x9f \xe2\x82\xac \xf0\x9f\x8f\xb7", "Gr\xc3\xbc\xc3\x9f \xe2\x82\xac \xf0\x9f\x8f\xb7"},
      {"\xc2\x85" "C1", "\\xC2\\x85C1"},
      {"\xc0\xaf overlong", "\\xC0\\xAF overlong"},
      {"\xed\xa0\x80 surrogate", "\\xED\\xA0\\x80 surrogate"},
      {"cut \xe2\x82", "cut \\xE2\\x82"},
      {"C:\\labels\\x41", "C:\\labels\\x41"},  // a backslash stays
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PrintableText(c.in), c.out) << c.out;
    EXPECT_EQ(PrintableText(PrintableText(c.in)), PrintableText(c.in)) << "shown twice: " << c.out;
  }
}

TEST(PrintableText, Utf16IsRecognisedByItsMarkOrItsNuls) {
  EXPECT_TRUE(files::LooksLikeUtf16("\xff\xfe"));
  EXPECT_TRUE(files::LooksLikeUtf16("\xfe\xff\0" "1"));
  EXPECT_TRUE(files::LooksLikeUtf16(std::string("1\0\r\0\n\0" "0\0", 8)));
  EXPECT_TRUE(files::LooksLikeUtf16(std::string("\0" "1\0" "2\0" "3", 6)));
  EXPECT_FALSE(files::LooksLikeUtf16("1\r\n1\r\n"));
  EXPECT_FALSE(files::LooksLikeUtf16(std::string("1\0", 2)));
  EXPECT_FALSE(files::LooksLikeUtf16(std::string(100, '\0')));
  EXPECT_FALSE(files::LooksLikeUtf16(""));
}

TEST(PrintableText, Utf32IsToldFromUtf16) {
  const struct {
    std::string bytes;
    bool utf32;
  } cases[] = {
      {std::string("\xff\xfe\0\0" "1\0\0\0", 8), true},
      {std::string("\0\0\xfe\xff" "\0\0\0" "1", 8), true},
      {std::string("1\0\0\0\r\0\0\0\n\0\0\0", 12), true},
      {std::string("\0\0\0" "5\0\0\0" "2", 8), true},
      {std::string("\xff\xfe" "1\0\r\0", 6), false},  // UTF-16
      {std::string("1\0\r\0\n\0" "0\0", 8), false},
      {"5260,Mailing Label\r\n", false},
      {std::string(100, '\0'), false},
  };
  for (const auto& c : cases) EXPECT_EQ(files::LooksLikeUtf32(c.bytes), c.utf32) << files::PrintableText(c.bytes);
}

}  // namespace
