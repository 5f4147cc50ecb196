/*
 * Connects the window's menus and panels to the functions that do the work, handing each the
 * shared editor state and the dialog, printer or window link it needs. The constructor makes
 * neither dialogs nor printer: the dialogs must be in place before a handler asks for them, and
 * the printer is made at first use. Menu-opening handlers refresh the items' enabled state, and
 * the margin handlers keep state, ticks and settings file in step.
 */
#include "app/window_commands.h"

#include <stdexcept>
#include <string>

#include "app/about_dialog.h"
#include "app/main_window_dialogs.h"
#include "app/properties_report.h"
#include "app/settings_file.h"
#include "canvas/marquee.h"
#include "editing/area_edits.h"
#include "editing/clipboard_edits.h"
#include "editing/edit_menu.h"
#include "editor/canvas_snapshot.h"
#include "editor/tool_ids.h"
#include "import/clip_art_import.h"
#include "import/picture_import.h"
#include "labels/label_commands.h"
#include "merge/barcode_dialog.h"
#include "merge/field_tool.h"
#include "merge/merge_commands.h"
#include "merge/merge_dialog.h"
#include "platform/ui/file_chooser.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal.h"
#include "platform/ui/shell.h"
#include "printing/calibration_dialog.h"
#include "printing/print_commands.h"
#include "shapes/fill_styles_dialog.h"
#include "templates/editor_commands.h"
#include "templates/product_loading.h"

namespace vellix {

// The state, menus and tool bar are held by reference, so they must outlive this object.
WindowCommands::WindowCommands(EditorState& state, MainMenus& menus, MainToolBar& toolBar,
                               Window window)
    : state_(state), menus_(menus), toolBar_(toolBar), window_(std::move(window)) {}

Dialogs& WindowCommands::dialogs() {
  // A handler that runs too early gets an exception here instead of a null pointer being followed.
  if (!dialogs_) throw std::logic_error("The dialogs are not made yet.");
  return *dialogs_;
}

platform::QtPrinter& WindowCommands::printer() {
  // AppDir is read at the first call, so it must be final by then: the path is built once, and the
  // same printer object, with any file chosen for it, serves later commands.
  if (!printer_) printer_ = std::make_unique<platform::QtPrinter>(state_.AppDir + "print/Vellix.pdf");
  return *printer_;
}

// --- menu-open handlers ---
// Each first settles the canvas: a shown selection marquee is dismissed with
// its edits kept and a pending typed text committed.

void WindowCommands::onFileMenuOpening() {
  // Comes before the CanvasDirty test, so that a change made while settling the selection is
  // already counted. The two items are only ever enabled here; a clean canvas leaves them as they
  // are.
  DismissMarquee(state_, kKeepSelectionEdits);
  if (state_.CanvasDirty) {
    menus_.saveItem.setEnabled(true);
    menus_.saveAsItem.setEnabled(true);
  }
  DismissMarquee(state_, kRemoveMarquee | kCommitPendingText);
}

void WindowCommands::onEditMenuOpening() {
  // EditMenuOpening makes all the decisions and the lines below only copy its flags. The Special
  // submenu is switched through its menuAction, the entry that stands for it in the Edit menu.
  const EditMenuItems m = EditMenuOpening(state_);
  menus_.undoItem.setEnabled(m.undo);
  menus_.clearItem.setEnabled(m.clear);
  menus_.copyItem.setEnabled(m.copy);
  menus_.cutItem.setEnabled(m.cut);
  menus_.pasteItem.setEnabled(m.paste);
  menus_.pasteTransparentItem.setEnabled(m.pasteTransparent);
  menus_.flipItem.setEnabled(m.flip);
  menus_.mirrorItem.setEnabled(m.mirror);
  menus_.specialMenu.menuAction()->setEnabled(m.special);
}

void WindowCommands::onImageMenuOpening() { DismissMarquee(state_); }
void WindowCommands::onLabelMenuOpening() { DismissMarquee(state_); }
void WindowCommands::onHelpMenuOpening() { DismissMarquee(state_); }

// --- File ---

void WindowCommands::onNewChosen() { NewDesignCommand(state_, dialogs().templateChooser, windowLink()); }
void WindowCommands::onOpenChosen() { OpenCommand(state_, dialogs().designBrowser, windowLink()); }
void WindowCommands::onSaveChosen() { SaveCommand(state_, dialogs().textInput, windowLink()); }
void WindowCommands::onSaveAsChosen() { SaveAsCommand(state_, dialogs().textInput, windowLink()); }

void WindowCommands::onPropertiesChosen() {
  // The report says what the product database offers.
  AwaitProductDatabase(state_);
  platform::MessageBox(platform::MessageKind::Information, PropertiesReport(state_));
}

void WindowCommands::onPrintChosen() {
  // Must come before the dialog is shown, so that its file row matches the printer's present
  // destination. The status bar changes only if RunPrintCommand returns true.
  offerPdfFile();
  if (RunPrintCommand(state_, dialogs().printDialog, printer(), RunMergePrint))
    window_.statusBar.showMessage(QString::fromStdString(platform::PrintedToText(printer())));
}

void WindowCommands::offerPdfFile() {
  PdfFileRow& row = dialogs().printDialog.pdfFile;
  // An empty string tells the row that the printer does not print to a file.
  row.showFile(printer().printsToFile() ? printer().destination() : std::string());
  // The callback stays in the row after this function returns. It holds references to the row and
  // to this object, so both must still exist when it is called. Each print command sets it anew.
  row.onChoose = [this, &row] {
    const auto chosen = platform::ChooseFileToSave(&dialogs().printDialog, "Print to PDF File",
                                                   printer().destination(), "PDF files (*.pdf)");
    if (!chosen) return;
    // An empty text means the path can be used. With a problem, as with a cancelled choice, the
    // printer keeps its old destination and the row its old text.
    if (const std::string problem = platform::PdfFileProblem(*chosen); !problem.empty()) {
      platform::MessageBox(platform::MessageKind::Warning, problem);
      return;
    }
    printer().printToFile(*chosen);
    // Shows what the printer reports after the change, not the chosen text, so the row agrees with
    // where the output goes.
    row.showFile(printer().destination());
  };
}

void WindowCommands::onPrintSetupChosen() { RunPrinterSetupCommand(state_, printer(), &window_.widget); }
// close() sends the window a close event, which its handler may refuse, so the program does not
// necessarily end here.
void WindowCommands::onExitChosen() { window_.widget.close(); }

// --- Edit and its Special menu ---

void WindowCommands::onUndoChosen() { UndoCommand(state_); }
void WindowCommands::onClearChosen() { ClearCommand(state_); }
void WindowCommands::onCopyChosen() { CopyCommand(state_); }
void WindowCommands::onCutChosen() { CutCommand(state_); }
void WindowCommands::onPasteChosen() { PasteCommand(state_); }
void WindowCommands::onPasteTransparentChosen() { PasteTransparentCommand(state_); }
void WindowCommands::onFlipChosen() { FlipCommand(state_); }
void WindowCommands::onMirrorChosen() { MirrorCommand(state_); }
void WindowCommands::onMonochromeChosen() { MonochromeCommand(state_); }
void WindowCommands::onLightenChosen() { LightenAreaCommand(state_); }
void WindowCommands::onDarkenChosen() { DarkenAreaCommand(state_); }

// --- Image, and the fill panel ---

void WindowCommands::onImportPictureChosen() { ImportPictureCommand(state_, dialogs().pictureImport); }
void WindowCommands::onImportClipArtChosen() { ImportClipArtCommand(state_, dialogs().clipArtImport); }
void WindowCommands::onBarcodeChosen() { InsertBarcodeCommand(state_, dialogs().barcodeDialog); }
// A mouse press comes before its click, so the marquee is settled by the time the click handler
// runs.
void WindowCommands::onFillPanelMouseDown() { DismissMarquee(state_); }
void WindowCommands::onFillPanelClicked() {
  FillPanelClick(state_, dialogs().fillChooser, toolBar_.fillPanel);
}

// --- Label Mgmt ---

void WindowCommands::onCreateTemplateChosen() {
  CreateNewTemplateCommand(state_, dialogs().templateEditor);
}
void WindowCommands::onEditTemplateChosen() {
  EditExistingTemplateCommand(state_, dialogs().templateChooser, dialogs().templateEditor);
}

void WindowCommands::onCompressionChosen() { chooseMarginMode(MarginMode::Compression); }
void WindowCommands::onClippedChosen() { chooseMarginMode(MarginMode::Clipped); }
void WindowCommands::onNoPrintChosen() { chooseMarginMode(MarginMode::NoPrint); }

void WindowCommands::chooseMarginMode(MarginMode mode) {
  // The enumerator's number goes into the state and the file as it is, and TicksForSettings
  // compares it with 1, 2 and 3 at the next start, so the enumerators must keep those values.
  state_.MarginMode = static_cast<int>(mode);
  // Sets all four ticks at once, so the warning item's present tick is passed back to leave it
  // unchanged.
  menus_.setSettingsTicks(mode == MarginMode::Compression, mode == MarginMode::Clipped,
                          mode == MarginMode::NoPrint, menus_.showWarningItem.isChecked());
  WriteSettingsFile(state_);
}

void WindowCommands::onShowWarningChosen() {
  // Goes by the tick and not by the stored number. A file value of 5 leaves the item unticked, so
  // choosing it stores 1; choosing it again stores 0.
  const bool ticked = menus_.showWarningItem.isChecked();
  state_.ShowMarginWarning = ticked ? 0 : 1;
  menus_.showWarningItem.setChecked(!ticked);
  WriteSettingsFile(state_);
}

void WindowCommands::onCalibrationChosen() {
  RunCalibrationCommand(state_, printer(), CalibrationPrinterName(printer()), &window_.widget);
}

void WindowCommands::onMergeChosen() { MergeCommand(state_, dialogs().mergeDialog); }

void WindowCommands::DeleteFieldKey() {
  // With another tool in use the key does nothing, even if a field is still chosen.
  if (state_.CurrentTool == tool::kField) DeleteChosenField(state_);
}

// --- Help ---

void WindowCommands::onUserGuideChosen() {
  const std::string guide = state_.AppDir + "help/vellix.htm";
  // ShellOpen's result is the only sign of failure looked at, and the message names the full path
  // so the user can open the guide by hand.
  if (!platform::ShellOpen(guide))
    platform::MessageBox(platform::MessageKind::Warning,
                         "No program could open the user guide \"" + guide + "\".");
}

void WindowCommands::onWebSiteChosen() { OpenMakerWebSite(); }

void WindowCommands::onAboutChosen() {
  // Has to be a named object: it lives until ShowModal returns, whereas a temporary would be gone
  // before the box opens.
  DialogOverCanvas over(state_, PendingEvents::Leave, [this] { state_.CanvasWindow.clearToWhite(); });
  platform::ShowModal(dialogs().aboutBox);
}

}  // namespace vellix
