#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vellix {

// One line of the mount table: where a file system is mounted and its type.
struct MountEntry {
  std::string path;
  std::string type;
};

// The lines of a mount table in /proc/self/mounts form; the octal escapes
// of the kernel (\040 for a space) are undone. Malformed lines are passed
// over.
std::vector<MountEntry> ParseMountTable(std::string_view text);

// The mount table of this process; empty when it cannot be read.
std::vector<MountEntry> ReadMountTable();

// Whether a file system type is a kernel's view of itself (proc, sysfs,
// devtmpfs, cgroup, ...) rather than files a user keeps.
bool IsPseudoFileSystem(std::string_view type);

// The drives of the drive lists: "/" first, then every other mount point of
// a real file system, in table order, each once.
std::vector<std::string> DriveList(const std::vector<MountEntry>& mounts);

// Folders a search of the disks never enters: /proc, /sys, /dev and the
// mount point of every pseudo file system in `mounts`.
std::vector<std::string> PseudoFolders(const std::vector<MountEntry>& mounts);

}  // namespace vellix
