#pragma once
#include "app/about_dialog.h"
#include "import/picture_import_dialog.h"
#include "import/wmf_import_dialog.h"
#include "labels/thumbs_dialog.h"
#include "merge/barcode_dialog.h"
#include "merge/field_dialog.h"
#include "merge/merge_dialog.h"
#include "merge/merge_print_options.h"
#include "printing/print_dialog.h"
#include "shapes/border_dialog.h"
#include "shapes/fill_styles_dialog.h"
#include "templates/template_chooser_dialog.h"
#include "templates/template_editor_dialog.h"
#include "text/rotator_dialog.h"
#include "text/text_input_dialog.h"

namespace vellix {

class MainWindow;

// The eleven dialogs, and those of barcodes and merge fields, made once right after the main window, in this order,
// and kept (hidden between showings) until the program ends. They attach
// themselves to the window's commands, which reach them through
// WindowCommands::dialogs().
struct Dialogs {
  explicit Dialogs(MainWindow& main);
  ~Dialogs();
  Dialogs(const Dialogs&) = delete;
  Dialogs& operator=(const Dialogs&) = delete;

  DesignBrowserDialog designBrowser;
  FillChooserDialog fillChooser;
  AboutDialog aboutBox;
  TextInputDialog textInput;
  RotatedTextDialog rotatedText;
  BorderStyleDialog borderStyle;
  TemplateEditorDialog templateEditor;
  TemplateChooserDialog templateChooser;
  PrintDialog printDialog;
  // The print dialog's "One label per record", offered while a data list is chosen.
  MergePrintOptions mergePrintOptions;
  PictureImportDialog pictureImport;
  ClipArtImportDialog clipArtImport;
  FieldDialog fieldDialog;
  BarcodeDialog barcodeDialog;
  MergeDialog mergeDialog;

 private:
  MainWindow& main_;
};

}  // namespace vellix
