#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vellix {

// Folders deeper than this below the starting folder are passed over.
constexpr int kMaxFinderDepth = 256;

// How a search of the disks goes about its work.
struct FinderOptions {
  // Folders never entered (compared with the real path of each folder):
  // /proc, /sys, /dev and the other pseudo file systems of the mount table.
  std::vector<std::string> skippedFolders;
  // Called once for every folder searched, with the count so far.
  std::function<void(int folders)> onFolder;
  // Asked before every folder: true stops the search there, with what was
  // found so far kept.
  std::function<bool()> cancelled;
  // How deep below the starting folder the search goes (0: that folder only).
  int maxDepth = kMaxFinderDepth;
  // The most folder entries read in all; the search stops at the limit.
  std::size_t maxEntries = SIZE_MAX;
};

// The options of a search of this machine: its pseudo file systems skipped.
FinderOptions MachineFinderOptions();

// Appends to `found` the full path of every file matching `mask` (see
// MatchesMask) in `directory` and, recursively, in all its subfolders: a
// folder's own matches first, in the order the file system lists them, then
// each subfolder's, depth-first in listing order. A path is `directory`
// with a '/' added unless it ends with one, then the names below it.
//
// Only regular files are listed (a symbolic link to one counts; devices,
// pipes and sockets do not). Symbolic links to folders are not followed and
// no folder is searched twice, so a link or a bind mount cannot make the
// search go round in circles; folders it may not read are passed over, and
// so are the skipped folders; the options bound the depth and the entries
// read, and may cancel. Returns the number of folders searched.
int FindFiles(std::vector<std::string>& found, const std::string& directory,
              const std::string& mask, const FinderOptions& options);

}  // namespace vellix
