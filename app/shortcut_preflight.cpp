/*
 * Watches key presses in the main window and runs the File or Edit menu's opening handler when the
 * key is a shortcut of that menu. Qt sends ShortcutOverride before it triggers the shortcut, so
 * the items are already up to date by then.
 */
#include "app/shortcut_preflight.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>

#include "platform/ui/error.h"

namespace vellix {
namespace {

bool HasShortcut(const QMenu& menu, const QKeySequence& keys) {
  // Looks at the menu's own items only; shortcuts inside a submenu are not found.
  for (const QAction* item : menu.actions())
    if (item->shortcuts().contains(keys)) return true;
  return false;
}

}  // namespace

bool ShortcutPreflight::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride && QApplication::activeWindow() == &window_) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    const QKeySequence keys(key->keyCombination());
    // Other keys must not get this far, since the File handler dismisses the selection marquee.
    if (HasShortcut(menus_.fileMenu, keys)) platform::Guarded([this] { commands_.onFileMenuOpening(); });
    else if (HasShortcut(menus_.editMenu, keys)) platform::Guarded([this] { commands_.onEditMenuOpening(); });
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace vellix
