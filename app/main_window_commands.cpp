// The main window's handlers for the commands that features provide: each
// calls its feature's command function.
#include "app/main_window.h"
#include "app/main_window_dialogs.h"
#include "canvas/marquee.h"
#include "editing/area_edits.h"
#include "import/clip_art_import.h"
#include "import/picture_import.h"
#include "shapes/fill_styles_dialog.h"
#include "editing/clipboard_edits.h"
#include "editing/edit_menu.h"
#include "editing/shade_buttons.h"
#include "labels/label_commands.h"
#include "merge/merge_commands.h"
#include "platform/ui/error.h"
#include "shapes/fill_swatch.h"
#include "printing/print_commands.h"
#include "templates/editor_commands.h"

namespace vellix {

// Connects menu items, the opening of the edit menu and the two shade buttons to short handlers.
// Each handler passes the shared state from Editor() to a free command function, along with the
// dialogs, swatches, window link or printer that command needs. The design therefore stays in the
// editor state, and the window supplies only its own parts.
void MainWindow::connectFeatureCommands() {
  route(importPictureItem, &MainWindow::onImportPictureChosen);
  route(importClipArtItem, &MainWindow::onImportClipArtChosen);
  // A QFrame has no click signal, so presses and releases on the panel are picked up in
  // eventFilter.
  fillPanel.installEventFilter(this);
  routeMenuOpen(editMenu, &MainWindow::onEditMenuOpening);
  route(undoItem, &MainWindow::onUndoChosen);
  route(clearItem, &MainWindow::onClearChosen);
  route(copyItem, &MainWindow::onCopyChosen);
  route(cutItem, &MainWindow::onCutChosen);
  route(pasteItem, &MainWindow::onPasteChosen);
  route(pasteTransparentItem, &MainWindow::onPasteTransparentChosen);
  route(flipItem, &MainWindow::onFlipChosen);
  route(mirrorItem, &MainWindow::onMirrorChosen);
  route(monochromeItem, &MainWindow::onMonochromeChosen);
  route(lightenItem, &MainWindow::onLightenChosen);
  route(darkenItem, &MainWindow::onDarkenChosen);
  // Run this wiring once per window: a second connection would run the handler twice for one
  // click.
  connect(&lightenButton, &QToolButton::clicked, this,
          platform::GuardedSlot([this] { onLightenButtonClicked(); }));
  connect(&darkenButton, &QToolButton::clicked, this,
          platform::GuardedSlot([this] { onDarkenButtonClicked(); }));
}

// The enabled states are worked out afresh at each opening, and between openings the items keep
// the last result.
void MainWindow::onEditMenuOpening() {
  const EditMenuItems m = EditMenuOpening(Editor());
  undoItem.setEnabled(m.undo);
  clearItem.setEnabled(m.clear);
  copyItem.setEnabled(m.copy);
  cutItem.setEnabled(m.cut);
  pasteItem.setEnabled(m.paste);
  pasteTransparentItem.setEnabled(m.pasteTransparent);
  flipItem.setEnabled(m.flip);
  mirrorItem.setEnabled(m.mirror);
  // A submenu is greyed through its menuAction, its entry in the parent menu, so one flag covers
  // the whole submenu.
  specialMenu.menuAction()->setEnabled(m.special);
}

void MainWindow::onUndoChosen() { UndoCommand(Editor()); }
void MainWindow::onClearChosen() { ClearCommand(Editor()); }
void MainWindow::onCopyChosen() { CopyCommand(Editor()); }
void MainWindow::onCutChosen() { CutCommand(Editor()); }
void MainWindow::onPasteChosen() { PasteCommand(Editor()); }
void MainWindow::onPasteTransparentChosen() { PasteTransparentCommand(Editor()); }
void MainWindow::onFlipChosen() { FlipCommand(Editor()); }
void MainWindow::onMirrorChosen() { MirrorCommand(Editor()); }
void MainWindow::onMonochromeChosen() { MonochromeCommand(Editor()); }
void MainWindow::onLightenChosen() { LightenAreaCommand(Editor()); }
void MainWindow::onDarkenChosen() { DarkenAreaCommand(Editor()); }

void MainWindow::onLightenButtonClicked() {
  // The view is built for each click and lasts only for the call; its callback lets the command
  // repaint the fill panel without knowing the window.
  ShadeButtonView view{primarySwatch, secondarySwatch, [this](int fill) { ShowFillSwatch(Editor(), fillPanel, fill); }};
  LightenButtonCommand(Editor(), view);
}

void MainWindow::onDarkenButtonClicked() {
  ShadeButtonView view{primarySwatch, secondarySwatch, [this](int fill) { ShowFillSwatch(Editor(), fillPanel, fill); }};
  DarkenButtonCommand(Editor(), view);
}

void MainWindow::onImportPictureChosen() { ImportPictureCommand(Editor(), dialogs().pictureImport); }
void MainWindow::onImportClipArtChosen() { ImportClipArtCommand(Editor(), dialogs().clipArtImport); }
// The press arrives before the release, so the marquee is dismissed before onFillPanelClicked
// brings in the fill chooser.
void MainWindow::onFillPanelMouseDown() { DismissMarquee(Editor()); }
void MainWindow::onFillPanelClicked() { FillPanelClick(Editor(), dialogs().fillChooser, fillPanel); }

// The callbacks capture this window, so a link must not be used after the window is gone.
MainWindowLink MainWindow::windowLink() {
  return {[this] { return clientSize(); },
          [this](const CanvasPanelBounds& b) { canvasPanel.setGeometry(b.x, b.y, b.width, b.height); },
          [this](const std::string& t) { setWindowTitle(QString::fromStdString(t)); }};
}

void MainWindow::onNewChosen() { NewDesignCommand(Editor(), dialogs().templateChooser, windowLink()); }
void MainWindow::onCreateTemplateChosen() { CreateNewTemplateCommand(Editor(), dialogs().templateEditor); }
void MainWindow::onEditTemplateChosen() {
  EditExistingTemplateCommand(Editor(), dialogs().templateChooser, dialogs().templateEditor);
}
void MainWindow::onSaveChosen() { SaveCommand(Editor(), dialogs().textInput, windowLink()); }
void MainWindow::onSaveAsChosen() { SaveAsCommand(Editor(), dialogs().textInput, windowLink()); }
void MainWindow::onOpenChosen() { OpenCommand(Editor(), dialogs().designBrowser, windowLink()); }

// The printer is made on the first call and kept, so print and setup share one object. AppDir is
// read only then, so it must be set by that time and end in a slash: "/opt/app/" gives
// "/opt/app/print/Vellix.pdf".
platform::QtPrinter& MainWindow::printer() {
  if (!printer_) printer_ = std::make_unique<platform::QtPrinter>(Editor().AppDir + "print/Vellix.pdf");
  return *printer_;
}

void MainWindow::onPrintChosen() {
  offerPdfFile();
  // The status text is read from the printer after the run, and a false result leaves the status
  // bar as it was.
  if (RunPrintCommand(Editor(), dialogs().printDialog, printer(), RunMergePrint))
    statusBar.showMessage(QString::fromStdString(platform::PrintedToText(printer())));
}

// Setup works on the same printer object that onPrintChosen later prints with.
void MainWindow::onPrintSetupChosen() { RunPrinterSetupCommand(Editor(), printer(), this); }

}  // namespace vellix
