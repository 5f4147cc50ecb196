/*
 * Runs a test's code in a forked child with a file system fault in force, so that mounts, limits
 * and dropped rights end with that child. The child calls MakeFault, which runs `prepare` while
 * the files can still be written, then runs `act` and turns the gtest outcome into its exit code.
 * The parent reads that code back as passed, failed or skipped.
 */
#include "isolated_run.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace vellix::testing_support {
namespace {

constexpr int kSkipCode = 77;
constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

bool IsSuperuser() { return ::geteuid() == 0; }

// A mount namespace of the child's own, so its mounts vanish with it.
bool PrivateMounts() {
  // Private propagation, set recursively from the root, keeps later mounts from spreading back to
  // the parent's namespace where mounts are shared.
  return ::unshare(CLONE_NEWNS) == 0 &&
         ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

bool MountReadOnly(const std::string& folder) {
  // A bind mount ignores the read-only flag when it is first made, so a second, remounting call
  // sets it.
  return PrivateMounts() && ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
         ::mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

bool MountTinyDisk(const std::string& folder) {
  return PrivateMounts() && ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=256k,mode=0755") == 0;
}

// Writes a file until the disk says it is full.
void FillDisk(const std::string& folder) {
  const std::string path = folder + "/" + kFillerName;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  const std::vector<char> block(4096, 'f');
  while (::write(fd, block.data(), block.size()) > 0) {
  }
  ::close(fd);
}

bool DropToNobody(const std::string& folder) {
  // The order matters: chown, setgroups and setgid need the superuser's rights, which setuid gives
  // up for good.
  return ::chown(folder.c_str(), kNobody, kNoGroup) == 0 && ::setgroups(0, nullptr) == 0 &&
         ::setgid(kNoGroup) == 0 && ::setuid(kNobody) == 0;
}

// Puts the fault in force around `prepare`; false when it cannot be made.
bool MakeFault(Fault fault, const std::string& folder, const std::string& readOnlyFile,
               const std::function<void()>& prepare) {
  switch (fault) {
    case Fault::ReadOnlyFolder:
      prepare();
      return IsSuperuser() ? MountReadOnly(folder) : ::chmod(folder.c_str(), 0555) == 0;
    case Fault::FullDisk:
      if (IsSuperuser() && MountTinyDisk(folder)) {
        // Comes after the mount, since the tmpfs hides whatever the folder held before.
        prepare();
        FillDisk(folder);
        return true;
      } else {
        prepare();
        ::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of killing the
        // child. Reading the limit first keeps the hard value.
        rlimit tiny{};
        ::getrlimit(RLIMIT_FSIZE, &tiny);
        tiny.rlim_cur = 1;
        return ::setrlimit(RLIMIT_FSIZE, &tiny) == 0;
      }
    case Fault::ReadOnlyFile:
      prepare();
      if (::chmod(readOnlyFile.c_str(), 0444) != 0) return false;
      return !IsSuperuser() || DropToNobody(folder);
    case Fault::TargetIsDirectory:
      prepare();
      return true;
  }
  return false;
}

}  // namespace

std::string FaultName(Fault fault) {
  switch (fault) {
    case Fault::ReadOnlyFolder: return "ReadOnlyFolder";
    case Fault::FullDisk: return "FullDisk";
    case Fault::TargetIsDirectory: return "TargetIsDirectory";
    case Fault::ReadOnlyFile: return "ReadOnlyFile";
  }
  return "Unknown";
}

IsolatedResult RunIsolated(Fault fault, const std::string& folder, const std::string& readOnlyFile,
                           const std::function<void()>& prepare, const std::function<void()>& act) {
  // Empties the buffers before the fork; otherwise parent and child could both print what was
  // pending.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) return IsolatedResult::Failed;
  if (child == 0) {
    if (!MakeFault(fault, folder, readOnlyFile, prepare)) ::_exit(kSkipCode);
    act();
    std::fflush(nullptr);
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // A child killed by a signal has not exited, so it falls through to Failed.
  if (WIFEXITED(status) && WEXITSTATUS(status) == kSkipCode) return IsolatedResult::Skipped;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? IsolatedResult::Passed
                                                       : IsolatedResult::Failed;
}

}  // namespace vellix::testing_support
