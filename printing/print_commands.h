#pragma once

class QWidget;

namespace platform {
class Printer;
class QtPrinter;
}  // namespace platform

namespace vellix {

struct EditorState;
class Tprnform;

// The File menu's printing commands, as Tmain's handlers run them.

// Tmain.idm_printClick ("&Print..."): SaveCanvas; let pending messages run;
// show prnform modally; repaint the canvas panel; let pending messages run;
// RestoreCanvas; then, if the dialog chose something (PrintMode > 0),
// PrintSheet, or for one label per record RunMergePrint. Returns whether a job was printed (the window then says where
// it went in the status bar).
bool RunPrintCommand(EditorState& state, Tprnform& prnform, platform::Printer& printer);

// Tmain.idm_printsetupClick ("Set&up Printer..."): SaveCanvas; the printer
// set-up dialog; repaint the canvas panel; RestoreCanvas; let pending
// messages run. The choice holds for the next print.
void RunPrinterSetupCommand(EditorState& state, platform::QtPrinter& printer, QWidget* parent);

}  // namespace vellix
