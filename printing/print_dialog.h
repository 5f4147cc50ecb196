#pragma once
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <functional>

#include "platform/gdi/bitmap.h"
#include "printing/merge_print_options.h"
#include "printing/pdf_file_row.h"
#include "templates/sketch_paper.h"
#include "printing/print_selection.h"

namespace vellix {

// The print dialog: whole sheet (with copies), one column, one row or one
// label. A miniature of the sheet on the left shades the labels to print and
// each number is checked as it is typed. The choice goes to the editor
// state's print variables (PrintVariables) when the dialog closes: OK sets
// PrintMode 1..4 and its numbers, Cancel and the close box PrintMode 0.
class Tprnform : public QDialog {
  Q_OBJECT

 public:
  explicit Tprnform(QWidget* parent = nullptr);

  static constexpr int kClientWidth = 434;
  static constexpr int kClientHeight = 342;

  // --- handlers ---
  // Every showing: whole sheet, all boxes "1", only the copies box enabled.
  void FormActivate();
  void RadioButton1Click();
  void RadioButton2Click();
  void RadioButton3Click();
  void RadioButton4Click();
  void Edit1Change();
  void Edit2Change();
  void Edit3Change();
  void Edit4Change();
  void Edit5Change();
  // OK: the checked choice and its numbers, converted strictly (an empty box
  // fails with the conversion error and the dialog stays open).
  void BitBtn1Click();
  // Cancel: PrintMode and PrintValue 0.
  void BitBtn2Click();

  // Checks the numbers of a mode (1 copies, 2 column, 3 row, 4 label),
  // warns and resets a wrong box to "1", and redraws the miniature.
  void UpdatePrintPreview(int mode);

  // The miniature strip as last drawn.
  const gdi::Bitmap& miniature() const { return miniature_; }

  // --- controls ---
  QRadioButton RadioButton1{"Print Whole Sheet", this};
  QLabel Label1{"Copies:", this};
  QLineEdit Edit1{this};
  QRadioButton RadioButton2{"Print Column", this};
  QLabel Label2{"Column:", this};
  QLineEdit Edit2{this};
  QRadioButton RadioButton3{"Print Row", this};
  QLabel Label3{"Row:", this};
  QLineEdit Edit3{this};
  QRadioButton RadioButton4{"Print Single Label", this};
  QLabel Label5{"Row:", this};
  QLineEdit Edit4{this};
  QLabel Label4{"Column:", this};
  QLineEdit Edit5{this};
  QPushButton BitBtn1{"OK", this};
  QPushButton BitBtn2{"Cancel", this};
  // "One label per record", offered while a data list is chosen.
  MergePrintOptions merge{*this, BitBtn1, BitBtn2};
  // The paper a sheet prints on, for the miniature (Letter unless set).
  std::function<PaperInches(const LabelTemplate&)> paperOf;
  // The PDF file printed to, when there is no printer.
  PdfFileRow pdfFile{*this};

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

  std::array<QLineEdit*, 5> boxes_{&Edit1, &Edit2, &Edit3, &Edit4, &Edit5};
  gdi::Bitmap miniature_;
};

}  // namespace vellix
