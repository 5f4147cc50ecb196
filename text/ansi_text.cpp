/*
 * Converts between Unicode code points and single bytes of the ANSI code page, taking the codes
 * 0x80 to 0x9F from gdi::CodePointOf in both directions.
 */
#include "text/ansi_text.h"

#include "platform/gdi/text_codepage.h"

namespace vellix {

std::optional<unsigned char> AnsiCharOf(char32_t codePoint) {
  // Everything but the 32 codes 0x80..0x9F stands for itself.
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
    return static_cast<unsigned char>(codePoint);
  // Code points U+0080 to U+009F are searched for here too, and one that no byte maps to ends as
  // nullopt.
  for (int c = 0x80; c < 0xA0; ++c)
    if (gdi::CodePointOf(static_cast<unsigned char>(c)) == codePoint)
      return static_cast<unsigned char>(c);
  return std::nullopt;
}

std::string AnsiFromCodePoints(std::u32string_view text, std::size_t maxLength) {
  std::string out;
  for (char32_t c : text) {
    if (out.size() >= maxLength) break;
    // Characters without a byte are skipped and do not count towards maxLength.
    if (auto byte = AnsiCharOf(c)) out.push_back(static_cast<char>(*byte));
  }
  return out;
}

std::u32string CodePointsFromAnsi(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (char c : text) out.push_back(gdi::CodePointOf(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace vellix
