#pragma once
#include <signal.h>
#include <sys/resource.h>

namespace vellix::testing_support {

// While it lives, writing a file past its first byte fails as on a full disk
// (for the superuser too, whom a read-only folder does not stop).
class FullDisk {
 public:
  FullDisk() {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previousSignal_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved_;
    tiny.rlim_cur = 1;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    ::signal(SIGXFSZ, previousSignal_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit saved_{};
  sighandler_t previousSignal_;
};

}  // namespace vellix::testing_support
