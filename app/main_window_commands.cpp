// The main window's handlers for the commands that features provide: each
// calls its feature's command function.
#include "app/main_window.h"
#include "app/main_window_dialogs.h"
#include "printing/print_commands.h"

namespace vellix {

platform::QtPrinter& Tmain::printer() {
  if (!printer_) printer_ = std::make_unique<platform::QtPrinter>(Editor().AppDir + "print/Vellix.pdf");
  return *printer_;
}

void Tmain::idm_printClick() {
  if (RunPrintCommand(Editor(), dialogs().prnform, printer()))
    sb.showMessage(QString::fromStdString(platform::PrintedToText(printer())));
}

void Tmain::idm_printsetupClick() { RunPrinterSetupCommand(Editor(), printer(), this); }

}  // namespace vellix
