#pragma once
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "platform/gdi/bitmap.h"
#include "printing/merge_print_options.h"
#include "printing/print_selection.h"

namespace vellix {

struct EditorState;

// The print dialog: whole sheet (with copies), one column, one row or one
// label. A miniature of the sheet on the left shades the labels to print and
// each number is checked as it is typed. The choice goes to the editor
// state's print variables (PrintVariables) when the dialog closes: OK sets
// PrintMode 1..4 and its numbers, Cancel and the close box PrintMode 0.
class PrintDialog : public QDialog {
  Q_OBJECT
  // The editor state the dialog shows and changes.
  EditorState& state_;


 public:
  explicit PrintDialog(EditorState& state, QWidget* parent = nullptr);

  static constexpr int kClientWidth = 434;
  static constexpr int kClientHeight = 342;

  // --- handlers ---
  // Every showing: whole sheet, all boxes "1", only the copies box enabled.
  void onActivate();
  void onWholeSheetChosen();
  void onColumnChosen();
  void onRowChosen();
  void onOneLabelChosen();
  void onCopiesChanged();
  void onColumnChanged();
  void onRowChanged();
  void onLabelRowChanged();
  void onLabelColumnChanged();
  // OK: the checked choice and its numbers, converted strictly (an empty box
  // fails with the conversion error and the dialog stays open).
  void onOkClicked();
  // Cancel: PrintMode and PrintValue 0.
  void onCancelClicked();

  // Checks the numbers of a mode (1 copies, 2 column, 3 row, 4 label),
  // warns and resets a wrong box to "1", and redraws the miniature.
  void UpdatePrintPreview(int mode);

  // The miniature strip as last drawn.
  const gdi::Bitmap& miniature() const { return miniature_; }

  // --- controls ---
  QRadioButton wholeSheetChoice{"Print Whole Sheet", this};
  QLabel copiesLabel{"Copies:", this};
  QLineEdit copiesBox{this};
  QRadioButton columnChoice{"Print Column", this};
  QLabel columnLabel{"Column:", this};
  QLineEdit columnBox{this};
  QRadioButton rowChoice{"Print Row", this};
  QLabel rowLabel{"Row:", this};
  QLineEdit rowBox{this};
  QRadioButton oneLabelChoice{"Print Single Label", this};
  QLabel labelRowLabel{"Row:", this};
  QLineEdit labelRowBox{this};
  QLabel labelColumnLabel{"Column:", this};
  QLineEdit labelColumnBox{this};
  QPushButton okButton{"OK", this};
  QPushButton cancelButton{"Cancel", this};
  // "One label per record", offered while a data list is chosen.
  MergePrintOptions merge{state_, *this, okButton, cancelButton};

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // Escape, the close box and the system menu: PrintMode 0.
  void reject() override;

 private:
  void placeControls();
  void connectHandlers();
  void chooseMode(int mode);
  void resetBox(QLineEdit& box);
  void drawMiniature(const SelectionGrid& marks);
  void previewCopies();
  void previewLine(QLineEdit& box, int count, const char* illegal, bool column);
  void previewLabel();

  std::array<QLineEdit*, 5> boxes_{&copiesBox, &columnBox, &rowBox, &labelRowBox, &labelColumnBox};
  gdi::Bitmap miniature_;
};

}  // namespace vellix
