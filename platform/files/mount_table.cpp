/*
 * Turns the kernel's mount table into two lists: drives to offer the user and folders a disk
 * search must avoid. ReadMountTable loads the text and ParseMountTable splits it into entries;
 * DriveList and PseudoFolders then filter those entries by type and path, sharing the table of
 * pseudo types and the fixed folders.
 */
#include "platform/files/mount_table.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "platform/files/atomic_file.h"

namespace vellix {
namespace {

// Compared by whole name, so a fuse type not listed here counts as a real file system. The array
// size must equal the number of names: a larger one would add empty entries.
constexpr std::array<std::string_view, 24> kPseudoTypes{
    "proc",       "sysfs",      "devtmpfs", "devpts",      "cgroup",     "cgroup2",
    "securityfs", "debugfs",    "tracefs",  "pstore",      "bpf",        "configfs",
    "fusectl",    "mqueue",     "hugetlbfs", "autofs",     "binfmt_misc", "efivarfs",
    "selinuxfs",  "rpc_pipefs", "nsfs",     "fuse.gvfsd-fuse", "fuse.portal", "ramfs"};

// Types that hold files but are not a disk of the user's: scratch memory and
// the container and package layers a drive list would only clutter.
constexpr std::array<std::string_view, 4> kNotDriveTypes{"tmpfs", "overlay", "squashfs", "none"};

constexpr std::array<std::string_view, 3> kAlwaysSkipped{"/proc", "/sys", "/dev"};

std::string Unescape(std::string_view field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    const auto octal = [&](std::size_t k) { return field[k] >= '0' && field[k] <= '7'; };
    // For \040 the sum is 0 * 64 + 4 * 8 + 0 = 32, a space. A backslash without three octal digits
    // after it is kept as it stands.
    if (field[i] == '\\' && i + 3 < field.size() && octal(i + 1) && octal(i + 2) && octal(i + 3)) {
      out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
      i += 3;
    } else {
      out += field[i];
    }
  }
  return out;
}

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& table, std::string_view value) {
  return std::find(table.begin(), table.end(), value) != table.end();
}

void AddOnce(std::vector<std::string>& list, const std::string& value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

}  // namespace

std::vector<MountEntry> ParseMountTable(std::string_view text) {
  std::vector<MountEntry> mounts;
  std::istringstream lines{std::string(text)};
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string source, path, type;
    if (!(fields >> source >> path >> type) || path.empty() || path[0] != '/') continue;
    // Unescaped only after the split, or a space in a path would break it into two fields.
    mounts.push_back({Unescape(path), type});
  }
  return mounts;
}

std::vector<MountEntry> ReadMountTable() {
  std::string error;
  const auto text = files::ReadFileText("/proc/self/mounts", std::size_t{4} << 20, error);
  return text ? ParseMountTable(*text) : std::vector<MountEntry>{};
}

bool IsPseudoFileSystem(std::string_view type) { return Contains(kPseudoTypes, type); }

std::vector<std::string> DriveList(const std::vector<MountEntry>& mounts) {
  std::vector<std::string> drives{"/"};
  for (const MountEntry& m : mounts) {
    // tmpfs and the other types of kNotDriveTypes are dropped from the drives only; PseudoFolders
    // does not add them, so a search still enters them.
    if (IsPseudoFileSystem(m.type) || Contains(kNotDriveTypes, m.type)) continue;
    if (std::any_of(kAlwaysSkipped.begin(), kAlwaysSkipped.end(), [&](std::string_view skipped) {
          return m.path.compare(0, skipped.size(), skipped) == 0 &&
                 (m.path.size() == skipped.size() || m.path[skipped.size()] == '/');
        }))
      continue;
    AddOnce(drives, m.path);
  }
  return drives;
}

std::vector<std::string> PseudoFolders(const std::vector<MountEntry>& mounts) {
  std::vector<std::string> folders(kAlwaysSkipped.begin(), kAlwaysSkipped.end());
  // With a root of type ramfs, adding "/" would make the finder treat every starting folder as
  // skipped.
  for (const MountEntry& m : mounts)
    if (IsPseudoFileSystem(m.type) && m.path != "/") AddOnce(folders, m.path);
  return folders;
}

}  // namespace vellix
