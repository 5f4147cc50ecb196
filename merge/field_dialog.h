#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>

#include "editor/merge_fields.h"
#include "merge/dialog_parts.h"

namespace vellix {

struct EditorState;

// The Field dialog: what a field's box holds. A text field has a template of
// one or more lines (`${Column}` stands for a column of the data list) in a
// font, size, style, colour, alignment across and down, line spacing and
// turn, and may shrink to fit its box, wrap at its width and leave out lines
// whose columns are empty; a barcode field has a symbology and a data template. The field
// comes in and goes out through MergeState's EditedField; FieldResult says
// whether the user took it, deleted it (offered for an existing field) or
// cancelled.
class FieldDialog : public QDialog {
  Q_OBJECT
  // The editor state the dialog shows and changes.
  EditorState& state_;


 public:
  explicit FieldDialog(EditorState& state, QWidget* parent = nullptr);

  // --- handlers ---
  // Every showing: the controls show EditedField; Delete only for a field
  // that exists; the column lists offer the data list's columns.
  void onShow();
  void KindClick();
  // A column chosen in a column list: "${Column}" goes in at the cursor.
  void ColumnChosen(QComboBox& list);
  // Checks the barcode's data as it is typed: data without columns must
  // be taken by the symbology, else its reason shows and OK is disabled.
  void DataChange();
  // Any change of the text page: the size the text prints at, in points and
  // in millimetres of cap height, for the record the canvas shows.
  void PrintedSizeChange();
  // Another symbology: its standard module width, the text, error-correction
  // and GS1 controls only where it has them.
  void SymbologyChange();
  void ModuleChange();
  // OK: an empty template is refused with a warning; otherwise the field
  // goes back in EditedField and the dialog closes.
  void OKClick();
  void DeleteClick();
  void CancelClick();

  // --- controls ---
  QRadioButton textChoice{"&Text"};
  QRadioButton barcodeChoice{"&Barcode"};
  QRadioButton pictureChoice{"Pict&ure"};
  QStackedWidget pages;
  // the text page
  QPlainTextEdit textedit;
  QComboBox textcolumns;
  QComboBox fontcombo;
  QComboBox sizeList;
  QToolButton boldbutton;
  QToolButton italicbutton;
  QToolButton underlinebutton;
  ColorButton textcolor;
  QComboBox aligncombo;
  QComboBox valigncombo;
  QDoubleSpinBox spacingspin;
  QComboBox rotatecombo;
  QCheckBox shrinkbox{"Shrink to fit the &box"};
  QCheckBox wrapbox{"&Wrap lines at the box's width"};
  QCheckBox dropbox{"Leave out &empty lines (all their columns empty)"};
  QLabel printedlabel;  // the size the text prints at, for the record shown
  // the picture page
  QLineEdit fileedit;
  QComboBox filecolumns;
  QComboBox fitcombo;
  // the barcode page
  QComboBox symbologycombo;
  QLineEdit dataedit;
  QComboBox datacolumns;
  QCheckBox readablebox{"Show the &text under the symbol"};
  QDoubleSpinBox modulespin;  // millimetres; its lowest value fills the box
  QLabel modulepixels;        // what the module width comes to in design pixels
  QComboBox ecccombo;
  QCheckBox gs1box{"&GS1 data ([01]...)"};
  ColorButton barcodecolor;
  QLabel problemlabel;
  // the buttons
  QPushButton deletebutton{"&Delete"};
  QPushButton okbutton{"OK"};
  QPushButton cancelbutton{"Cancel"};

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  QWidget* makeTextPage();
  QWidget* makeBarcodePage();
  QWidget* makePicturePage();
  FieldKind kindShown() const;
  void connectHandlers();
  void fillColumns(QComboBox& list);
  // The text page's controls as a field (the edited one's box kept).
  MergeField textFieldShown() const;
  void ShowSymbologyControls();
  barcode::Symbology shownSymbology_ = barcode::Symbology::Code128;
};

}  // namespace vellix
