#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vellix {

// Plain text files held as a list of lines: the catalogue and the settings
// file. Lines end in CR, LF or CR LF when read and in CR LF when written.

// The lines of a text; a line end at the very end adds no empty line.
std::vector<std::string> SplitTextLines(std::string_view text);
// Every line followed by CR LF.
std::string JoinTextLines(const std::vector<std::string>& lines);

// The largest text file read (a catalogue of many thousand lines fits).
constexpr std::size_t kMaxTextFileBytes = 16u << 20;

// Reads the lines of a file; throws platform::Error with the file message
// ("Cannot open file ...") when it cannot be read or is too large.
std::vector<std::string> ReadTextLines(const std::string& path);
// Replaces the file with the lines, atomically: on failure platform::Error is
// thrown ("Cannot create file ...") and the previous file stays whole.
void WriteTextLines(const std::string& path, const std::vector<std::string>& lines);

}  // namespace vellix
