#pragma once
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <optional>

#include "editor/merge_fields.h"

namespace vellix {

struct EditorState;

// Label Mgmt > "&Merge...": chooses the data list the fields are filled
// from. It shows the list's columns and record count, the columns the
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
  QLabel countlabel;
  QListWidget columnlist;
  QLabel unknownlabel;
  QToolButton previousbutton;
  QSpinBox recordspin;
  QLabel recordcount;
  QToolButton nextbutton;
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

  // What was chosen when the dialog opened, for Cancel.
  bool open_ = false;
  std::optional<DataList> before_;
  int beforeRecord_ = 0;
};

// Label Mgmt > "&Merge...": SaveCanvas; the dialog, modally; repaint the
// canvas panel; RestoreCanvas.
void MergeCommand(EditorState& state, MergeDialog& dialog);

}  // namespace vellix
