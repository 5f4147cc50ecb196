// The main window's share of barcodes and merge fields: Insert Barcode,
// Merge, the Field dialog for the Field tool, the fields' overlay on the
// canvas panel and the Delete key of the Field tool.
#include <QKeySequence>
#include <QShortcut>

#include "app/main_window.h"
#include "app/main_window_dialogs.h"
#include "canvas/field_tool.h"
#include "canvas/marquee.h"
#include "editor/tool_ids.h"
#include "fields/merge_dialog.h"
#include "import/barcode_dialog.h"
#include "platform/ui/error.h"
#include "platform/ui/modal.h"

namespace vellix {

void Tmain::connectMergeCommands() {
  route(idm_barcode, &Tmain::idm_barcodeClick);
  route(idm_merge, &Tmain::idm_mergeClick);
  canvasHooks_.showFieldDialog = [this] { platform::ShowModal(dialogs().fieldform); };
  BiPict1.paintOverlay = [this](QPainter& painter) {
    fieldOverlay_.paint(painter, Editor(), {CanvasPanel::kBorder, CanvasPanel::kBorder});
  };
  auto* deleteKey = new QShortcut(QKeySequence::Delete, this);
  connect(deleteKey, &QShortcut::activated, this, platform::GuardedSlot([this] { DeleteFieldKey(); }));
  // The boxes are outlined while the Field tool is chosen.
  connect(&toolcombo, &QComboBox::activated, &BiPict1, [this] { BiPict1.update(); });
  for (QRadioButton* mode : {&drawrb, &shaperb, &textrb})
    connect(mode, &QRadioButton::clicked, &BiPict1, [this] { BiPict1.update(); });
}

void Tmain::idm_barcodeClick() { InsertBarcodeCommand(Editor(), dialogs().barcodeform); }

void Tmain::idm_mergeClick() { MergeCommand(Editor(), dialogs().mergeform); }

void Tmain::DeleteFieldKey() {
  EditorState& state = Editor();
  if (state.CurrentTool == tool::kField) DeleteChosenField(state);
}

}  // namespace vellix
