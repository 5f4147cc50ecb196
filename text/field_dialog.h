#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>

#include "fields/dialog_parts.h"

namespace vellix {

struct EditorState;

// The Field dialog: what a field's box holds. A text field has a template of
// one or more lines (`${Column}` stands for a column of the data list) in a
// font, size, style, colour and alignment, and may shrink to fit its box's
// width; a barcode field has a symbology and a data template. The field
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
  // OK: an empty template is refused with a warning; otherwise the field
  // goes back in EditedField and the dialog closes.
  void OKClick();
  void DeleteClick();
  void CancelClick();

  // --- controls ---
  QRadioButton textChoice{"&Text"};
  QRadioButton barcodeChoice{"&Barcode"};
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
  QCheckBox shrinkbox{"Shrink to fit the box's &width"};
  // the barcode page
  QComboBox symbologycombo;
  QLineEdit dataedit;
  QComboBox datacolumns;
  QCheckBox readablebox{"Show the &text under the symbol"};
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
  void connectHandlers();
  void fillColumns(QComboBox& list);
};

}  // namespace vellix
