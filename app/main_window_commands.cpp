// The main window's handlers for the commands that features provide: each
// calls its feature's command function.
#include "app/main_window.h"
#include "app/main_window_dialogs.h"
#include "labels/label_commands.h"
#include "printing/print_commands.h"
#include "templates/editor_commands.h"

namespace vellix {

MainWindowLink Tmain::windowLink() {
  return {[this] { return clientSize(); },
          [this](const CanvasPanelBounds& b) { BiPict1.setGeometry(b.x, b.y, b.width, b.height); },
          [this](const std::string& t) { setWindowTitle(QString::fromStdString(t)); }};
}

void Tmain::idm_newClick() { NewCommand(Editor(), dialogs().pickone, windowLink()); }
void Tmain::idm_createnewClick() { CreateNewTemplateCommand(Editor(), dialogs().addme); }
void Tmain::idm_editlabelClick() {
  EditExistingTemplateCommand(Editor(), dialogs().pickone, dialogs().addme);
}
void Tmain::idm_saveClick() { SaveCommand(Editor(), dialogs().textinpt, windowLink()); }
void Tmain::idm_saveasClick() { SaveAsCommand(Editor(), dialogs().textinpt, windowLink()); }
void Tmain::Idm_openClick() { OpenCommand(Editor(), dialogs().thumbs, windowLink()); }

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
