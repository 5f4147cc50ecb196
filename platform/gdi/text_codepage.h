#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace gdi {

// The Unicode code point of a single-byte character of Windows code page 1252
// (Latin-1 with extra printable characters in 0x80..0x9F; the five codes the
// code page leaves undefined keep their own value).
constexpr char32_t CodePointOf(unsigned char c) {
  constexpr char16_t kHigh[32] = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  return c >= 0x80 && c < 0xA0 ? kHigh[c - 0x80] : char32_t{c};
}

// GDI's character sets (a logical font's lfCharSet) that name a code page.
enum CharSet : int {
  kAnsiCharSet = 0, kDefaultCharSet = 1, kSymbolCharSet = 2, kMacCharSet = 77,
  kShiftJisCharSet = 128, kHangulCharSet = 129, kJohabCharSet = 130, kGb2312CharSet = 134,
  kChineseBig5CharSet = 136, kGreekCharSet = 161, kTurkishCharSet = 162, kVietnameseCharSet = 163,
  kHebrewCharSet = 177, kArabicCharSet = 178, kBalticCharSet = 186, kRussianCharSet = 204,
  kThaiCharSet = 222, kEastEuropeCharSet = 238, kOemCharSet = 255,
};

// The text of a font of `charSet` as code points: the bytes read in the
// character set's code page (Windows-1252 for ANSI, DEFAULT and any set GDI
// does not know; each byte as itself for SYMBOL). A byte that starts no
// character of the code page, or a character cut off at the end, becomes
// U+FFFD.
std::u32string DecodeText(std::string_view text, int charSet);

// The language (a fontconfig language tag) whose letters the character set
// writes, for choosing a face that has them; empty for the Latin sets, which
// every face covers.
std::string_view LanguageOfCharSet(int charSet);

}  // namespace gdi
