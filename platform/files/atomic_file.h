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
// entirely the new one (see PendingFile: an unnamed or uniquely named file
// beside the target, flushed and then renamed or linked into place). A
// symbolic link is followed, so the file it points at is replaced; a
// character device such as /dev/null is written in place; a directory, FIFO,
// socket or block device is refused. On failure nothing new is left, the old
// file is untouched, false is returned and `error` holds a message for the
// user such as: Cannot create file "/home/a/b1.kdt". Permission denied
bool WriteFileBytes(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error);
bool WriteFileText(const std::string& path, std::string_view text, std::string& error);

// Files that belong together, such as a design and the fields file beside
// it, written as one: every file is written whole and flushed to disk
// before any is put in place, and then they are put in place in the order
// given, so the last one is the one a reader checks for completeness. When
// a file cannot be written nothing has changed; a failure to put one in
// place (rare: the folder changed under us) leaves those before it new.
struct FileToWrite {
  std::string path;
  std::span<const std::uint8_t> bytes;
};
bool WriteFilesTogether(std::span<const FileToWrite> files, std::string& error);

// Reads a whole regular file. A file longer than `maxBytes` is refused before
// it is read, so a huge file cannot exhaust memory, and anything but a
// regular file (/dev/zero, a FIFO, a directory) is refused at once. On
// failure returns nothing and puts a message for the user in `error`; names
// in messages are escaped (PrintableText).
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path, std::size_t maxBytes,
                                                       std::string& error);
// ReadFileBytes as text; a file that looks like UTF-16 or UTF-32 is refused
// with a message that names it, since every text file we read is UTF-8.
std::optional<std::string> ReadFileText(const std::string& path, std::size_t maxBytes, std::string& error);

}  // namespace files
