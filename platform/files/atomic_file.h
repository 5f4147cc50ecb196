#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace files {

// Writes `bytes` to `path` so that the file is either entirely the old one or
// entirely the new one: the data goes to a temporary file in the same
// directory, is flushed to disk, and the temporary is renamed over the target.
// A symbolic link is followed, so the file it points at is replaced. A target
// that exists but is not a regular file (a device such as /dev/null) cannot be
// replaced and is written in place. On failure the temporary is removed, the
// old file is untouched, false is returned and `error` holds a message for the
// user such as: Cannot create file "/home/a/b1.kdt". Permission denied
bool WriteFileBytes(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error);
bool WriteFileText(const std::string& path, std::string_view text, std::string& error);

// Reads a whole file. A file longer than `maxBytes` is refused before it is
// read, so a huge or endless file cannot exhaust memory. On failure returns
// nothing and puts a message for the user in `error`.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path, std::size_t maxBytes,
                                                       std::string& error);
std::optional<std::string> ReadFileText(const std::string& path, std::size_t maxBytes, std::string& error);

}  // namespace files
