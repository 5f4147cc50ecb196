#pragma once
#include <chrono>
#include <string>
#include <string_view>

namespace files {

// The names of the partial files a write leaves when the program is killed
// in the middle of it on a file system without unnamed files:
// "." + the target's name + ".vellix-" + six letters or digits + ".tmp".
inline constexpr std::string_view kPartialMarker = ".vellix-";
inline constexpr std::string_view kPartialSuffix = ".tmp";

// Whether `name` is one of ours: the pattern above, or one of those that
// earlier versions left, "." + name + "." + eight hex digits + ".tmp" and
// "." + name + ".partial.pdf".
bool IsPartialFileName(std::string_view name);

// The target's name a partial file holds (shortened when the target's is
// long), or empty when `name` is not one of ours.
std::string_view PartialFileTarget(std::string_view name);

// Removes from `folder` (not its subfolders) the partial files of ours that
// belong to this user and were last written more than `minAge` ago; a
// younger one may belong to a write still running in another instance.
// Returns how many were removed; a folder that cannot be read removes none.
int RemoveStalePartialFiles(const std::string& folder,
                            std::chrono::seconds minAge = std::chrono::minutes(1));

// The same for the partial files that writes to `target` (a name in
// `folder`) left; every write calls it first, so kills during writes to a
// folder of the user's own do not pile them up.
int RemoveStalePartialFilesOf(const std::string& folder, std::string_view target,
                              std::chrono::seconds minAge = std::chrono::minutes(1));

}  // namespace files
