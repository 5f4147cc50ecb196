/*
 * Sets the wait cursor when built and undoes it once, in restore() or the destructor, whichever
 * runs first.
 */
#include "import/wait_cursor.h"

#include "platform/ui/cursor.h"

namespace vellix {

WaitCursor::WaitCursor() { platform::SetWaitCursor(); }

WaitCursor::~WaitCursor() { restore(); }

void WaitCursor::restore() {
  if (!shown_) return;
  shown_ = false;
  platform::RestoreAppCursor();
}

}  // namespace vellix
