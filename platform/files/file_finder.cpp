/*
 * Walks a folder tree depth-first through open descriptors and collects the files whose names
 * match a mask. FindFiles builds a Finder for one call; searchFrom checks and opens the starting
 * folder, then search and enter call each other down the tree, each child being opened relative to
 * its parent's descriptor. The visited folders, the counts and the stop flag are shared by the
 * whole walk, so once the flag is set no further folder is listed.
 */
#include "platform/files/file_finder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <utility>

#include "platform/files/file_mask.h"
#include "platform/files/mount_table.h"

namespace vellix {
namespace {

struct DirCloser {
  void operator()(DIR* dir) const { ::closedir(dir); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

struct Entry {
  std::string name;
  unsigned char type = DT_UNKNOWN;
};

std::string WithSlash(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

// The character after the prefix must be a slash, so /proc covers /proc/1 but not /proc2; "/"
// becomes an empty prefix and covers every absolute path.
bool IsAtOrBelow(const std::string& path, const std::string& folder) {
  const std::string base = folder == "/" ? "" : folder;
  return path.compare(0, base.size(), base) == 0 &&
         (path.size() == base.size() || path[base.size()] == '/');
}

class Finder {
 public:
  Finder(std::vector<std::string>& found, const std::string& mask, const FinderOptions& options)
      : found_(found), mask_(mask), options_(options) {}

  void searchFrom(const std::string& directory) {
    char* resolved = ::realpath(directory.c_str(), nullptr);
    if (!resolved) return;
    const std::string real = resolved;
    std::free(resolved);
    // The start may lie inside a skipped folder, such as /proc/1, so ancestors count here. Below
    // it, enter compares for equality only, since the walk meets each folder on the way down.
    if (skipped(real, true)) return;
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) search(fd, WithSlash(directory), real, 0);
  }


  int folders() const { return folders_; }

 private:
  bool skipped(const std::string& real, bool orBelow) const {
    for (const std::string& folder : options_.skippedFolders)
      if (orBelow ? IsAtOrBelow(real, folder) : real == folder) return true;
    return false;
  }

  // Takes ownership of `fd`.
  void search(int fd, const std::string& shown, const std::string& real, int depth) {
    if (!stopped_ && options_.cancelled && options_.cancelled()) stopped_ = true;
    struct stat st {};
    if (stopped_ || ::fstat(fd, &st) != 0 || !visited_.insert({st.st_dev, st.st_ino}).second) {
      ::close(fd);
      return;
    }
    // closedir closes the descriptor given to fdopendir, so the listing gets a duplicate and `fd`
    // stays open for the fstatat and openat calls below.
    const int listFd = ::dup(fd);
    DirHandle dir(listFd >= 0 ? ::fdopendir(listFd) : nullptr);
    if (!dir) {
      if (listFd >= 0) ::close(listFd);
      ::close(fd);
      return;
    }
    ++folders_;
    if (options_.onFolder) options_.onFolder(folders_);
    const std::vector<Entry> entries = list(dir.get());
    // Closed before descending, so each level of the recursion holds one descriptor rather than
    // two.
    dir.reset();
    for (const Entry& e : entries)
      if (MatchesMask(e.name, mask_) && isRegularFile(fd, e)) found_.push_back(shown + e.name);
    if (depth < std::min(options_.maxDepth, kMaxFinderDepth))
      for (const Entry& e : entries)
        if (!stopped_ && isFolder(fd, e)) enter(fd, e.name, shown, real, depth);
    ::close(fd);
  }

  void enter(int parent, const std::string& name, const std::string& shown, const std::string& real,
             int depth) {
    const std::string childReal = (real == "/" ? "/" : real + "/") + name;
    if (skipped(childReal, false)) return;
    // O_NOFOLLOW refuses a name that became a symbolic link after it was listed.
    const int fd = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) search(fd, shown + name + "/", childReal, depth + 1);
  }

  std::vector<Entry> list(DIR* dir) {
    std::vector<Entry> entries;
    while (const dirent* d = ::readdir(dir)) {
      const std::string_view name = d->d_name;
      if (name == "." || name == "..") continue;
      // The limit counts over the whole walk. With maxEntries 3 and five names in the first
      // folder, three are returned and still matched, but no subfolder is entered.
      if (entriesRead_ >= options_.maxEntries) {
        stopped_ = true;
        break;
      }
      ++entriesRead_;
      entries.push_back({std::string(name), d->d_type});
    }
    return entries;
  }

  static bool isRegularFile(int dirFd, const Entry& e) {
    if (e.type == DT_REG) return true;
    // Some file systems give no type, and a link's target is not known from the listing, so both
    // are looked up; flag 0 follows the link.
    if (e.type != DT_LNK && e.type != DT_UNKNOWN) return false;
    struct stat st {};
    return ::fstatat(dirFd, e.name.c_str(), &st, 0) == 0 && S_ISREG(st.st_mode);
  }

  static bool isFolder(int dirFd, const Entry& e) {
    if (e.type != DT_UNKNOWN) return e.type == DT_DIR;
    struct stat st {};
    return ::fstatat(dirFd, e.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
  }

  std::vector<std::string>& found_;
  const std::string& mask_;
  const FinderOptions& options_;
  std::set<std::pair<dev_t, ino_t>> visited_;
  int folders_ = 0;
  std::size_t entriesRead_ = 0;
  bool stopped_ = false;  // cancelled, or the entries' limit reached
};

}  // namespace

FinderOptions MachineFinderOptions() {
  FinderOptions options;
  options.skippedFolders = PseudoFolders(ReadMountTable());
  return options;
}

int FindFiles(std::vector<std::string>& found, const std::string& directory, const std::string& mask,
              const FinderOptions& options) {
  Finder finder(found, mask, options);
  finder.searchFrom(directory);
  return finder.folders();
}

}  // namespace vellix
