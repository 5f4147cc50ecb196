// The main window's handlers for the commands that features provide: each
// calls its feature's command function.
#include "app/main_window.h"
#include "app/main_window_dialogs.h"
#include "canvas/marquee.h"
#include "editing/area_edits.h"
#include "import/clip_art_import.h"
#include "import/picture_import.h"
#include "shapes/fill_styles_dialog.h"
#include "editing/clipboard_edits.h"
#include "editing/edit_menu.h"
#include "editing/shade_buttons.h"
#include "labels/label_commands.h"
#include "platform/ui/error.h"
#include "shapes/fill_swatch.h"
#include "printing/print_commands.h"
#include "templates/editor_commands.h"

namespace vellix {

void Tmain::connectFeatureCommands() {
  route(idm_import, &Tmain::idm_importClick);
  route(idm_importwmf, &Tmain::idm_importwmfClick);
  fpanel.installEventFilter(this);
  routeMenuOpen(idm_edit, &Tmain::idm_editClick);
  route(idm_undo, &Tmain::idm_undoClick);
  route(idm_clear, &Tmain::idm_clearClick);
  route(idm_copy, &Tmain::idm_copyClick);
  route(idm_cut, &Tmain::idm_cutClick);
  route(idm_paste, &Tmain::idm_pasteClick);
  route(Idm_pastetransparent, &Tmain::Idm_pastetransparentClick);
  route(idm_flip, &Tmain::idm_flipClick);
  route(idm_mirror, &Tmain::idm_mirrorClick);
  route(idm_mono, &Tmain::idm_monoClick);
  route(idm_lighten, &Tmain::idm_lightenClick);
  route(idm_darken, &Tmain::idm_darkenClick);
  connect(&lightenbutton, &QToolButton::clicked, this,
          platform::GuardedSlot([this] { lightenbuttonClick(); }));
  connect(&darkenbutton, &QToolButton::clicked, this,
          platform::GuardedSlot([this] { darkenbuttonClick(); }));
}

void Tmain::idm_editClick() {
  const EditMenuItems m = EditMenuOpening(Editor());
  idm_undo.setEnabled(m.undo);
  idm_clear.setEnabled(m.clear);
  idm_copy.setEnabled(m.copy);
  idm_cut.setEnabled(m.cut);
  idm_paste.setEnabled(m.paste);
  Idm_pastetransparent.setEnabled(m.pasteTransparent);
  idm_flip.setEnabled(m.flip);
  idm_mirror.setEnabled(m.mirror);
  idm_special.menuAction()->setEnabled(m.special);
}

void Tmain::idm_undoClick() { UndoCommand(Editor()); }
void Tmain::idm_clearClick() { ClearCommand(Editor()); }
void Tmain::idm_copyClick() { CopyCommand(Editor()); }
void Tmain::idm_cutClick() { CutCommand(Editor()); }
void Tmain::idm_pasteClick() { PasteCommand(Editor()); }
void Tmain::Idm_pastetransparentClick() { PasteTransparentCommand(Editor()); }
void Tmain::idm_flipClick() { FlipCommand(Editor()); }
void Tmain::idm_mirrorClick() { MirrorCommand(Editor()); }
void Tmain::idm_monoClick() { MonochromeCommand(Editor()); }
void Tmain::idm_lightenClick() { LightenAreaCommand(Editor()); }
void Tmain::idm_darkenClick() { DarkenAreaCommand(Editor()); }

void Tmain::lightenbuttonClick() {
  ShadeButtonView view{Shape1, Shape2, [this](int fill) { ShowFillSwatch(fpanel, fill); }};
  LightenButtonCommand(Editor(), view);
}

void Tmain::darkenbuttonClick() {
  ShadeButtonView view{Shape1, Shape2, [this](int fill) { ShowFillSwatch(fpanel, fill); }};
  DarkenButtonCommand(Editor(), view);
}

void Tmain::idm_importClick() { ImportPictureCommand(Editor(), dialogs().openpic); }
void Tmain::idm_importwmfClick() { ImportClipArtCommand(Editor(), dialogs().wmfimg); }
void Tmain::fpanelMouseDown() { DismissMarquee(Editor()); }
void Tmain::fpanelClick() { FillPanelClick(Editor(), dialogs().FillStyles, fpanel); }

MainWindowLink Tmain::windowLink() {
  return {[this] { return clientSize(); },
          [this](const CanvasPanelBounds& b) { BiPict1.setGeometry(b.x, b.y, b.width, b.height); },
          [this](const std::string& t) { setWindowTitle(QString::fromStdString(t)); }};
}

void Tmain::idm_newClick() { NewDesignCommand(Editor(), dialogs().pickone, windowLink()); }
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
  offerPdfFile();
  if (RunPrintCommand(Editor(), dialogs().prnform, printer()))
    sb.showMessage(QString::fromStdString(platform::PrintedToText(printer())));
}

void Tmain::idm_printsetupClick() { RunPrinterSetupCommand(Editor(), printer(), this); }

}  // namespace vellix
