/*
 * Builds the main window's menu bar and carries out the shell commands, such as those for help,
 * exit and margin handling. buildMenuBar fills the menus first, then connects actions and menu
 * openings to member functions wrapped in platform::GuardedSlot. The handlers fetch the shared
 * state from Editor() when they run instead of keeping a reference. The margin commands change
 * that state before they write the settings file, because the file is written from it.
 */
#include <QKeySequence>
#include <string>

#include "app/about_dialog.h"
#include "app/main_window.h"
#include "app/main_window_dialogs.h"
#include "app/properties_report.h"
#include "app/settings_file.h"
#include "canvas/marquee.h"
#include "editor/canvas_snapshot.h"
#include "platform/ui/error.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal.h"
#include "platform/ui/shell.h"
#include "printing/calibration_dialog.h"

namespace vellix {
namespace {

// Appends in list order. QMenu does not take ownership of an action added this way, so the items
// stay with whoever holds them.
void AddItems(QMenu& menu, std::initializer_list<QAction*> items) {
  for (QAction* item : items) {
    if (item) menu.addAction(item);
    else menu.addSeparator();
  }
}

}  // namespace

// The menu bar, its items in order (nullptr is a separator), and which
// handler each command runs. Commands whose features are not built yet stay
// unconnected.
void MainWindow::buildMenuBar() {
  AddItems(fileMenu, {&newItem, &openItem, &saveItem, &saveAsItem, nullptr, &propertiesItem,
                      &printItem, &printSetupItem, nullptr, &exitItem});

  undoItem.setShortcut(QKeySequence("Ctrl+U"));
  copyItem.setShortcut(QKeySequence("Ctrl+C"));
  cutItem.setShortcut(QKeySequence("Ctrl+X"));
  pasteItem.setShortcut(QKeySequence("Ctrl+V"));
  pasteTransparentItem.setShortcut(QKeySequence("Ctrl+T"));
  AddItems(editMenu, {&undoItem, &clearItem, nullptr, &copyItem, &cutItem, &pasteItem,
                      &pasteTransparentItem, nullptr, &flipItem, &mirrorItem, nullptr});
  AddItems(specialMenu, {&monochromeItem, &lightenItem, &darkenItem});
  // The list above ends in a separator, so this submenu stands in a group of its own below Mirror.
  editMenu.addMenu(&specialMenu);

  AddItems(imageMenu, {&importPictureItem, &importClipArtItem, &barcodeItem});

  for (QAction* item : {&compressionItem, &clippedItem, &noPrintItem}) {
    item->setCheckable(true);
    marginItems.addAction(item);
  }
  showWarningItem.setCheckable(true);
  showWarningItem.setChecked(true);  // as designed; the first activation clears it
  AddItems(marginMenu, {&compressionItem, &clippedItem, &noPrintItem, nullptr, &showWarningItem});
  AddItems(labelMenu, {&createTemplateItem, &editTemplateItem});
  // AddItems takes only actions, so the rest of this menu is added call by call, in the order
  // shown on screen.
  labelMenu.addMenu(&marginMenu);
  labelMenu.addAction(&calibrationItem);
  labelMenu.addSeparator();
  labelMenu.addAction(&mergeItem);

  AddItems(helpMenu, {&userGuideItem, &webSiteItem, &aboutItem});

  for (QMenu* menu : {&fileMenu, &editMenu, &imageMenu, &labelMenu, &helpMenu})
    menuBar.addMenu(menu);

  routeMenuOpen(fileMenu, &MainWindow::onFileMenuOpening);
  routeMenuOpen(imageMenu, &MainWindow::onImageMenuOpening);
  routeMenuOpen(labelMenu, &MainWindow::onLabelMenuOpening);
  routeMenuOpen(helpMenu, &MainWindow::onHelpMenuOpening);

  route(newItem, &MainWindow::onNewChosen);
  route(openItem, &MainWindow::onOpenChosen);
  route(saveItem, &MainWindow::onSaveChosen);
  route(saveAsItem, &MainWindow::onSaveAsChosen);
  route(createTemplateItem, &MainWindow::onCreateTemplateChosen);
  route(editTemplateItem, &MainWindow::onEditTemplateChosen);
  route(propertiesItem, &MainWindow::onPropertiesChosen);
  route(printItem, &MainWindow::onPrintChosen);
  route(printSetupItem, &MainWindow::onPrintSetupChosen);
  route(exitItem, &MainWindow::onExitChosen);
  route(compressionItem, &MainWindow::onCompressionChosen);
  route(clippedItem, &MainWindow::onClippedChosen);
  route(noPrintItem, &MainWindow::onNoPrintChosen);
  route(calibrationItem, &MainWindow::onCalibrationChosen);
  // Qt ticks a check item itself before the command runs; this command
  // decides the tick from the one shown before, so that is put back first.
  connect(&showWarningItem, &QAction::triggered, this, platform::GuardedSlot([this](bool ticked) {
            // setChecked emits toggled but not triggered, so putting the tick back does not run
            // this slot again.
            showWarningItem.setChecked(!ticked);
            onShowWarningChosen();
          }));
  route(userGuideItem, &MainWindow::onUserGuideChosen);
  route(webSiteItem, &MainWindow::onWebSiteChosen);
  route(aboutItem, &MainWindow::onAboutChosen);
}

// Drops the checked flag that Qt sends, since the handlers take no argument. With the window as
// context object, Qt ends the connection when the window is destroyed, so the captured pointer is
// not used after that.
void MainWindow::route(QAction& item, void (MainWindow::*handler)()) {
  connect(&item, &QAction::triggered, this,
          platform::GuardedSlot([this, handler](bool) { (this->*handler)(); }));
}

// aboutToShow is sent before the menu appears, so items a handler enables are already right when
// the user sees them.
void MainWindow::routeMenuOpen(QMenu& menu, void (MainWindow::*handler)()) {
  connect(&menu, &QMenu::aboutToShow, this,
          platform::GuardedSlot([this, handler] { (this->*handler)(); }));
}

// --- menu-open handlers ---
// Each first settles the canvas: a shown selection marquee is dismissed with
// its edits kept and a pending typed text committed.

void MainWindow::onFileMenuOpening() {
  EditorState& state = Editor();
  DismissMarquee(state, kKeepSelectionEdits);
  // Read after the first dismissal, so that a change it makes to the flag counts. The save items
  // are only ever enabled here; a clean canvas leaves them as they were.
  if (state.CanvasDirty) {
    saveItem.setEnabled(true);
    saveAsItem.setEnabled(true);
  }
  DismissMarquee(state, kRemoveMarquee | kCommitPendingText);
}

void MainWindow::onImageMenuOpening() { DismissMarquee(Editor()); }

void MainWindow::onLabelMenuOpening() { DismissMarquee(Editor()); }

void MainWindow::onHelpMenuOpening() { DismissMarquee(Editor()); }

// --- the shell's commands ---

void MainWindow::onPropertiesChosen() {
  platform::MessageBox(platform::MessageKind::Information, PropertiesReport(Editor()));
}

// close() sends a close event, which the window may still refuse, just as with the title bar's
// button.
void MainWindow::onExitChosen() { close(); }

void MainWindow::onUserGuideChosen() {
  // AppDir is joined as it stands and must end with a separator: "/opt/app/" gives
  // "/opt/app/help/vellix.htm".
  const std::string guide = Editor().AppDir + "help/vellix.htm";
  if (!platform::ShellOpen(guide))
    platform::MessageBox(platform::MessageKind::Warning,
                         "No program could open the user guide \"" + guide + "\".");
}

void MainWindow::onWebSiteChosen() { OpenMakerWebSite(); }

void MainWindow::onAboutChosen() {
  // A named object, so that it lives until ShowModal returns; a temporary would be gone before the
  // dialog opens.
  DialogOverCanvas over(Editor(), PendingEvents::Leave, [this] { RepaintCanvasPanel(); });
  platform::ShowModal(dialogs().aboutBox);
}

// --- "Margin Handling" ---

void MainWindow::onCompressionChosen() { chooseMarginMode(1); }
void MainWindow::onClippedChosen() { chooseMarginMode(2); }
void MainWindow::onNoPrintChosen() { chooseMarginMode(3); }

// Stores the mode (1 compression, 2 clipped, 3 no print), ticks its item and saves at once. Mode 2
// gives the ticks false, true, false. setSettingsTicks sets all four items, so the present Show
// Warning tick is handed back to keep it unchanged.
void MainWindow::chooseMarginMode(int mode) {
  Editor().MarginMode = mode;
  setSettingsTicks(mode == 1, mode == 2, mode == 3, showWarningItem.isChecked());
  WriteSettingsFile(Editor());
}

// Expects the tick as it was before the click and inverts it. A ticked item stores
// ShowMarginWarning = 0 and loses its tick; an unticked one stores 1 and gains it.
void MainWindow::onShowWarningChosen() {
  const bool ticked = showWarningItem.isChecked();
  Editor().ShowMarginWarning = ticked ? 0 : 1;
  showWarningItem.setChecked(!ticked);
  WriteSettingsFile(Editor());
}

void MainWindow::onCalibrationChosen() {
  RunCalibrationCommand(Editor(), printer(), CalibrationPrinterName(printer()), this);
}

// Only shows the given values. Since setChecked does not emit triggered, no command runs and no
// settings file is written from here.
void MainWindow::setSettingsTicks(bool compression, bool clipped, bool noPrint, bool showWarning) {
  compressionItem.setChecked(compression);
  clippedItem.setChecked(clipped);
  noPrintItem.setChecked(noPrint);
  showWarningItem.setChecked(showWarning);
}

}  // namespace vellix
