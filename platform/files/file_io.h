#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace files {

// Small pieces of plain POSIX file work shared by the readers and writers.

// Owns an open file descriptor and closes it when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor();
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now; returns 0 or the error close reported (a network file system
  // may report a failed write only here).
  int close();

 private:
  int fd_;
};

// The system's words for an errno value: "Permission denied".
std::string Reason(int err);

// A file name for a message, escaped and in double quotes: "/home/a/b1.kdt".
std::string QuotedName(const std::string& path);

// Writes every byte, retrying short writes and interruptions; 0 or the errno.
int WriteAll(int fd, std::span<const std::uint8_t> bytes);

// Copies everything in `from` (from its start) to `to`; 0 or the errno.
int CopyAll(int from, int to);

// Flushes the entries of the folder `dirFd` (which may be an O_PATH
// descriptor); a failure leaves the files in place, so it is not reported.
void SyncFolder(int dirFd);

}  // namespace files
