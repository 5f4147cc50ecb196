#pragma once

#include <functional>

class QWidget;

namespace platform {
class Printer;
class QtPrinter;
}  // namespace platform

namespace vellix {

struct EditorState;
class PrintDialog;

// The File menu's printing commands, as MainWindow's handlers run them.

// MainWindow.onPrintChosen ("&Print..."): the snapshot saved; let pending
// messages run; show printDialog modally; repaint the canvas panel; let
// pending messages run; the snapshot restored; then, if the dialog chose
// something, PrintSheet, or for one label per record `printPerRecord`
// (merge/'s RunMergePrint; without it that choice prints nothing). Returns
// whether a job was printed (the window then says where it went in the status
// bar).
using PerRecordPrint = std::function<bool(EditorState&, platform::Printer&)>;
bool RunPrintCommand(EditorState& state, PrintDialog& printDialog, platform::Printer& printer,
                     const PerRecordPrint& printPerRecord = {});

// MainWindow.onPrintSetupChosen ("Set&up Printer..."): the snapshot saved; the printer
// set-up dialog; repaint the canvas panel; the snapshot restored; let pending
// messages run. The choice holds for the next print.
void RunPrinterSetupCommand(EditorState& state, platform::QtPrinter& printer, QWidget* parent);

}  // namespace vellix
