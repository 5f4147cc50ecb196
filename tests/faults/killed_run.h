#pragma once
#include <functional>
#include <set>
#include <string>

namespace vellix::testing_support {

// Where a write is killed.
enum class KillPoint {
  FileOpened,    // as soon as the new file is open, before any data is in it
  BeforeRename,  // at the call that would give it the target's name
};

std::string KillPointName(KillPoint point);

// Runs `act` in a child process slowed to one system call at a time (it is
// traced and stopped at every call) and kills it with SIGKILL at `point`: the
// first stop at which it holds a file open in `folder` that is none of
// `namesBefore` (a new file, named or not), or, for BeforeRename, the first
// such stop that enters link, rename or their *at forms. Returns whether the
// child was killed there; false when it ended first or cannot be traced.
bool RunKilledAt(KillPoint point, const std::string& folder, const std::set<std::string>& namesBefore,
                 const std::function<void()>& act);

}  // namespace vellix::testing_support
