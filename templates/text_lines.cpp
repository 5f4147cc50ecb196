/*
 * Converts between the text of a file and a list of lines, and turns file failures into exceptions
 * that carry the file layer's message.
 */
#include "templates/text_lines.h"

#include "platform/files/atomic_file.h"
#include "platform/ui/error.h"

namespace vellix {

std::vector<std::string> SplitTextLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    // Skips the LF of a CR LF pair, which would otherwise end a second, empty line: "a\r\nb" gives
    // two lines, "a\n\nb" gives three.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // Adds an unfinished last line; empty text gives no lines.
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

std::string JoinTextLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

std::vector<std::string> ReadTextLines(const std::string& path) {
  std::string error;
  const std::optional<std::string> text = files::ReadFileText(path, kMaxTextFileBytes, error);
  if (!text) throw platform::Error(error);
  return SplitTextLines(*text);
}

void WriteTextLines(const std::string& path, const std::vector<std::string>& lines) {
  std::string error;
  if (!files::WriteFileText(path, JoinTextLines(lines), error)) throw platform::Error(error);
}

}  // namespace vellix
