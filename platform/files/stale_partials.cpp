/*
 * Recognises the hidden names of partial files and deletes leftover ones from a folder. Matches
 * tests a name against one pattern, PartialFileTarget tries the patterns in turn and cuts out the
 * target's name, and both public removers hand RemoveStale a name test built on it. RemoveStale
 * scans the folder once and adds its own conditions on type, owner and age, so a matching name
 * alone deletes nothing.
 */
#include "platform/files/stale_partials.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <ctime>
#include <functional>

#include "platform/files/file_io.h"

namespace files {
namespace {

using CharTest = bool (*)(char);

bool IsLetterOrDigit(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool IsLowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// "." + a non-empty name + `marker` + `randomLength` characters that pass
// `test` + `suffix`.
bool Matches(std::string_view name, std::string_view marker, std::size_t randomLength, CharTest test,
             std::string_view suffix) {
  const std::size_t fixed = 1 + marker.size() + randomLength + suffix.size();
  // The length test ensures a non-empty name part and keeps the subtractions below from wrapping.
  if (name.size() <= fixed || name[0] != '.' || !name.ends_with(suffix)) return false;
  const std::string_view random = name.substr(name.size() - suffix.size() - randomLength, randomLength);
  const std::string_view before = name.substr(0, name.size() - suffix.size() - randomLength);
  return before.ends_with(marker) && std::all_of(random.begin(), random.end(), test);
}

// Removes the stale partial files of ours in `folder` whose names `wanted` takes.
int RemoveStale(const std::string& folder, std::chrono::seconds minAge,
                const std::function<bool(std::string_view)>& wanted) {
  const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return 0;
  // On success the stream owns dirFd and closedir closes it too; only on failure must it be closed
  // here.
  DIR* dir = ::fdopendir(dirFd);
  if (!dir) {
    ::close(dirFd);
    return 0;
  }
  const std::time_t before = std::time(nullptr) - static_cast<std::time_t>(minAge.count());
  int removed = 0;
  while (const dirent* entry = ::readdir(dir)) {
    if (!wanted(entry->d_name)) continue;
    struct stat st {};
    if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    // Links were not followed above, so a symbolic link fails the regular-file test whatever it
    // points to. A file exactly `minAge` old stays.
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_mtime >= before) continue;
    if (::unlinkat(dirFd, entry->d_name, 0) == 0) ++removed;
  }
  ::closedir(dir);
  return removed;
}

}  // namespace

bool IsPartialFileName(std::string_view name) { return !PartialFileTarget(name).empty(); }

std::string_view PartialFileTarget(std::string_view name) {
  const struct {
    std::string_view marker;
    std::size_t randomLength;
    CharTest test;
    std::string_view suffix;
  } patterns[] = {
      {kPartialMarker, 6, IsLetterOrDigit, kPartialSuffix},
      {".", 8, IsLowerHex, ".tmp"},
      {"", 0, IsLetterOrDigit, ".partial.pdf"},
  };
  for (const auto& p : patterns) {
    if (!Matches(name, p.marker, p.randomLength, p.test, p.suffix)) continue;
    // For .a.kdt.vellix-Ab12Cd.tmp, 24 - 1 - 8 - 6 - 4 leaves 5 characters, a.kdt. The result is a
    // view into `name`.
    return name.substr(1, name.size() - 1 - p.marker.size() - p.randomLength - p.suffix.size());
  }
  return {};
}

int RemoveStalePartialFiles(const std::string& folder, std::chrono::seconds minAge) {
  return RemoveStale(folder, minAge, [](std::string_view name) { return IsPartialFileName(name); });
}

int RemoveStalePartialFilesOf(const std::string& folder, std::string_view target, std::chrono::seconds minAge) {
  return RemoveStale(folder, minAge, [target](std::string_view name) {
    const std::string_view stem = PartialFileTarget(name);
    // A long target's name is shortened in its partial file's, to fit.
    const bool shortened = name.size() + 3 >= NAME_MAX && target.starts_with(stem);
    // Any target starts with an empty stem, so without the first test a long name that fits no
    // pattern would pass as shortened.
    return !stem.empty() && (stem == target || shortened);
  });
}

}  // namespace files
