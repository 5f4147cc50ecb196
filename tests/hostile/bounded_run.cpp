/*
 * Runs a test body in a forked child under a time limit and measures how far its memory use grows.
 * The child sends the growth through a pipe and reports the gtest outcome as its exit code; the
 * parent reads the pipe first, then waits and describes how the child ended.
 */
#include "bounded_run.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>

namespace vellix::testing_support {
namespace {

long ResidentKb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  // The file counts pages: with 4096-byte pages, 500 resident pages make 2000 KB.
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

bool Sanitized() {
#if defined(__SANITIZE_ADDRESS__)
  return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  return true;
#else
  return false;
#endif
#else
  return false;
#endif
}

}  // namespace

// Address sanitizer's shadow memory and padding need a larger allowance.
long MemoryBudgetMb() { return Sanitized() ? 768 : 300; }

BoundedResult RunBounded(int seconds, const std::function<void()>& body) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return {false, false, 0, "no pipe"};
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) return {false, false, 0, "no fork"};
  if (child == 0) {
    ::close(pipeFds[0]);
    ::alarm(static_cast<unsigned>(seconds));
    const long start = ResidentKb();
    body();
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KB, the same unit as ResidentKb, and it is a peak, so memory freed
    // again still counts.
    const long growthMb = (usage.ru_maxrss - start) / 1024;
    if (::write(pipeFds[1], &growthMb, sizeof growthMb) != sizeof growthMb) ::_exit(3);
    std::fflush(nullptr);
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  ::close(pipeFds[1]);
  BoundedResult result;
  long growthMb = 0;
  // The parent's own write end is closed by now, so a child that dies early ends this read instead
  // of blocking it.
  if (::read(pipeFds[0], &growthMb, sizeof growthMb) == sizeof growthMb) result.peakGrowthMb = growthMb;
  ::close(pipeFds[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(status)) {
    result.how = WTERMSIG(status) == SIGALRM ? "took longer than " + std::to_string(seconds) + " s"
                                             : "killed by signal " + std::to_string(WTERMSIG(status));
    return result;
  }
  result.finished = true;
  result.passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  result.how = "exit status " + std::to_string(WEXITSTATUS(status));
  return result;
}

}  // namespace vellix::testing_support
