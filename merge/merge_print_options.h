#pragma once
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "editor/merge_state.h"
#include "printing/per_record_choice.h"
#include "printing/print_dialog.h"
#include "printing/print_selection.h"

namespace vellix {

struct EditorState;

// The print dialog's choice of one label per record, offered while a data
// list is chosen: the start position on a partly used sheet ("Start at row
// R, column C"), the labels of each record and the order the records fill
// the sheet. The dialog grows to show it and moves its OK and Cancel
// buttons below it.
class MergePrintOptions : public PerRecordChoice {
 public:
  // The controls are children of `dialog`, so the radio button is one of
  // the dialog's choices; they come after its Cancel button in the tab order.
  MergePrintOptions(EditorState& state, PrintDialog& dialog);
  ~MergePrintOptions() override;
  MergePrintOptions(const MergePrintOptions&) = delete;
  MergePrintOptions& operator=(const MergePrintOptions&) = delete;

  static constexpr int kExtraHeight = 110;

  // Every showing: offered (and the dialog grown) only while a list with
  // records is chosen; not chosen, its boxes "1" and disabled, rows first.
  void activate(int dialogWidth, int dialogHeight) override;
  // The radio button chosen or another: the boxes follow.
  void enableBoxes(bool enabled) override;
  bool chosen() const override { return perRecordChoice.isChecked(); }
  QRadioButton& choiceButton() override { return perRecordChoice; }
  // The choice in the boxes, converted strictly: an empty or non-numeric
  // box throws the conversion error.
  MergePrintChoice choice() const;
  // The choice goes to MergeState's PrintChoice.
  void accept() override;
  // Checks the boxes, warns and resets a wrong one to "1", and shows the
  // labels the first page fills.
  void preview() override;

  QRadioButton perRecordChoice;
  QLabel startRowLabel{"Start at row:"};
  QLineEdit startRowBox;
  QLabel startColumnLabel{"Start at column:"};
  QLineEdit startColumnBox;
  QLabel copiesEachLabel{"Copies of each:"};
  QLineEdit copiesEachBox;
  QLabel orderLabel{"Order:"};
  QComboBox orderList;

 private:
  void place();
  EditorState& state_;
  PrintDialog& dialog_;
  bool offered_ = false;
};

// The labels the first page fills: `labels` of them from the start position
// in the choice's order, up to the end of the sheet.
SelectionGrid FirstPageOfMerge(const LabelTemplate& t, const MergePrintChoice& choice,
                               std::size_t labels);

}  // namespace vellix
