#include "app/main_window_dialogs.h"

#include "app/main_window.h"
#include "editor/editor_state.h"

namespace vellix {

Dialogs::Dialogs(MainWindow& main)
    : designBrowser(Editor(), &main),
      fillChooser(Editor(), &main),
      aboutBox(&main),
      textInput(Editor(), &main),
      rotatedText(Editor(), &main),
      borderStyle(Editor(), &main),
      templateEditor(Editor(), &main),
      templateChooser(Editor(), &main),
      printDialog(Editor(), &main),
      pictureImport(Editor(), &main),
      clipArtImport(Editor(), &main),
      fieldDialog(Editor(), &main),
      barcodeDialog(Editor(), &main),
      mergeDialog(Editor(), &main),
      main_(main) {
  main_.attachDialogs(this);
}

Dialogs::~Dialogs() { main_.attachDialogs(nullptr); }

}  // namespace vellix
