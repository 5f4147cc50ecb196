#pragma once
#include <functional>
#include <string>

namespace vellix::testing_support {

// How a bounded run went: whether the body finished within the time and
// without a failed assertion, and how much memory it added at its peak.
struct BoundedResult {
  bool finished = false;  // neither killed by the time limit nor crashed
  bool passed = false;    // and no assertion failed
  long peakGrowthMb = 0;  // peak resident memory less that at the start
  std::string how;        // what ended the child, for the failure message
};

// Runs `body` in a child process, killed after `seconds`.
BoundedResult RunBounded(int seconds, const std::function<void()>& body);

// The most memory a hostile input may cost. The address sanitizer keeps
// freed memory in quarantine and pads every block, so it is allowed more.
long MemoryBudgetMb();

}  // namespace vellix::testing_support
