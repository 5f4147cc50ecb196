// What a desktop user expects of the main window beyond its own commands:
// the usual shortcuts, menus enabled before a shortcut acts, every change to
// the canvas marking the design changed, tool tips, and the template in use
// in the status bar.
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>

#include "app/main_window.h"
#include "app/main_window_dialogs.h"
#include "app/template_status.h"
#include "editor/editor_state.h"
#include "editor/text_state.h"
#include "text/printed_size.h"
#include "platform/ui/error.h"
#include "platform/ui/file_chooser.h"
#include "platform/ui/message_box.h"

namespace vellix {
namespace {

bool HasShortcut(const QMenu& menu, const QKeySequence& keys) {
  for (const QAction* item : menu.actions())
    if (item->shortcuts().contains(keys)) return true;
  return false;
}

}  // namespace

// Runs a menu's enabling just before one of its shortcuts is looked up, so
// a key acts on the state of the moment as the opened menu would.
bool ShortcutPreflight::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride && QApplication::activeWindow() == &main_) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    const QKeySequence keys(key->keyCombination());
    if (HasShortcut(main_.fileMenu, keys)) platform::Guarded([this] { main_.onFileMenuOpening(); });
    else if (HasShortcut(main_.editMenu, keys)) platform::Guarded([this] { main_.onEditMenuOpening(); });
  }
  return QObject::eventFilter(watched, event);
}

void MainWindow::connectDesktopKeys() {
  const std::pair<QAction*, const char*> keys[] = {
      {&newItem, "Ctrl+N"},   {&openItem, "Ctrl+O"},         {&saveItem, "Ctrl+S"},
      {&saveAsItem, "Ctrl+Shift+S"}, {&printItem, "Ctrl+P"}, {&exitItem, "Ctrl+Q"}};
  for (const auto& [item, sequence] : keys) item->setShortcut(QKeySequence(sequence));
  undoItem.setShortcuts({QKeySequence("Ctrl+Z"), QKeySequence("Ctrl+U")});
  qApp->installEventFilter(&shortcutPreflight_);

  // Every command that changes the canvas marks the design changed; the
  // flag is set after the command, which the earlier connection ran.
  for (QAction* item : {&undoItem, &clearItem, &cutItem, &pasteItem, &pasteTransparentItem,
                        &flipItem, &mirrorItem, &monochromeItem, &lightenItem, &darkenItem, &importPictureItem,
                        &importClipArtItem, &barcodeItem})
    connect(item, &QAction::triggered, this, [] { Editor().CanvasDirty = true; });

  // The size text prints at, kept up to date as the size, mode or canvas change.
  printedSizeLabel_.setParent(&toolBarPanel);
  printedSizeLabel_.move(632, 12);
  printedSizeLabel_.setToolTip("The size the text prints at on the label");
  for (QComboBox* list : {&sizeList, &toolList})
    connect(list, &QComboBox::activated, this, [this] { showPrintedTextSize(); });
  for (QRadioButton* mode : {&drawingChoice, &shapesChoice, &textChoice})
    connect(mode, &QRadioButton::clicked, this, [this] { showPrintedTextSize(); });

  // The template in use, kept up to date by the commands that change it.
  statusBar.addPermanentWidget(&templateStatus_);
  for (QAction* item : {&newItem, &openItem, &editTemplateItem})
    connect(item, &QAction::triggered, this, [this] { showTemplateInUse(); });
  showTemplateInUse();
}

void MainWindow::showTemplateInUse() {
  templateStatus_.setText(QString::fromStdString(TemplateStatusText(Editor().CurrentTemplate)));
  showPrintedTextSize();
}

// Beside the text controls, in Text mode: the size the text prints at.
void MainWindow::showPrintedTextSize() {
  EditorState& state = Editor();
  const std::string text = PrintedSizeText(TextVariables(state).TextSize, state.CanvasHeight,
                                           state.CurrentTemplate.Height);
  printedSizeLabel_.setText(QString::fromStdString(text));
  printedSizeLabel_.adjustSize();
  printedSizeLabel_.setVisible(state.PaletteMode == palette::kText && !text.empty());
}

// Printing to a PDF file, the print dialog names it and lets the user pick
// another, which the rest of the run keeps.
void MainWindow::offerPdfFile() {
  PdfFileRow& row = dialogs().printDialog.pdfFile;
  row.showFile(printer().printsToFile() ? printer().destination() : std::string());
  row.onChoose = [this, &row] {
    const auto chosen = platform::ChooseFileToSave(&dialogs().printDialog, "Print to PDF File",
                                                   printer().destination(), "PDF files (*.pdf)");
    if (!chosen) return;
    if (const std::string problem = platform::PdfFileProblem(*chosen); !problem.empty()) {
      platform::MessageBox(platform::MessageKind::Warning, problem);
      return;
    }
    printer().printToFile(*chosen);
    row.showFile(printer().destination());
  };
}

void MainWindow::setToolBarTips() {
  const std::pair<QWidget*, const char*> tips[] = {
      {&drawingChoice, "Drawing tools: pencil, brushes, spray, eraser, flood fill"},
      {&shapesChoice, "Shapes: lines, filled shapes, borders and lit bullets"},
      {&textChoice, "Text: standard, rotated, vertical and effect text, merge fields"},
      {&primarySwatch, "Colour: click to choose the drawing colour"},
      {&secondarySwatch, "Second colour: click to choose the colour behind"},
      {&fillPanel, "Fill: click to choose the fill style of shapes"},
      {&darkenButton, "Darken the drawing colour"},
      {&lightenButton, "Lighten the drawing colour"},
      {&toolList, "Tool"},
      {&sizeList, "Size of the pen, brush or text"},
      {&modifierList, "Modifier of the tool"},
      {&fontList, "Font of the text"},
      {&boldButton, "Bold"},
      {&italicButton, "Italic"},
      {&underlineButton, "Underline"},
  };
  for (const auto& [control, tip] : tips) control->setToolTip(tip);
}

}  // namespace vellix
