/*
 * Builds the window's dialogs around its editor state, hands the finished set to the window, and
 * withdraws it before the dialogs are destroyed.
 */
#include "app/main_window_dialogs.h"

#include "app/main_window.h"
#include "printing/paper_choice.h"
#include "editor/editor_state.h"

namespace vellix {

// Members are built in the header's declaration order, so printDialog exists before
// mergePrintOptions takes it.
Dialogs::Dialogs(MainWindow& main)
    : designBrowser(main.state(), &main),
      fillChooser(main.state(), &main),
      aboutBox(&main),
      textInput(main.state(), &main),
      rotatedText(main.state(), &main),
      borderStyle(main.state(), &main),
      templateEditor(main.state(), &main),
      templateChooser(main.state(), &main),
      printDialog(main.state(), &main),
      mergePrintOptions(main.state(), printDialog),
      pictureImport(main.state(), &main),
      clipArtImport(main.state(), &main),
      fieldDialog(main.state(), &main),
      barcodeDialog(main.state(), &main),
      mergeDialog(main.state(), &main),
      main_(main) {
  main_.attachDialogs(this);
  // The chooser's sketch and the print dialog's miniature show the paper
  // each sheet prints on.
  templateChooser.paperOf = [](const LabelTemplate& t) { return SketchPaperForSheet(t); };
  printDialog.paperOf = templateChooser.paperOf;
}

// This body runs before the members are destroyed, so the window is told while the dialogs still
// exist.
Dialogs::~Dialogs() { main_.attachDialogs(nullptr); }

}  // namespace vellix
