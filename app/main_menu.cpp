#include <QKeySequence>
#include <string>

#include "app/about_dialog.h"
#include "app/main_window.h"
#include "app/main_window_dialogs.h"
#include "app/properties_report.h"
#include "app/settings_file.h"
#include "canvas/marquee.h"
#include "platform/ui/error.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal.h"
#include "platform/ui/shell.h"
#include "printing/calibration_dialog.h"

namespace vellix {
namespace {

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
void Tmain::buildMenuBar() {
  AddItems(idm_file, {&idm_new, &Idm_open, &idm_save, &idm_saveas, nullptr, &itm_fileproperties,
                      &idm_print, &idm_printsetup, nullptr, &idm_exit});

  idm_undo.setShortcut(QKeySequence("Ctrl+U"));
  idm_copy.setShortcut(QKeySequence("Ctrl+C"));
  idm_cut.setShortcut(QKeySequence("Ctrl+X"));
  idm_paste.setShortcut(QKeySequence("Ctrl+V"));
  Idm_pastetransparent.setShortcut(QKeySequence("Ctrl+T"));
  AddItems(idm_edit, {&idm_undo, &idm_clear, nullptr, &idm_copy, &idm_cut, &idm_paste,
                      &Idm_pastetransparent, nullptr, &idm_flip, &idm_mirror, nullptr});
  AddItems(idm_special, {&idm_mono, &idm_lighten, &idm_darken});
  idm_edit.addMenu(&idm_special);

  AddItems(idm_image, {&idm_import, &idm_importwmf, &idm_barcode});

  for (QAction* item : {&idm_marg1, &idm_marg2, &idm_marg3}) {
    item->setCheckable(true);
    marginItems.addAction(item);
  }
  idm_userwarn.setCheckable(true);
  idm_userwarn.setChecked(true);  // as designed; the first activation clears it
  AddItems(idm_margin, {&idm_marg1, &idm_marg2, &idm_marg3, nullptr, &idm_userwarn});
  AddItems(idm_label, {&idm_createnew, &idm_editlabel});
  idm_label.addMenu(&idm_margin);
  idm_label.addAction(&idm_calibration);
  idm_label.addSeparator();
  idm_label.addAction(&idm_merge);

  AddItems(idm_help, {&idm_helpcontents, &idm_web, &idm_about});

  for (QMenu* menu : {&idm_file, &idm_edit, &idm_image, &idm_label, &idm_help})
    menubar.addMenu(menu);

  routeMenuOpen(idm_file, &Tmain::idm_fileClick);
  routeMenuOpen(idm_image, &Tmain::idm_imageClick);
  routeMenuOpen(idm_label, &Tmain::idm_labelClick);
  routeMenuOpen(idm_help, &Tmain::idm_helpClick);

  route(idm_new, &Tmain::idm_newClick);
  route(Idm_open, &Tmain::Idm_openClick);
  route(idm_save, &Tmain::idm_saveClick);
  route(idm_saveas, &Tmain::idm_saveasClick);
  route(idm_createnew, &Tmain::idm_createnewClick);
  route(idm_editlabel, &Tmain::idm_editlabelClick);
  route(itm_fileproperties, &Tmain::itm_filepropertiesClick);
  route(idm_print, &Tmain::idm_printClick);
  route(idm_printsetup, &Tmain::idm_printsetupClick);
  route(idm_exit, &Tmain::idm_exitClick);
  route(idm_marg1, &Tmain::idm_marg1Click);
  route(idm_marg2, &Tmain::idm_marg2Click);
  route(idm_marg3, &Tmain::idm_marg3Click);
  route(idm_calibration, &Tmain::idm_calibrationClick);
  // Qt ticks a check item itself before the command runs; this command
  // decides the tick from the one shown before, so that is put back first.
  connect(&idm_userwarn, &QAction::triggered, this, platform::GuardedSlot([this](bool ticked) {
            idm_userwarn.setChecked(!ticked);
            idm_userwarnClick();
          }));
  route(idm_helpcontents, &Tmain::idm_helpcontentsClick);
  route(idm_web, &Tmain::idm_webClick);
  route(idm_about, &Tmain::idm_aboutClick);
}

void Tmain::route(QAction& item, void (Tmain::*handler)()) {
  connect(&item, &QAction::triggered, this,
          platform::GuardedSlot([this, handler](bool) { (this->*handler)(); }));
}

void Tmain::routeMenuOpen(QMenu& menu, void (Tmain::*handler)()) {
  connect(&menu, &QMenu::aboutToShow, this,
          platform::GuardedSlot([this, handler] { (this->*handler)(); }));
}

// --- menu-open handlers ---
// Each first settles the canvas: a shown selection marquee is dismissed with
// its edits kept and a pending typed text committed.

void Tmain::idm_fileClick() {
  EditorState& state = Editor();
  DismissMarquee(state, kKeepSelectionEdits);
  if (state.CanvasDirty) {
    idm_save.setEnabled(true);
    idm_saveas.setEnabled(true);
  }
  DismissMarquee(state, kRemoveMarquee | kCommitPendingText);
}

void Tmain::idm_imageClick() { DismissMarquee(Editor()); }

void Tmain::idm_labelClick() { DismissMarquee(Editor()); }

void Tmain::idm_helpClick() { DismissMarquee(Editor()); }

// --- the shell's commands ---

void Tmain::itm_filepropertiesClick() {
  platform::MessageBox(platform::MessageKind::Information, PropertiesReport(Editor()));
}

void Tmain::idm_exitClick() { close(); }

void Tmain::idm_helpcontentsClick() {
  const std::string guide = Editor().AppDir + "help/vellix.htm";
  if (!platform::ShellOpen(guide))
    platform::MessageBox(platform::MessageKind::Warning,
                         "No program could open the user guide \"" + guide + "\".");
}

void Tmain::idm_webClick() { OpenMakerWebSite(); }

void Tmain::idm_aboutClick() {
  EditorState& state = Editor();
  SaveCanvas(state);
  platform::ShowModal(dialogs().aboutme);
  RepaintCanvasPanel();
  RestoreCanvas(state);
}

// --- "Margin Handling" ---

void Tmain::idm_marg1Click() { chooseMarginMode(1); }
void Tmain::idm_marg2Click() { chooseMarginMode(2); }
void Tmain::idm_marg3Click() { chooseMarginMode(3); }

void Tmain::chooseMarginMode(int mode) {
  Editor().MarginMode = mode;
  setSettingsTicks(mode == 1, mode == 2, mode == 3, idm_userwarn.isChecked());
  WriteSettingsFile(Editor());
}

void Tmain::idm_userwarnClick() {
  const bool ticked = idm_userwarn.isChecked();
  Editor().ShowMarginWarning = ticked ? 0 : 1;
  idm_userwarn.setChecked(!ticked);
  WriteSettingsFile(Editor());
}

void Tmain::idm_calibrationClick() {
  RunCalibrationCommand(Editor(), printer(), CalibrationPrinterName(printer()), this);
}

void Tmain::setSettingsTicks(bool compression, bool clipped, bool noPrint, bool showWarning) {
  idm_marg1.setChecked(compression);
  idm_marg2.setChecked(clipped);
  idm_marg3.setChecked(noPrint);
  idm_userwarn.setChecked(showWarning);
}

}  // namespace vellix
