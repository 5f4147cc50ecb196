#include "printing/print_commands.h"

#include "editor/canvas_snapshot.h"
#include "editor/editor_state.h"
#include "editor/merge_state.h"
#include "editor/print_state.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_printer.h"
#include "printing/print_dialog.h"
#include "printing/sheet_printing.h"
#include "templates/label_canvas.h"

namespace vellix {

bool RunPrintCommand(EditorState& state, PrintDialog& printDialog, platform::Printer& printer,
                     const PerRecordPrint& printPerRecord) {
  {
    DialogOverCanvas over(state);
    platform::ShowModal(printDialog);
  }
  const PrintState& choice = PrintVariables(state);
  if (choice.PrintMode <= 0) return false;
  if (choice.PrintMode == kPrintPerRecord) return printPerRecord && printPerRecord(state, printer);
  return PrintSheet(state, choice, printer);
}

void RunPrinterSetupCommand(EditorState& state, platform::QtPrinter& printer, QWidget* parent) {
  DialogOverCanvas over(state);
  platform::RunPrinterSetupDialog(printer, parent);
}

}  // namespace vellix
