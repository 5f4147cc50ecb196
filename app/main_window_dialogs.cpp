#include "app/main_window_dialogs.h"

#include "app/main_window.h"
#include "printing/paper_choice.h"

namespace vellix {

Dialogs::Dialogs(Tmain& main)
    : thumbs(&main),
      FillStyles(&main),
      aboutme(&main),
      textinpt(&main),
      rotator(&main),
      bordrwin(&main),
      addme(&main),
      pickone(&main),
      prnform(&main),
      openpic(&main),
      wmfimg(&main),
      fieldform(&main),
      barcodeform(&main),
      mergeform(&main),
      main_(main) {
  main_.attachDialogs(this);
  // The chooser's sketch and the print dialog's miniature show the paper
  // each sheet prints on.
  pickone.paperOf = [](const LabelTemplate& t) { return SketchPaperForSheet(t); };
  prnform.paperOf = pickone.paperOf;
}

Dialogs::~Dialogs() { main_.attachDialogs(nullptr); }

}  // namespace vellix
