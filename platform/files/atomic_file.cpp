#include "platform/files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

namespace files {

namespace {

namespace fs = std::filesystem;

std::string Reason(int err) { return std::error_code(err, std::generic_category()).message(); }

std::string Quoted(const std::string& path) { return "\"" + path + "\". "; }

constexpr const char* kNotRegular = "It is not a regular file.";

// Owns an open file descriptor and closes it when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now; returns 0 or the error close reported (a network file system
  // may report a failed write only here).
  int close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// Writes every byte, retrying short writes and interruptions; returns 0 or errno.
int WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  const std::uint8_t* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return 0;
}

// The file a write replaces: what a symbolic link points at, else the path itself.
std::string ResolveTarget(const std::string& path) {
  std::error_code ec;
  if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
  const fs::path real = fs::canonical(path, ec);
  return ec ? path : real.string();
}

// A fresh name beside the target; hidden, so a leftover from a crash does not
// show up in the program's file lists.
std::string TemporaryName(const fs::path& target, std::mt19937& random) {
  std::string base = target.filename().string().substr(0, 200);
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, ".%08x", static_cast<unsigned>(random()));
  return (target.parent_path() / ("." + base + suffix + ".tmp")).string();
}

// Devices cannot be replaced by a rename, so they are written directly.
bool WriteInPlace(const std::string& path, const std::string& target, std::span<const std::uint8_t> bytes,
                  std::string& error) {
  Descriptor fd(::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
  if (!fd.valid()) {
    error = "Cannot create file " + Quoted(path) + Reason(errno);
    return false;
  }
  int err = WriteAll(fd.get(), bytes);
  if (err == 0) err = fd.close();
  if (err != 0) {
    error = "Cannot write file " + Quoted(path) + Reason(err);
    return false;
  }
  return true;
}

// Flushes the directory entry of a rename; a failure here leaves the new file
// in place, so it is not reported.
void SyncDirectory(const fs::path& target) {
  const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  Descriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.valid()) ::fsync(fd.get());
}

// Creates the temporary file beside `target`; returns its descriptor and name.
Descriptor CreateTemporary(const fs::path& target, std::string& name, int& err) {
  std::mt19937 random(std::random_device{}());
  for (int attempt = 0; attempt < 16; ++attempt) {
    name = TemporaryName(target, random);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return Descriptor(fd);
    err = errno;
    if (err != EEXIST) break;
  }
  return Descriptor(-1);
}

// Writes the temporary file completely and flushes it; returns 0 or errno.
int FillTemporary(Descriptor& fd, std::span<const std::uint8_t> bytes, const struct stat* old) {
  if (old != nullptr) {
    // Keep the replaced file's permissions and, where allowed, its owner.
    ::fchmod(fd.get(), old->st_mode & 07777);
    if (::fchown(fd.get(), old->st_uid, old->st_gid) != 0) {
      // Only the superuser may give a file away; the file is then ours.
    }
  }
  int err = WriteAll(fd.get(), bytes);
  if (err == 0 && ::fsync(fd.get()) != 0) err = errno;
  const int closeErr = fd.close();
  return err != 0 ? err : closeErr;
}

}  // namespace

bool WriteFileBytes(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error) {
  const std::string target = ResolveTarget(path);
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) {
    error = "Cannot create file " + Quoted(path) + Reason(EISDIR);
    return false;
  }
  if (exists && S_ISCHR(old.st_mode)) return WriteInPlace(path, target, bytes, error);
  if (exists && !S_ISREG(old.st_mode)) {
    error = "Cannot create file " + Quoted(path) + kNotRegular;
    return false;
  }
  // A file the user may not write is not replaced behind their back.
  if (exists && ::access(target.c_str(), W_OK) != 0) {
    error = "Cannot create file " + Quoted(path) + Reason(errno);
    return false;
  }

  std::string temporary;
  int err = 0;
  Descriptor fd = CreateTemporary(target, temporary, err);
  if (!fd.valid()) {
    error = "Cannot create file " + Quoted(path) + Reason(err);
    return false;
  }
  err = FillTemporary(fd, bytes, exists ? &old : nullptr);
  if (err != 0) {
    ::unlink(temporary.c_str());
    error = "Cannot write file " + Quoted(path) + Reason(err);
    return false;
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    err = errno;
    ::unlink(temporary.c_str());
    error = "Cannot create file " + Quoted(path) + Reason(err);
    return false;
  }
  SyncDirectory(target);
  return true;
}

bool WriteFileText(const std::string& path, std::string_view text, std::string& error) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
  return WriteFileBytes(path, std::span<const std::uint8_t>(data, text.size()), error);
}

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path, std::size_t maxBytes,
                                                       std::string& error) {
  // Not blocking on open, so a named pipe without a writer cannot hang us.
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  struct stat st {};
  if (!fd.valid() || ::fstat(fd.get(), &st) != 0) {
    error = "Cannot open file " + Quoted(path) + Reason(errno);
    return std::nullopt;
  }
  if (S_ISDIR(st.st_mode)) {
    error = "Cannot open file " + Quoted(path) + Reason(EISDIR);
    return std::nullopt;
  }
  if (!S_ISREG(st.st_mode) && !S_ISCHR(st.st_mode)) {
    error = "Cannot open file " + Quoted(path) + kNotRegular;
    return std::nullopt;
  }
  const std::string tooLarge = "Cannot read file " + Quoted(path) + "It is larger than " +
                               std::to_string(maxBytes) + " bytes.";
  if (S_ISREG(st.st_mode) && static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
    error = tooLarge;
    return std::nullopt;
  }
  ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);

  std::vector<std::uint8_t> bytes;
  if (S_ISREG(st.st_mode)) bytes.reserve(static_cast<std::size_t>(st.st_size));
  constexpr std::size_t kChunk = 1 << 16;
  for (;;) {
    const std::size_t had = bytes.size();
    bytes.resize(had + kChunk);
    const ssize_t n = ::read(fd.get(), bytes.data() + had, kChunk);
    if (n < 0 && errno == EINTR) {
      bytes.resize(had);
      continue;
    }
    if (n < 0) {
      error = "Cannot read file " + Quoted(path) + Reason(errno);
      return std::nullopt;
    }
    bytes.resize(had + static_cast<std::size_t>(n));
    if (n == 0) break;
    if (bytes.size() > maxBytes) {
      error = tooLarge;
      return std::nullopt;
    }
  }
  return bytes;
}

std::optional<std::string> ReadFileText(const std::string& path, std::size_t maxBytes, std::string& error) {
  auto bytes = ReadFileBytes(path, maxBytes, error);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

}  // namespace files
