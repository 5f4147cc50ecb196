#pragma once
#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>

namespace files {

// Which existing files a write may replace: any, or only those that start
// with `magic` (an empty file holds nothing to lose and may be replaced too).
// `kind` names such files in the refusal, e.g. "a PDF file".
struct ReplaceOnly {
  std::string_view magic;
  std::string_view kind;
};

// A new file written in place of another, so that the target is at every
// moment either the old file whole or the new one whole.
//
// The data goes to a file without a name in the target's folder (O_TMPFILE)
// where the file system allows it, so a program killed half-way leaves
// nothing behind; elsewhere to a hidden file of a unique name beside the
// target, ".NAME.vellix-XXXXXX.tmp"; each write removes those of its
// target that killed writes left (RemoveStalePartialFilesOf). Commit
// gives it the target's name: a rename over a regular file, a link where
// there was none.
//
// What the target may be: a symbolic link is followed to the file it names
// (which is then replaced, the link kept); a character device such as
// /dev/null, and a pipe reached through a descriptor (/dev/stdout in a
// pipeline), are written in place once the data is complete; a regular file
// is replaced and keeps its permissions (and, for the superuser, its owner).
// Refused with a message: a directory, a named FIFO, a socket, a block device, a
// file the user may not write, a folder that does not exist.
//
// Names are bytes: nothing here assumes UTF-8. Messages show them escaped
// (PrintableText) and say why, e.g.
//   Cannot create file "/home/a/b1.kdt". Permission denied
class PendingFile {
 public:
  // Starts the new file for `path`; on failure returns nothing and puts the
  // message in `error`.
  static std::optional<PendingFile> Begin(const std::string& path, std::string& error,
                                          std::optional<ReplaceOnly> only = std::nullopt);
  PendingFile(PendingFile&& other) noexcept;
  PendingFile& operator=(PendingFile&&) = delete;
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  // Without Commit the new file vanishes and the target stays as it was.
  ~PendingFile();

  // The new file's descriptor, open for reading and writing.
  int descriptor() const { return fd_; }
  // A name under which another library may open the new file for writing
  // (it truncates it): /proc/self/fd/N, a name of plain ASCII whatever the
  // target's name holds.
  std::string openableName() const;
  // The file the new one replaces, symbolic links followed.
  const std::string& target() const { return target_; }

  // Flushes the new file to disk without putting it in place yet, so that a
  // later Commit cannot fail for want of room; false with the message in
  // `error` when that fails.
  bool Flush(std::string& error);

  // Flushes the new file to disk and puts it in the target's place. Returns
  // false with the message in `error` when that fails; the target is then
  // untouched (a device may hold part of the data). Either way the new file
  // is no longer pending.
  bool Commit(std::string& error);

 private:
  PendingFile() = default;
  bool createIn(const std::string& folder, std::string& error);
  bool linkInPlace(std::string& error);
  bool copyToDevice(std::string& error);
  void discard();

  std::string shown_;       // the name the caller gave, for messages
  std::string target_;      // symbolic links followed
  std::string baseName_;    // the target's name in its folder
  int dirFd_ = -1;          // the target's folder
  int fd_ = -1;             // the new file
  std::string tempName_;    // its name in the folder; empty when it has none
  bool device_ = false;     // the target is a character device or a pipe
  bool pipe_ = false;       // a pipe reached through a descriptor (/dev/stdout)
  bool existed_ = false;    // the target was there when the write began
  struct stat old_ {};      // and its status then
};

}  // namespace files
