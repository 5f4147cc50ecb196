/*
 * Runs the print and set-up dialogs under a DialogOverCanvas, then hands the choice made in the
 * print dialog to the matching print routine.
 */
#include "printing/print_commands.h"

#include "editor/canvas_snapshot.h"
#include "editor/editor_state.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_printer.h"
#include "printing/print_dialog.h"
#include "printing/sheet_printing.h"
#include "templates/label_canvas.h"

namespace vellix {

bool RunPrintCommand(EditorState& state, PrintDialog& printDialog, platform::Printer& printer,
                     const PerRecordPrint& printPerRecord) {
  std::optional<PrintDialogChoice> chosen;
  {
    // The inner scope ends before the job starts, so the canvas is restored before printing and
    // also when the dialog is cancelled.
    DialogOverCanvas over(state);
    chosen = printDialog.run();
  }
  if (!chosen) return false;
  // An empty `printPerRecord` gives false; calling it would throw.
  return std::visit(
      Overloaded{
          [&](const PrintChoice& sheet) { return PrintSheet(state, sheet, printer); },
          [&](const PerRecord&) { return printPerRecord && printPerRecord(state, printer); }},
      *chosen);
}

void RunPrinterSetupCommand(EditorState& state, platform::QtPrinter& printer, QWidget* parent) {
  DialogOverCanvas over(state);
  platform::RunPrinterSetupDialog(printer, parent);
}

}  // namespace vellix
