// The main window's share of barcodes and merge fields: Insert Barcode,
// Merge, the Field dialog for the Field tool, the fields' overlay on the
// canvas panel and the Delete key of the Field tool.
#include <QKeySequence>
#include <QShortcut>

#include "app/main_window.h"
#include "app/main_window_dialogs.h"
#include "canvas/marquee.h"
#include "editor/tool_ids.h"
#include "merge/barcode_dialog.h"
#include "merge/field_tool.h"
#include "merge/merge_dialog.h"
#include "platform/ui/error.h"
#include "platform/ui/modal.h"

namespace vellix {

void MainWindow::connectMergeCommands() {
  route(barcodeItem, &MainWindow::onBarcodeChosen);
  route(mergeItem, &MainWindow::onMergeChosen);
  canvasHooks_.showFieldDialog = [this] { platform::ShowModal(dialogs().fieldDialog); };
  canvasHooks_.toolsAbove.push_back(FieldToolActions());
  canvasPanel.paintOverlay = [this](QPainter& painter) {
    fieldOverlay_.paint(painter, Editor(), {CanvasPanel::kBorder, CanvasPanel::kBorder});
  };
  auto* deleteKey = new QShortcut(QKeySequence::Delete, this);
  connect(deleteKey, &QShortcut::activated, this, platform::GuardedSlot([this] { DeleteFieldKey(); }));
  // The boxes are outlined while the Field tool is chosen.
  connect(&toolList, &QComboBox::activated, &canvasPanel, [this] { canvasPanel.update(); });
  for (QRadioButton* mode : {&drawingChoice, &shapesChoice, &textChoice})
    connect(mode, &QRadioButton::clicked, &canvasPanel, [this] { canvasPanel.update(); });
}

void MainWindow::onBarcodeChosen() { InsertBarcodeCommand(Editor(), dialogs().barcodeDialog); }

void MainWindow::onMergeChosen() { MergeCommand(Editor(), dialogs().mergeDialog); }

void MainWindow::DeleteFieldKey() {
  EditorState& state = Editor();
  if (state.CurrentTool == tool::kField) DeleteChosenField(state);
}

}  // namespace vellix
