#include "platform/ui/cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace platform {

// At most one override cursor is ever pushed: a new cursor replaces it.
void SetAppCursor(const QCursor& cursor) {
  if (!qGuiApp) return;
  if (QGuiApplication::overrideCursor())
    QGuiApplication::changeOverrideCursor(cursor);
  else
    QGuiApplication::setOverrideCursor(cursor);
}

void SetWaitCursor() { SetAppCursor(QCursor(Qt::WaitCursor)); }

void RestoreAppCursor() {
  if (!qGuiApp) return;
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

}  // namespace platform
