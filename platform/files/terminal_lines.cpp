#include "platform/files/terminal_lines.h"

#include <cstdio>

#include "platform/files/printable_text.h"

namespace files {
namespace {

constexpr std::string_view kCutMark = "...";

void WriteTo(std::FILE* stream, std::string_view text) {
  std::string line = MessageLine(text);
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stream);
  std::fflush(stream);
}

}  // namespace

std::string MessageLine(std::string_view text) {
  // Escaping at most makes four bytes of one, so the part past this never shows.
  std::string line = PrintableText(text.substr(0, kMaxMessageBytes + 1));
  if (line.size() <= kMaxMessageBytes && text.size() <= kMaxMessageBytes) return line;
  std::size_t keep = kMaxMessageBytes - kCutMark.size();
  // Escapes are ASCII, so only a UTF-8 character can be split here.
  while (keep > 0 && (static_cast<unsigned char>(line[keep]) & 0xC0) == 0x80) --keep;
  line.resize(keep);
  return line + std::string(kCutMark);
}

void WriteErrorLine(std::string_view text) { WriteTo(stderr, text); }

void WriteOutputLine(std::string_view text) { WriteTo(stdout, text); }

}  // namespace files
