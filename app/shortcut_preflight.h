#pragma once
#include <QObject>
#include <QWidget>

#include "app/main_menus.h"
#include "app/window_commands.h"

namespace vellix {

// Before the program looks a shortcut up, runs the enabling of the menu it
// belongs to, so a key acts on the state of the moment as the opened menu
// would.
class ShortcutPreflight : public QObject {
 public:
  ShortcutPreflight(QWidget& window, MainMenus& menus, WindowCommands& commands)
      : window_(window), menus_(menus), commands_(commands) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
  MainMenus& menus_;
  WindowCommands& commands_;
};

}  // namespace vellix
