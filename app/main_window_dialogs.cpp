#include "app/main_window_dialogs.h"

#include "app/main_window.h"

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
}

Dialogs::~Dialogs() { main_.attachDialogs(nullptr); }

}  // namespace vellix
