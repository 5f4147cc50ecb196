/*
 * Fills the window's menu bar. The constructor puts the items into their menus in display order,
 * hangs the submenus, sets the first ticks and assigns the shortcuts last. Nothing is connected
 * here, so an item has no effect until the window wires its signal. Afterwards setSettingsTicks
 * brings the margin ticks into line with the settings.
 */
#include "app/main_menus.h"

#include <QKeySequence>
#include <initializer_list>
#include <utility>

namespace vellix {
namespace {

void AddItems(QMenu& menu, std::initializer_list<QAction*> items) {
  for (QAction* item : items) {
    if (item) menu.addAction(item);
    else menu.addSeparator();
  }
}

}  // namespace

// The menu bar, its items in order (nullptr is a separator).
MainMenus::MainMenus(QWidget& window) : window_(window) {
  AddItems(fileMenu, {&newItem, &openItem, &saveItem, &saveAsItem, nullptr, &propertiesItem,
                      &printItem, &printSetupItem, nullptr, &exitItem});

  AddItems(editMenu, {&undoItem, &clearItem, nullptr, &copyItem, &cutItem, &pasteItem,
                      &pasteTransparentItem, nullptr, &flipItem, &mirrorItem, nullptr});
  AddItems(specialMenu, {&monochromeItem, &lightenItem, &darkenItem});
  editMenu.addMenu(&specialMenu);

  AddItems(imageMenu, {&importPictureItem, &importClipArtItem, &barcodeItem});

  // A QActionGroup is exclusive by default, so ticking one of these clears the others. Show
  // Warning stays outside the group and keeps a tick of its own.
  for (QAction* item : {&compressionItem, &clippedItem, &noPrintItem}) {
    item->setCheckable(true);
    marginItems.addAction(item);
  }
  showWarningItem.setCheckable(true);
  showWarningItem.setChecked(true);  // as designed; the first activation clears it
  AddItems(marginMenu, {&compressionItem, &clippedItem, &noPrintItem, nullptr, &showWarningItem});
  AddItems(labelMenu, {&createTemplateItem, &editTemplateItem});
  labelMenu.addMenu(&marginMenu);
  labelMenu.addAction(&calibrationItem);
  labelMenu.addSeparator();
  labelMenu.addAction(&mergeItem);

  AddItems(helpMenu, {&userGuideItem, &webSiteItem, &aboutItem});

  for (QMenu* menu : {&fileMenu, &editMenu, &imageMenu, &labelMenu, &helpMenu})
    menuBar.addMenu(menu);
  setShortcuts();
}

// The Edit menu's own keys, and the usual desktop keys beside them.
void MainMenus::setShortcuts() {
  const std::pair<QAction*, const char*> keys[] = {
      {&newItem, "Ctrl+N"},          {&openItem, "Ctrl+O"},  {&saveItem, "Ctrl+S"},
      {&saveAsItem, "Ctrl+Shift+S"}, {&printItem, "Ctrl+P"}, {&exitItem, "Ctrl+Q"},
      {&copyItem, "Ctrl+C"},         {&cutItem, "Ctrl+X"},   {&pasteItem, "Ctrl+V"},
      {&pasteTransparentItem, "Ctrl+T"}};
  for (const auto& [item, sequence] : keys) item->setShortcut(QKeySequence(sequence));
  // Both keys undo; the first in the list is the one shown beside the menu item.
  undoItem.setShortcuts({QKeySequence("Ctrl+Z"), QKeySequence("Ctrl+U")});
}

// Pass at most one true among the first three. The group is exclusive, so with true, true, false
// the later call wins and only Clipped stays ticked.
void MainMenus::setSettingsTicks(bool compression, bool clipped, bool noPrint, bool showWarning) {
  compressionItem.setChecked(compression);
  clippedItem.setChecked(clipped);
  noPrintItem.setChecked(noPrint);
  showWarningItem.setChecked(showWarning);
}

}  // namespace vellix
