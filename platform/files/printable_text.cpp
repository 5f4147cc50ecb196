/*
 * Escapes outside bytes for display and guesses from a file's first bytes whether they are UTF-16
 * or UTF-32. PrintableText is PrintableTextWithin without a limit; the latter asks SequenceLength
 * what starts at each position and builds one piece per character or escape, which goes in whole
 * or ends the walk. The two encoding tests are separate from that path and count NUL bytes in a
 * sample of at most 512 bytes.
 */
#include "platform/files/printable_text.h"

#include <algorithm>
#include <cstdio>

namespace files {
namespace {

unsigned char At(std::string_view s, std::size_t i) { return static_cast<unsigned char>(s[i]); }

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The length of the valid UTF-8 sequence starting at `i`, or 0 when the
// bytes there are not one (overlong forms and surrogates included).
std::size_t SequenceLength(std::string_view s, std::size_t i) {
  const unsigned char b = At(s, i);
  if (b < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (b >= 0xC2 && b <= 0xDF) {
    length = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    length = 3;
    // The second byte's range settles what the first cannot: after E0 a byte below A0 would be
    // overlong, after ED one above 9F a surrogate. Below, F0 bars overlong forms likewise and F4
    // anything past U+10FFFF.
    if (b == 0xE0) low = 0xA0;
    if (b == 0xED) high = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    length = 4;
    if (b == 0xF0) low = 0x90;
    if (b == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // Comes before the reads below, which would otherwise run past the end; a sequence cut short
  // there counts as invalid.
  if (i + length > s.size()) return 0;
  if (At(s, i + 1) < low || At(s, i + 1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k)
    if (!IsContinuation(At(s, i + k))) return 0;
  return length;
}

void AppendHex(std::string& out, unsigned char b) {
  char text[5];
  std::snprintf(text, sizeof text, "\\x%02X", b);
  out += text;
}

void AppendControl(std::string& out, unsigned char b) {
  switch (b) {
    case 0: out += "\\0"; break;
    case '\t': out += "\\t"; break;
    case '\n': out += "\\n"; break;
    case '\r': out += "\\r"; break;
    default: AppendHex(out, b); break;
  }
}

}  // namespace

std::string PrintableText(std::string_view bytes) {
  std::string out;
  PrintableTextWithin(bytes, std::string::npos, out);
  return out;
}

bool PrintableTextWithin(std::string_view bytes, std::size_t most, std::string& out) {
  out.clear();
  out.reserve(std::min(bytes.size(), most));
  std::string piece;
  for (std::size_t i = 0; i < bytes.size();) {
    piece.clear();
    const unsigned char b = At(bytes, i);
    const std::size_t length = SequenceLength(bytes, i);
    std::size_t used = 1;
    // Only the one bad byte is consumed, so the next is judged afresh: the bytes E2 82 41 come out
    // as \xE2\x82A.
    if (length == 0) {
      AppendHex(piece, b);
    } else if (b < 0x20 || b == 0x7F) {
      AppendControl(piece, b);
    } else if (b == 0xC2 && At(bytes, i + 1) < 0xA0) {
      // The C1 control characters U+0080 to U+009F.
      AppendHex(piece, b);
      AppendHex(piece, At(bytes, i + 1));
      used = 2;
    } else {
      piece = bytes.substr(i, length);
      used = length;
    }
    // `out` never grows past `most`, so the subtraction cannot wrap.
    if (piece.size() > most - out.size()) return false;
    out += piece;
    i += used;
  }
  return true;
}

bool LooksLikeUtf16(std::string_view firstBytes) {
  if (firstBytes.starts_with("\xFF\xFE") || firstBytes.starts_with("\xFE\xFF")) return true;
  const std::string_view sample = firstBytes.substr(0, 512);
  const std::size_t pairs = sample.size() / 2;
  if (pairs < 2) return false;
  std::size_t evenNuls = 0, oddNuls = 0;
  for (std::size_t i = 0; i + 1 < sample.size(); i += 2) {
    evenNuls += sample[i] == '\0';
    oddNuls += sample[i + 1] == '\0';
  }
  // At least three quarters against at most a tenth: a full sample of 256 pairs needs 192 NULs on
  // one side and no more than 25 on the other.
  const auto most = [pairs](std::size_t n) { return n * 4 >= pairs * 3; };
  const auto few = [pairs](std::size_t n) { return n * 10 <= pairs; };
  return (most(oddNuls) && few(evenNuls)) || (most(evenNuls) && few(oddNuls));
}

bool LooksLikeUtf32(std::string_view firstBytes) {
  using namespace std::string_view_literals;
  // The sv literals keep their NULs, at which a plain literal would end.
  if (firstBytes.starts_with("\xFF\xFE\0\0"sv) || firstBytes.starts_with("\0\0\xFE\xFF"sv)) return true;
  const std::string_view sample = firstBytes.substr(0, 512);
  const std::size_t groups = sample.size() / 4;
  if (groups < 2) return false;
  std::size_t little = 0, big = 0;
  for (std::size_t i = 0; i + 3 < sample.size(); i += 4) {
    const std::string_view g = sample.substr(i, 4);
    // A group of four NULs counts for neither byte order, so a run of zeros is not taken for text.
    little += g[0] != '\0' && g.substr(1) == "\0\0\0"sv;
    big += g[3] != '\0' && g.substr(0, 3) == "\0\0\0"sv;
  }
  return std::max(little, big) * 4 >= groups * 3;
}

}  // namespace files
