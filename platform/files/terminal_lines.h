#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace files {

// Every message the program writes to standard error goes through
// WriteErrorLine, so none can reach the terminal raw: control characters
// (an escape sequence that retitles or clears the terminal), NUL bytes and
// bytes that are not UTF-8 are shown escaped (PrintableText), and a message
// is one line of at most kMaxMessageBytes, cut at a character's start with
// "..." after it.
inline constexpr std::size_t kMaxMessageBytes = 500;

// `text` escaped and cut as above.
std::string MessageLine(std::string_view text);

// Writes MessageLine(text) and a line end to standard error, flushed.
void WriteErrorLine(std::string_view text);

// The same for standard output (a destination, the version); listings
// escape their fields themselves.
void WriteOutputLine(std::string_view text);

}  // namespace files
