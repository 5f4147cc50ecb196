/*
 * Forks a child that asks to be traced, then lets it run from one system call stop to the next
 * until it reaches the kill point. At such a stop the parent reads the child's open files from
 * /proc and, for BeforeRename, the call it is entering. The child stands still meanwhile, so
 * SIGKILL leaves the folder as it was at that stop.
 */
#include "killed_run.h"

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <initializer_list>

namespace vellix::testing_support {
namespace {

namespace fs = std::filesystem;

// Whether process `pid` holds open a file in `folder` that is none of `names`.
bool HoldsNewFile(pid_t pid, const std::string& folder, const std::set<std::string>& names) {
  // The slash keeps siblings out: for folder /t/a, /t/ab/x does not match, while /t/a/x leaves x.
  // A rest with another slash lies in a subfolder and is passed over.
  const std::string prefix = folder + "/";
  std::error_code ec;
  for (fs::directory_iterator it("/proc/" + std::to_string(pid) + "/fd", ec);
       !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::error_code linkError;
    const std::string link = fs::read_symlink(it->path(), linkError).string();
    if (!link.starts_with(prefix)) continue;
    const std::string rest = link.substr(prefix.size());
    if (!rest.empty() && rest.find('/') == std::string::npos && !names.contains(rest)) return true;
  }
  return false;
}

bool EntersRename(pid_t pid) {
  __ptrace_syscall_info info{};
  if (::ptrace(PTRACE_GET_SYSCALL_INFO, pid, sizeof info, &info) <= 0) return false;
  if (info.op != PTRACE_SYSCALL_INFO_ENTRY) return false;
  for (long nr : {long{SYS_linkat}, long{SYS_renameat}, long{SYS_renameat2}
#ifdef SYS_rename
                  , long{SYS_rename}, long{SYS_link}
#endif
       }) {
    if (info.entry.nr == static_cast<__uint64_t>(nr)) return true;
  }
  return false;
}

void Reap(pid_t child) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

std::string KillPointName(KillPoint point) {
  return point == KillPoint::FileOpened ? "FileOpened" : "BeforeRename";
}

bool RunKilledAt(KillPoint point, const std::string& folder, const std::set<std::string>& namesBefore,
                 const std::function<void()>& act) {
  std::error_code ec;
  // Links in /proc name resolved paths, so a folder reached through a symlink would match nothing
  // without this.
  const std::string real = fs::canonical(folder, ec).string();
  // Output still buffered here would be copied by fork and written again by the child's own flush.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(77);
    ::raise(SIGSTOP);
    act();
    std::fflush(nullptr);
    ::_exit(0);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) {
    Reap(child);
    return false;
  }
  ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
  int pass = 0;  // a signal the child got, passed on
  for (;;) {
    if (::ptrace(PTRACE_SYSCALL, child, nullptr, pass) != 0) break;
    pass = 0;
    if (::waitpid(child, &status, 0) != child) break;
    if (WIFEXITED(status) || WIFSIGNALED(status)) return false;
    if (!WIFSTOPPED(status)) continue;
    // PTRACE_O_TRACESYSGOOD sets the 0x80 bit at system call stops; a stop without it is treated
    // as a signal and delivered on the next resume.
    if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
      pass = WSTOPSIG(status);
      continue;
    }
    // BeforeRename also needs the new file to be still open: a child that closes it first is not
    // caught at the rename.
    const bool at = HoldsNewFile(child, real, namesBefore) &&
                    (point == KillPoint::FileOpened || EntersRename(child));
    if (at) {
      ::kill(child, SIGKILL);
      Reap(child);
      return true;
    }
  }
  ::kill(child, SIGKILL);
  Reap(child);
  return false;
}

}  // namespace vellix::testing_support
