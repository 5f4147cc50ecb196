#pragma once
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <functional>
#include <optional>
#include <variant>

#include "platform/gdi/bitmap.h"
#include "printing/pdf_file_row.h"
#include "printing/per_record_choice.h"
#include "printing/print_choice.h"
#include "printing/print_selection.h"
#include "templates/sketch_paper.h"

namespace vellix {

struct EditorState;

// "One label per record": OK has put the merge's settings into the design's
// merge choice (MergeState::PrintChoice), which the merged print reads.
struct PerRecord {};

// What the print dialog's OK chose: labels of the sheet, or one label per
// record of the data list.
using PrintDialogChoice = std::variant<PrintChoice, PerRecord>;

// The print dialog: whole sheet (with copies), one column, one row or one
// label. A miniature of the sheet on the left shades the labels to print and
// each number is checked as it is typed. On a sheet of several layouts a
// layout box names the layout whose columns and rows the column, row and
// single-label choices count (it shows only then). run() returns what OK
// chose; Cancel and the close box choose nothing.
class PrintDialog : public QDialog {
  Q_OBJECT
  // The editor state the dialog shows and changes.
  EditorState& state_;


 public:
  explicit PrintDialog(EditorState& state, QWidget* parent = nullptr);

  static constexpr int kClientWidth = 434;
  static constexpr int kClientHeight = 342;

  // Shows the dialog modally and returns its choice (none: print nothing).
  std::optional<PrintDialogChoice> run();
  // The choice of the last showing: none until OK succeeds, and none after
  // Cancel or the close box.
  const std::optional<PrintDialogChoice>& chosen() const { return chosen_; }

  // The radio buttons' choices, each with its boxes.
  enum class Mode { WholeSheet, Column, Row, OneLabel, PerRecord };

  // --- handlers ---
  // Every showing: whole sheet, all boxes "1", only the copies box enabled,
  // nothing chosen yet.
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
  // Cancel: nothing chosen.
  void onCancelClicked();

  // Checks the numbers of a mode, warns and resets a wrong box to "1", and
  // redraws the miniature.
  void UpdatePrintPreview(Mode mode);

  // Adds "One label per record" (kept by its maker, which outlives the
  // dialog's showings or takes itself out with removePerRecordChoice).
  void addPerRecordChoice(PerRecordChoice& choice);
  void removePerRecordChoice();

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
  QComboBox layoutBox{this};
  QPushButton okButton{"OK", this};
  QPushButton cancelButton{"Cancel", this};
  // The paper a sheet prints on, for the miniature (Letter unless set).
  std::function<PaperInches(const LabelTemplate&)> paperOf;
  // The PDF file printed to, when there is no printer.
  PdfFileRow pdfFile{*this};

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // Escape, the close box and the system menu: nothing chosen.
  void reject() override;

 private:
  void placeControls();
  void connectHandlers();
  void chooseMode(Mode mode);
  void resetBox(QLineEdit& box);
  void drawMiniature(const SelectionGrid& marks);
  // `marks` on layout `layout`; the other layouts all grey when `othersMarked`.
  void drawMiniature(const SelectionGrid& marks, std::size_t layout, bool othersMarked);
  // The layout (from 0) and grid the column, row and single-label choices count in.
  std::size_t chosenLayout() const;
  LabelTemplate chosenGrid() const;
  void fillLayoutBox();
  Mode checkedMode() const;
  // The checked choice with its numbers, converted strictly (throws the
  // conversion error for a box without a whole number).
  PrintDialogChoice checkedChoice();
  void previewCopies();
  void previewLine(QLineEdit& box, int count, const char* illegal, bool column);
  void previewLabel();

  PerRecordChoice* perRecord_ = nullptr;  // not owned; none until one is added
  std::array<QLineEdit*, 5> boxes_{&copiesBox, &columnBox, &rowBox, &labelRowBox, &labelColumnBox};
  gdi::Bitmap miniature_;
  std::optional<PrintDialogChoice> chosen_;
};

}  // namespace vellix
