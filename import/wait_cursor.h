#pragma once

namespace vellix {

// The hourglass as the application-wide cursor while it lives (or until
// restore()), as long decodes and searches show it.
class WaitCursor {
 public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

  // Puts the windows' own cursors back now, e.g. before a message box.
  void restore();

 private:
  bool shown_ = true;
};

}  // namespace vellix
