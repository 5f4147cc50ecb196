/*
 * Brings the bytes of a data file to UTF-8. DecodeText tests the whole text with IsUtf8 first and
 * copies it when it passes; otherwise it goes line by line, and the lines that fail the same test
 * pass through Windows1252ToUtf8. No input is refused, since a line that is not UTF-8 is read as
 * Windows-1252.
 */
#include "fields/text_encoding.h"

#include "platform/gdi/text_codepage.h"

namespace vellix {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Writes at most three bytes, which reaches U+FFFF; the characters of Windows-1252 lie below that.
// The euro sign, U+20AC, becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

bool IsUtf8(std::string_view bytes) {
  std::size_t i = 0;
  const std::size_t n = bytes.size();
  while (i < n) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    char32_t cp = 0;
    // The smallest code point that needs this length. C0 AF decodes to 0x2F, below 0x80, so it is
    // refused as overlong.
    char32_t least = 0;
    if ((c & 0xE0) == 0xC0) { length = 2; cp = c & 0x1F; least = 0x80; }
    else if ((c & 0xF0) == 0xE0) { length = 3; cp = c & 0x0F; least = 0x800; }
    else if ((c & 0xF8) == 0xF0) { length = 4; cp = c & 0x07; least = 0x10000; }
    else return false;
    if (i + length > n) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const unsigned char next = static_cast<unsigned char>(bytes[i + k]);
      if (!Continuation(next)) return false;
      cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (const char c : bytes) AppendUtf8(out, gdi::CodePointOf(static_cast<unsigned char>(c)));
  return out;
}

std::string DecodeText(std::string_view bytes) {
  // The mark is itself valid UTF-8 and would otherwise stay as the first character of the text.
  if (bytes.starts_with(kUtf8Bom)) bytes.remove_prefix(kUtf8Bom.size());
  if (IsUtf8(bytes)) return std::string(bytes);
  // Lists put together from several sources mix the two: each line is read
  // in the encoding it is in, so one Windows-1252 name does not garble the
  // UTF-8 ones.
  std::string text;
  text.reserve(bytes.size() + bytes.size() / 8);
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    // The newline stays with its line, and the last line may lack one. A newline byte never occurs
    // inside a UTF-8 sequence, so the split cannot break a character.
    const std::size_t n = end == std::string_view::npos ? bytes.size() : end + 1;
    const std::string_view line = bytes.substr(0, n);
    text += IsUtf8(line) ? std::string(line) : Windows1252ToUtf8(line);
    bytes.remove_prefix(n);
  }
  return text;
}

}  // namespace vellix
