#include "app/main_window_dialogs.h"

#include "app/main_window.h"

namespace vellix {

Dialogs::Dialogs(MainWindow& main)
    : designBrowser(&main),
      fillChooser(&main),
      aboutBox(&main),
      textInput(&main),
      rotatedText(&main),
      borderStyle(&main),
      templateEditor(&main),
      templateChooser(&main),
      printDialog(&main),
      pictureImport(&main),
      clipArtImport(&main),
      fieldDialog(&main),
      barcodeDialog(&main),
      mergeDialog(&main),
      main_(main) {
  main_.attachDialogs(this);
}

Dialogs::~Dialogs() { main_.attachDialogs(nullptr); }

}  // namespace vellix
