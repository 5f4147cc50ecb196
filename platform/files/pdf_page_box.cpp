#include "platform/files/pdf_page_box.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace files {
namespace {

constexpr std::string_view kBoxStart = "/MediaBox [0 0 ";
// An entry of the cross-reference table: "oooooooooo ggggg n" and a
// two-byte end of line.
constexpr std::size_t kEntryBytes = 20;

// A number as a PDF writes it: fixed, up to four decimals, no spare zeros.
std::string Number(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.4f", v);
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

std::optional<long long> WholeNumber(std::string_view text) {
  long long v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < 0) return std::nullopt;
  return v;
}

// One change made: at `at` in the old file, the new text is `growth`
// bytes longer than the old.
struct Shift {
  std::size_t at = 0;
  long long growth = 0;
};

long long Moved(long long offset, const std::vector<Shift>& shifts) {
  long long moved = offset;
  for (const Shift& s : shifts)
    if (static_cast<long long>(s.at) < offset) moved += s.growth;
  return moved;
}

// Rewrites the cross-reference table that starts at `xref` in the old file,
// as `out` holds it at `xrefNew`; false when it does not read.
bool MoveTable(std::string& out, std::size_t xrefNew, const std::vector<Shift>& shifts) {
  std::size_t at = xrefNew;
  if (out.compare(at, 4, "xref") != 0) return false;
  at = out.find('\n', at);
  if (at == std::string::npos) return false;
  ++at;
  // One subsection: "first count".
  const std::size_t lineEnd = out.find('\n', at);
  if (lineEnd == std::string::npos) return false;
  const std::string_view header(out.data() + at, lineEnd - at);
  const std::size_t space = header.find(' ');
  if (space == std::string_view::npos) return false;
  std::string_view countText = header.substr(space + 1);
  while (!countText.empty() && (countText.back() == '\r' || countText.back() == ' ')) countText.remove_suffix(1);
  const auto count = WholeNumber(countText);
  if (!count) return false;
  at = lineEnd + 1;
  if (out.size() < at + static_cast<std::size_t>(*count) * kEntryBytes) return false;
  for (long long i = 0; i < *count; ++i, at += kEntryBytes) {
    if (out[at + 17] != 'n') continue;  // a free entry names no place
    const auto offset = WholeNumber(std::string_view(out.data() + at, 10));
    if (!offset) return false;
    char entry[16];
    std::snprintf(entry, sizeof entry, "%010lld", Moved(*offset, shifts));
    out.replace(at, 10, entry, 10);
  }
  return true;
}

}  // namespace

std::optional<std::string> WithExactPageBoxes(std::string_view pdf, double widthPoints,
                                              double heightPoints) {
  if (!(widthPoints > 0) || !(heightPoints > 0)) return std::nullopt;
  std::string out;
  out.reserve(pdf.size() + 256);
  std::vector<Shift> shifts;
  std::size_t from = 0;
  for (std::size_t at = pdf.find(kBoxStart); at != std::string_view::npos; at = pdf.find(kBoxStart, from)) {
    const std::size_t close = pdf.find(']', at);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view sides = pdf.substr(at + kBoxStart.size(), close - at - kBoxStart.size());
    const std::size_t space = sides.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    double top = 0;
    const std::string_view topText = sides.substr(space + 1);
    const auto [end, ec] = std::from_chars(topText.data(), topText.data() + topText.size(), top);
    if (ec != std::errc() || end != topText.data() + topText.size()) return std::nullopt;
    const std::string box = "/MediaBox [0 " + Number(top - heightPoints) + " " + Number(widthPoints) + " " +
                            Number(top) + "]";
    out.append(pdf.substr(from, at - from));
    out += box;
    shifts.push_back({at, static_cast<long long>(box.size()) - static_cast<long long>(close + 1 - at)});
    from = close + 1;
  }
  if (shifts.empty()) return std::nullopt;
  out.append(pdf.substr(from));

  // The table's start, after the last "startxref".
  const std::size_t mark = out.rfind("startxref");
  if (mark == std::string::npos) return std::nullopt;
  std::size_t digits = out.find_first_of("0123456789", mark);
  if (digits == std::string::npos) return std::nullopt;
  const std::size_t digitsEnd = out.find_first_not_of("0123456789", digits);
  if (digitsEnd == std::string::npos) return std::nullopt;
  const auto xref = WholeNumber(std::string_view(out.data() + digits, digitsEnd - digits));
  if (!xref || *xref >= static_cast<long long>(pdf.size())) return std::nullopt;
  const long long xrefNew = Moved(*xref, shifts);
  if (!MoveTable(out, static_cast<std::size_t>(xrefNew), shifts)) return std::nullopt;
  out.replace(digits, digitsEnd - digits, std::to_string(xrefNew));
  return out;
}

}  // namespace files
