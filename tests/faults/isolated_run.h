#pragma once
#include <functional>
#include <ostream>
#include <string>

namespace vellix::testing_support {

// The faults a write is tried under.
enum class Fault {
  ReadOnlyFolder,     // the folder the file goes to cannot be written
  FullDisk,           // the disk holding that folder has no space left
  TargetIsDirectory,  // a directory has the file's name
  ReadOnlyFile,       // the file exists and may not be written
};

std::string FaultName(Fault fault);
// How test names and failure messages show a fault: by its name.
inline void PrintTo(Fault fault, std::ostream* out) { *out << FaultName(fault); }

// How a run in a child process ended.
enum class IsolatedResult { Passed, Failed, Skipped };

// Runs `prepare` then `act` in a child process with `fault` in force on
// `folder` between them, so a fault that needs a mount namespace, a resource
// limit or another user stays in the child. `prepare` writes the previous
// files (before the fault: a full disk is filled after it); `act` runs the
// command and checks with gtest assertions. Where the fault cannot be made
// here (no mount, not the superuser and no way to drop rights) the run is
// skipped.
//  - ReadOnlyFolder: a read-only bind mount (superuser), else the folder's
//    write permission removed.
//  - FullDisk: a 256 KiB tmpfs over the folder, filled up (superuser), else a
//    file size limit of one byte.
//  - ReadOnlyFile: `readOnlyFile` made read-only; the superuser, who may
//    write any file, drops to the user nobody, who owns the folder.
//  - TargetIsDirectory: nothing beyond what `prepare` makes.
IsolatedResult RunIsolated(Fault fault, const std::string& folder, const std::string& readOnlyFile,
                           const std::function<void()>& prepare, const std::function<void()>& act);

// The name of the file that fills a full disk; checks of "no file left
// behind" leave it out.
inline constexpr const char* kFillerName = "zz-filler";

}  // namespace vellix::testing_support
