#include "platform/files/printable_text.h"
#include "platform/files/terminal_lines.h"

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

// What reaches the terminal: one line, escaped, of at most
// kMaxMessageBytes, cut at a character's start.
TEST(TerminalLines, AreEscapedAndCut) {
  const std::size_t most = files::kMaxMessageBytes;
  const std::string euro = "\xe2\x82\xac";
  const struct {
    std::string in, out;
  } cases[] = {
      {"vellix: plain", "vellix: plain"},
      {std::string("a\x1b]0;PWNED\a\x1b[2Jb\xff\0c", 19), "a\\x1B]0;PWNED\\x07\\x1B[2Jb\\xFF\\0c"},
      {"two\nlines", "two\\nlines"},
      {std::string(most, 'x'), std::string(most, 'x')},
      {std::string(most + 1, 'x'), std::string(most - 3, 'x') + "..."},
      {std::string(400000, '$'), std::string(most - 3, '$') + "..."},
      // A three-byte character across the cut is left out whole.
      {std::string(most - 4, 'x') + euro + "tail", std::string(most - 4, 'x') + "..."},
      // Escapes count: 200 NULs show as 400 bytes, 300 as more than the line holds.
      {std::string(200, '\0'), [] { std::string s; for (int i = 0; i < 200; ++i) s += "\\0"; return s; }()},
  };
  for (const auto& c : cases) {
    const std::string line = files::MessageLine(c.in);
    EXPECT_EQ(line, c.out) << files::PrintableText(c.in.substr(0, 40));
    EXPECT_LE(line.size(), most);
  }
  const std::string nuls = files::MessageLine(std::string(300, '\0'));
  EXPECT_EQ(nuls.size(), most - 1);  // 248 whole escapes and the mark
  EXPECT_TRUE(nuls.ends_with("\\0..."));
}

}  // namespace
