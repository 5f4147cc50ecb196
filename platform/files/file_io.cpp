/*
 * Wraps descriptor ownership and whole-file copying over POSIX calls; CopyAll hands each block it
 * reads to WriteAll, and both pass the errno of a failure up to the caller.
 */
#include "platform/files/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <vector>

#include "platform/files/printable_text.h"

namespace files {

Descriptor::~Descriptor() {
  if (fd_ >= 0) ::close(fd_);
}

int Descriptor::close() {
  // Forgotten before closing, so the destructor cannot close a number that another open has since
  // reused.
  const int fd = fd_;
  fd_ = -1;
  return ::close(fd) == 0 ? 0 : errno;
}

std::string Reason(int err) { return std::error_code(err, std::generic_category()).message(); }

std::string QuotedName(const std::string& path) { return "\"" + PrintableText(path) + "\""; }

int WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  const std::uint8_t* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    // A write of zero bytes makes no progress and would loop forever, so it counts as a full disk.
    if (n == 0) return ENOSPC;
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return 0;
}

int CopyAll(int from, int to) {
  std::vector<std::uint8_t> buffer(std::size_t{1} << 16);
  for (off_t at = 0;;) {
    // pread takes its own offset, so earlier writes to `from` may leave its position anywhere.
    const ssize_t n = ::pread(from, buffer.data(), buffer.size(), at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return 0;
    if (const int err = WriteAll(to, std::span(buffer.data(), static_cast<std::size_t>(n))); err != 0)
      return err;
    at += n;
  }
}

void SyncFolder(int dirFd) {
  // fsync rejects an O_PATH descriptor, so the folder is opened again for reading.
  Descriptor folder(::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.valid()) ::fsync(folder.get());
}

}  // namespace files
