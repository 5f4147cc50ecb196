#pragma once
#include "platform/ui/printer.h"

namespace vellix {

// One print job: begun when made; a failure that leaves it open aborts it,
// so the printer is free again and a half-made job replaces no file.
class OpenJob {
 public:
  explicit OpenJob(platform::Printer& printer) : printer_(printer) { printer_.BeginDoc(); }
  ~OpenJob() {
    if (open_) {
      try {
        printer_.Abort();
      } catch (...) {
        // The failure that got us here is the one to report.
      }
    }
  }
  OpenJob(const OpenJob&) = delete;
  OpenJob& operator=(const OpenJob&) = delete;

  void end() {
    open_ = false;
    printer_.EndDoc();
  }

 private:
  platform::Printer& printer_;
  bool open_ = true;
};

}  // namespace vellix
