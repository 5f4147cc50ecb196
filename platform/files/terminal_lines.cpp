/*
 * Turns a message into one escaped line of bounded length and writes it, with its line end, to
 * standard error or output.
 */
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
  std::string line;
  if (PrintableTextWithin(text, kMaxMessageBytes, line)) return line;
  // Fills `line` afresh with room kept for the mark: 497 bytes plus 3 make at most 500.
  PrintableTextWithin(text, kMaxMessageBytes - kCutMark.size(), line);
  return line + std::string(kCutMark);
}

void WriteErrorLine(std::string_view text) { WriteTo(stderr, text); }

void WriteOutputLine(std::string_view text) { WriteTo(stdout, text); }

}  // namespace files
