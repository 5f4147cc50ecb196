#pragma once
#include <functional>

class QCursor;

namespace platform {

// The application-wide cursor (Qt's override cursor); SetAppCursor replaces
// the one shown, RestoreAppCursor goes back to the windows' own cursors.
void SetAppCursor(const QCursor& cursor);
void SetWaitCursor();
void RestoreAppCursor();

}  // namespace platform
