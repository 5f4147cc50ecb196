#include "platform/files/pending_file.h"

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>

#include "platform/files/file_io.h"
#include "platform/files/printable_text.h"
#include "platform/files/stale_partials.h"

namespace files {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxLinks = 40;  // as the kernel follows them
constexpr const char* kNotRegular = "It is not a regular file.";

std::string Created(const std::string& path, const std::string& why) {
  return "Cannot create file " + QuotedName(path) + ". " + why;
}

std::string Written(const std::string& path, int err) {
  return "Cannot write file " + QuotedName(path) + ". " + Reason(err);
}

// The name symbolic links lead to from `path`; a link to nothing leads to
// the name it holds, where the file will be made. 0 or the errno.
int FollowLinks(const std::string& path, std::string& followed) {
  fs::path current(path);
  for (int i = 0; i <= kMaxLinks; ++i) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0) {
      // A missing folder on the way is reported when the folder is opened.
      if (errno != ENOENT && errno != ENOTDIR) return errno;
      followed = current.string();
      return 0;
    }
    if (!S_ISLNK(st.st_mode)) {
      followed = current.string();
      return 0;
    }
    std::array<char, PATH_MAX> link{};
    const ssize_t n = ::readlink(current.c_str(), link.data(), link.size() - 1);
    if (n < 0) return errno;
    const std::string_view text(link.data(), static_cast<std::size_t>(n));
    // A descriptor's link to a pipe (/dev/stdout in a pipeline) names no
    // file: the link itself is the way to it.
    if (text.starts_with("pipe:[")) {
      followed = current.string();
      return 0;
    }
    const fs::path to{std::string(text)};
    current = to.is_absolute() ? to : current.parent_path() / to;
  }
  return ELOOP;
}

std::string FolderOf(const std::string& path) {
  const fs::path parent = fs::path(path).parent_path();
  return parent.empty() ? std::string(".") : parent.string();
}

// Why the folder `folder` cannot take a new file, or empty when it can be opened.
std::string FolderProblem(const std::string& folder, int err) {
  if (err == ENOENT) return "No such folder " + QuotedName(folder) + ".";
  if (err == ENOTDIR) return QuotedName(folder) + " is not a folder.";
  return Reason(err);
}

// A hidden name beside the target, of at most 255 bytes whatever the
// target's length: the target's name is shortened, at a character's start.
std::string TemporaryName(const std::string& base, std::mt19937& random) {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string suffix = std::string(kPartialMarker);
  for (int i = 0; i < 6; ++i) suffix += kLetters[random() % (sizeof kLetters - 1)];
  suffix += kPartialSuffix;
  std::size_t keep = std::min(base.size(), std::size_t{NAME_MAX} - 1 - suffix.size());
  while (keep > 0 && keep < base.size() && (static_cast<unsigned char>(base[keep]) & 0xC0) == 0x80)
    --keep;
  return "." + base.substr(0, keep) + suffix;
}

// Creates a uniquely named file in `dirFd`; 0 or the errno.
int CreateNamed(int dirFd, const std::string& base, std::string& name, int& fd) {
  std::mt19937 random(std::random_device{}());
  int err = EEXIST;
  for (int attempt = 0; attempt < 64 && err == EEXIST; ++attempt) {
    name = TemporaryName(base, random);
    fd = ::openat(dirFd, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return 0;
    err = errno;
  }
  name.clear();
  return err;
}

// Whether a file that exists may be replaced under `only`: it is empty or
// starts with the magic bytes.
bool StartsWith(const std::string& path, std::string_view magic) {
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd.valid()) return false;
  std::string head(magic.size(), '\0');
  const ssize_t n = ::pread(fd.get(), head.data(), head.size(), 0);
  return n == 0 || (n == static_cast<ssize_t>(magic.size()) && head == magic);
}

// Whether `path` is a descriptor's link, /proc/self/fd/N or /proc/PID/fd/N.
bool IsDescriptorLink(const std::string& path) {
  const fs::path p(path);
  return p.parent_path().filename() == "fd" && p.parent_path().parent_path().parent_path() == "/proc";
}

bool ProcFdUsable() { return ::access("/proc/self/fd", X_OK) == 0; }

}  // namespace

std::optional<PendingFile> PendingFile::Begin(const std::string& path, std::string& error,
                                              std::optional<ReplaceOnly> only) {
  PendingFile file;
  file.shown_ = path;
  if (path.empty()) {
    error = Created(path, Reason(ENOENT));
    return std::nullopt;
  }
  if (const int err = FollowLinks(path, file.target_); err != 0) {
    error = Created(path, Reason(err));
    return std::nullopt;
  }
  file.existed_ = ::stat(file.target_.c_str(), &file.old_) == 0;
  // A folder in the path that is missing or not a folder is named below.
  if (!file.existed_ && errno != ENOENT && errno != ENOTDIR) {
    error = Created(path, Reason(errno));
    return std::nullopt;
  }
  const mode_t kind = file.old_.st_mode & S_IFMT;
  if (file.existed_ && kind == S_IFDIR) {
    error = Created(path, Reason(EISDIR));
    return std::nullopt;
  }
  // A pipe is taken only as a descriptor's (a named FIFO may have no reader
  // and would block).
  const bool pipe = file.existed_ && kind == S_IFIFO && IsDescriptorLink(file.target_);
  if (file.existed_ && kind != S_IFREG && kind != S_IFCHR && !pipe) {
    error = Created(path, kNotRegular);
    return std::nullopt;
  }
  // A file the user may not write is not replaced behind their back.
  if (file.existed_ && ::access(file.target_.c_str(), W_OK) != 0) {
    error = Created(path, Reason(errno));
    return std::nullopt;
  }
  if (file.existed_ && kind == S_IFREG && only && !StartsWith(file.target_, only->magic)) {
    error = Created(path, "The file there is not " + std::string(only->kind) + ", so it is not replaced.");
    return std::nullopt;
  }
  file.device_ = file.existed_ && (kind == S_IFCHR || pipe);
  file.pipe_ = pipe;
  file.baseName_ = fs::path(file.target_).filename().string();
  if (file.baseName_.empty() || file.baseName_ == "." || file.baseName_ == "..") {
    error = Created(path, Reason(EISDIR));
    return std::nullopt;
  }
  // A device's data waits in the temporary folder until it is complete.
  std::error_code ec;
  const std::string folder = file.device_ ? fs::temp_directory_path(ec).string() : FolderOf(file.target_);
  if (!file.createIn(folder, error)) return std::nullopt;
  return file;
}

bool PendingFile::createIn(const std::string& folder, std::string& error) {
  dirFd_ = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (dirFd_ < 0) {
    error = Created(shown_, FolderProblem(folder, errno));
    return false;
  }
  // Partial files that killed writes of this target left are ours to clear.
  if (!device_) RemoveStalePartialFilesOf(folder, baseName_);
  // Unnamed where the file system allows it and /proc can name it for others.
  if (ProcFdUsable()) {
    fd_ = ::openat(dirFd_, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (fd_ >= 0) return true;
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT) {
      error = Created(shown_, Reason(errno));
      return false;
    }
  }
  if (const int err = CreateNamed(dirFd_, baseName_, tempName_, fd_); err != 0) {
    error = Created(shown_, Reason(err));
    return false;
  }
  // A device's copy needs no name at all.
  if (device_) {
    ::unlinkat(dirFd_, tempName_.c_str(), 0);
    tempName_.clear();
  }
  return true;
}

PendingFile::PendingFile(PendingFile&& other) noexcept
    : shown_(std::move(other.shown_)),
      target_(std::move(other.target_)),
      baseName_(std::move(other.baseName_)),
      dirFd_(std::exchange(other.dirFd_, -1)),
      fd_(std::exchange(other.fd_, -1)),
      tempName_(std::exchange(other.tempName_, {})),
      device_(other.device_),
      pipe_(other.pipe_),
      existed_(other.existed_),
      old_(other.old_) {}

PendingFile::~PendingFile() { discard(); }

void PendingFile::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!tempName_.empty() && dirFd_ >= 0) ::unlinkat(dirFd_, tempName_.c_str(), 0);
  tempName_.clear();
  if (dirFd_ >= 0) ::close(dirFd_);
  dirFd_ = -1;
}

std::string PendingFile::openableName() const { return "/proc/self/fd/" + std::to_string(fd_); }

bool PendingFile::Flush(std::string& error) {
  const int err = fd_ < 0 ? EBADF : ::fsync(fd_) == 0 ? 0 : errno;
  if (err != 0) error = Written(shown_, err);
  return err == 0;
}

bool PendingFile::Commit(std::string& error) {
  if (fd_ < 0) {
    error = Written(shown_, EBADF);
    return false;
  }
  bool done = false;
  if (device_) {
    done = copyToDevice(error);
  } else {
    if (existed_) {
      // Keep the replaced file's permissions and, where allowed, its owner.
      ::fchmod(fd_, old_.st_mode & 07777);
      if (::fchown(fd_, old_.st_uid, old_.st_gid) != 0) {
        // Only the superuser may give a file away; the file is then ours.
      }
    }
    if (::fsync(fd_) != 0) {
      error = Written(shown_, errno);
    } else {
      done = linkInPlace(error);
    }
  }
  if (done) SyncFolder(dirFd_);
  discard();
  return done;
}

// Gives the new file the target's name: renamed over an old file, linked
// where there was none (a file made meanwhile by someone else is then
// replaced like an old one).
bool PendingFile::linkInPlace(std::string& error) {
  if (tempName_.empty()) {
    const std::string self = openableName();
    if (!existed_ &&
        ::linkat(AT_FDCWD, self.c_str(), dirFd_, baseName_.c_str(), AT_SYMLINK_FOLLOW) == 0)
      return true;
    if (!existed_ && errno != EEXIST) {
      error = Created(shown_, Reason(errno));
      return false;
    }
    std::mt19937 random(std::random_device{}());
    int err = EEXIST;
    for (int attempt = 0; attempt < 64 && err == EEXIST; ++attempt) {
      tempName_ = TemporaryName(baseName_, random);
      err = ::linkat(AT_FDCWD, self.c_str(), dirFd_, tempName_.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
    }
    if (err != 0) {
      tempName_.clear();
      error = Created(shown_, Reason(err));
      return false;
    }
  }
  if (::renameat(dirFd_, tempName_.c_str(), dirFd_, baseName_.c_str()) != 0) {
    error = Created(shown_, Reason(errno));
    return false;
  }
  tempName_.clear();
  return true;
}

bool PendingFile::copyToDevice(std::string& error) {
  // A pipe without a reader is refused at once rather than waited on.
  const int flags = pipe_ ? O_WRONLY | O_NONBLOCK : O_WRONLY | O_TRUNC;
  Descriptor device(::open(target_.c_str(), flags | O_CLOEXEC | O_NOCTTY));
  if (!device.valid()) {
    error = Created(shown_, Reason(errno));
    return false;
  }
  if (pipe_) ::fcntl(device.get(), F_SETFL, ::fcntl(device.get(), F_GETFL) & ~O_NONBLOCK);
  int err = CopyAll(fd_, device.get());
  if (err == 0) err = device.close();
  if (err != 0) {
    error = Written(shown_, err);
    return false;
  }
  return true;
}

}  // namespace files
