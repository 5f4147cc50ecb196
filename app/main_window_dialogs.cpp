#include "app/main_window_dialogs.h"

#include "app/main_window.h"
#include "printing/paper_choice.h"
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
      mergePrintOptions(Editor(), printDialog),
      pictureImport(Editor(), &main),
      clipArtImport(Editor(), &main),
      fieldDialog(Editor(), &main),
      barcodeDialog(Editor(), &main),
      mergeDialog(Editor(), &main),
      main_(main) {
  main_.attachDialogs(this);
  // The chooser's sketch and the print dialog's miniature show the paper
  // each sheet prints on.
  templateChooser.paperOf = [](const LabelTemplate& t) { return SketchPaperForSheet(t); };
  printDialog.paperOf = templateChooser.paperOf;
}

Dialogs::~Dialogs() { main_.attachDialogs(nullptr); }

}  // namespace vellix
