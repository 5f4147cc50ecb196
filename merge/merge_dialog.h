#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <optional>

#include "editor/merge_fields.h"
#include "fields/data_list.h"

namespace vellix {

struct EditorState;

// Label Mgmt > "&Merge...": chooses the data list the fields are filled
// from: a data file (its delimiter found or chosen, its first line a header
// or data) or a run of numbers. It shows the list's columns, record count
// and delimiter, the lines it leaves out as malformed, the columns the
// fields name that the list lacks, and a record on the canvas (the arrows
// step through the records). A file that cannot be used is reported with
// its line and the reason, and changes nothing. OK keeps the list shown,
// "No List" leaves the design without one, Cancel puts back what was
// chosen before.
class MergeDialog : public QDialog {
  Q_OBJECT
  // The editor state the dialog shows and changes.
  EditorState& state_;


 public:
  explicit MergeDialog(EditorState& state, QWidget* parent = nullptr);

  // --- handlers ---
  void onShow();
  void BrowseClick();
  // Reads the file named in the path box.
  void ReadClick();
  // Numbers: the serial numbers the boxes ask for become the list.
  void MakeNumbersClick();
  // The records box: the ranges written tick their records.
  void RangeChange();
  // A record ticked or unticked: the records box shows the ranges.
  void TickChange();
  // The record box changed, or an arrow stepped it.
  void RecordChange();
  void PreviousClick();
  void NextClick();
  void OKClick();
  void NoListClick();
  void CancelClick();

  // --- controls ---
  QLineEdit pathedit;
  QPushButton browsebutton{"&Browse..."};
  QPushButton readbutton{"&Read"};
  QComboBox delimitercombo;  // found, or one of the delimiters
  QCheckBox noheaderbox{"&First line is data (columns ${1}, ${2}, ...)"};
  QLineEdit serialstart;
  QSpinBox serialcount;
  QSpinBox serialstep;
  QPushButton numbersbutton{"Make &Numbers"};
  QLabel countlabel;
  QLabel readinglabel;    // after the count: how the file was read
  QLabel malformedlabel;  // the lines left out
  QListWidget columnlist;
  QLabel unknownlabel;
  QToolButton previousbutton;
  QSpinBox recordspin;
  QLabel recordcount;
  QToolButton nextbutton;
  QListWidget recordticks;  // a tick for each record that prints
  QLineEdit rangeedit;      // the same as ranges: 5-20,31,40-
  QPushButton nolistbutton{"&No List"};
  QPushButton okbutton{"OK"};
  QPushButton cancelbutton{"Cancel"};

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  void connectHandlers();
  // The controls show the list chosen now.
  void showList();
  void showTicks(const std::vector<RecordRange>& ranges);
  std::vector<RecordRange> chosenRecords_;
  // How the path box's file is to be read.
  ListOptions listOptions() const;

  // What was chosen when the dialog opened, for Cancel.
  bool open_ = false;
  std::optional<DataList> before_;
  int beforeRecord_ = 0;
};

// Label Mgmt > "&Merge...": the snapshot saved; the dialog, modally; repaint the
// canvas panel; the snapshot restored.
void MergeCommand(EditorState& state, MergeDialog& dialog);

}  // namespace vellix
