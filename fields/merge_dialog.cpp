/*
 * Lets the user pick the data list a design is merged with, working directly on the editor's merge
 * state rather than on a copy. Opening the dialog puts the current list and record aside; reading
 * a file or stepping through the records then changes the state at once and calls FieldsChanged.
 * Closing decides what stays: OK drops the saved copy, No List clears the state, and reject puts
 * the copy back. open_ is true from showing until that decision, so the restore happens at most
 * once per showing.
 */
#include "fields/merge_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "editor/canvas_snapshot.h"
#include "editor/editor_state.h"
#include "editor/merge_state.h"
#include "fields/data_list.h"
#include "fields/dialog_parts.h"
#include "fields/record_text.h"
#include "platform/ui/button_row.h"
#include "platform/ui/dialog_frame.h"
#include "platform/ui/error.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal.h"
#include "templates/label_canvas.h"

namespace vellix {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

MergeState& Merge(EditorState& state) { return MergeVariables(state); }

}  // namespace

// The controls are members, so they are destroyed before the QDialog base deletes its remaining
// children; the layouts made with new belong to the dialog and go with it.
MergeDialog::MergeDialog(EditorState& state, QWidget* parent) : QDialog(parent), state_(state) {
  setWindowTitle("Merge");
  platform::SetDialogFrame(*this, platform::DialogButtons::Close, platform::DialogPlace::ScreenCentre());
  pathedit.setPlaceholderText("A CSV or TSV file whose first line names the columns");
  pathedit.setMinimumWidth(320);
  auto* file = new QHBoxLayout;
  file->addWidget(&pathedit, 1);
  file->addWidget(&browsebutton);
  file->addWidget(&readbutton);
  previousbutton.setArrowType(Qt::LeftArrow);
  nextbutton.setArrowType(Qt::RightArrow);
  previousbutton.setToolTip("Previous record");
  nextbutton.setToolTip("Next record");
  auto* record = new QHBoxLayout;
  record->addWidget(&previousbutton);
  record->addWidget(&recordspin);
  record->addWidget(&recordcount);
  record->addWidget(&nextbutton);
  record->addStretch();
  columnlist.setMaximumHeight(120);
  unknownlabel.setWordWrap(true);
  unknownlabel.setStyleSheet("QLabel { color: #c00000; }");
  auto* form = new QFormLayout;
  form->addRow(BuddyLabel("&Data file:", pathedit), file);
  form->addRow("", &countlabel);
  form->addRow("Columns:", &columnlist);
  form->addRow("", &unknownlabel);
  form->addRow("Record on the canvas:", record);
  QHBoxLayout* buttons = platform::OkCancelRow(okbutton, cancelbutton, &nolistbutton, platform::OkDefault::No);
  auto* all = new QVBoxLayout(this);
  all->setSizeConstraint(QLayout::SetFixedSize);  // the size its controls need, no more
  all->addLayout(form);
  all->addLayout(buttons);
  // Enter in the path box reads the file; no button takes it.
  for (QPushButton* b : {&browsebutton, &readbutton, &nolistbutton, &okbutton, &cancelbutton})
    b->setAutoDefault(false);
  connectHandlers();
}

void MergeDialog::connectHandlers() {
  using platform::GuardedSlot;
  connect(&browsebutton, &QPushButton::clicked, this, GuardedSlot([this] { BrowseClick(); }));
  connect(&readbutton, &QPushButton::clicked, this, GuardedSlot([this] { ReadClick(); }));
  connect(&pathedit, &QLineEdit::returnPressed, this, GuardedSlot([this] { ReadClick(); }));
  connect(&recordspin, &QSpinBox::valueChanged, this, GuardedSlot([this] { RecordChange(); }));
  connect(&previousbutton, &QToolButton::clicked, this, GuardedSlot([this] { PreviousClick(); }));
  connect(&nextbutton, &QToolButton::clicked, this, GuardedSlot([this] { NextClick(); }));
  connect(&okbutton, &QPushButton::clicked, this, GuardedSlot([this] { OKClick(); }));
  connect(&nolistbutton, &QPushButton::clicked, this, GuardedSlot([this] { NoListClick(); }));
  connect(&cancelbutton, &QPushButton::clicked, this, GuardedSlot([this] { CancelClick(); }));
}

void MergeDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::Guarded([this] { onShow(); });
}

// Takes the copy that Cancel needs before any handler can change the list.
void MergeDialog::onShow() {
  open_ = true;
  before_ = Merge(state_).Data;
  beforeRecord_ = Merge(state_).PreviewRecord;
  pathedit.setText(Merge(state_).Data ? Q(Merge(state_).Data->path) : QString());
  showList();
  pathedit.setFocus();
}

// Fills the controls from the merge state alone, so it must run after the state has changed, as in
// ReadClick. The path box is left to the callers.
void MergeDialog::showList() {
  const MergeState& merge = Merge(state_);
  columnlist.clear();
  unknownlabel.clear();
  const std::size_t records = merge.Data ? merge.Data->records.size() : 0;
  if (!merge.Data) {
    countlabel.setText("No list is chosen: the fields show their templates.");
  } else {
    for (const std::string& column : merge.Data->columns) columnlist.addItem(Q("${" + column + "}"));
    const std::size_t columns = merge.Data->columns.size();
    countlabel.setText(QString("%1 %2, %3 %4")
                           .arg(records).arg(records == 1 ? "record" : "records")
                           .arg(columns).arg(columns == 1 ? "column" : "columns"));
    const std::vector<std::string> unknown = UnknownColumns(merge.Fields, *merge.Data);
    if (!unknown.empty())
      unknownlabel.setText(Q("The fields name columns this list does not have: " + ColumnList(unknown) +
                             ". They print empty."));
  }
  // Without the blocker, setRange could move the value and run RecordChange in the middle of the
  // update. With the box at 0 and PreviewRecord 3, a new range of 1 to 5 would force the value to
  // 1, RecordChange would set PreviewRecord to 0, and the next line would show record 1 instead of
  // 4.
  const QSignalBlocker quiet(&recordspin);
  // The box counts from 1, PreviewRecord from 0. Without records the range is 0 to 0, a value
  // RecordChange ignores.
  recordspin.setRange(records ? 1 : 0, static_cast<int>(records));
  recordspin.setValue(records ? merge.PreviewRecord + 1 : 0);
  recordcount.setText(QString("of %1").arg(records));
  for (QWidget* w : std::initializer_list<QWidget*>{&recordspin, &previousbutton, &nextbutton})
    w->setEnabled(records > 0);
}

void MergeDialog::BrowseClick() {
  const QString start = pathedit.text().isEmpty() ? QString() : QFileInfo(pathedit.text()).absolutePath();
  const QString chosen = QFileDialog::getOpenFileName(
      this, "Choose a Data List", start, "Data lists (*.csv *.tsv *.tab *.txt);;All files (*)");
  // An empty name means the file dialog was cancelled; the path and the list stay as they are.
  if (chosen.isEmpty()) return;
  pathedit.setText(chosen);
  ReadClick();
}

// Records with a value cut short named one by one, up to this many.
constexpr std::size_t kCutValuesShown = 10;

// The file is read into a local result first, so an error returns with the old list still in the
// state and on show.
void MergeDialog::ReadClick() {
  const std::string path = pathedit.text().trimmed().toStdString();
  if (path.empty()) return;
  DataListResult result = ReadDataList(path);
  if (const auto* error = std::get_if<DataListError>(&result)) {
    std::string reason = error->message();
    if (!reason.ends_with('.')) reason += '.';
    platform::MessageBox(platform::MessageKind::Warning, "Cannot use " + path + " as a data list: " + reason);
    return;
  }
  // Cut values bring a warning but do not refuse the list. The messages are gathered here because
  // the list is moved out of the result further down.
  if (const std::vector<std::string> cut = CutValueMessages(std::get<DataList>(result), kCutValuesShown);
      !cut.empty()) {
    std::string text = "Some values of " + path + " are too long and are cut short:";
    for (const std::string& line : cut) text += "\n" + line;
    platform::MessageBox(platform::MessageKind::Warning, text);
  }
  EditorState& state = state_;
  MergeVariables(state).Data = std::move(std::get<DataList>(result));
  // The old record number may lie beyond the end of the new list, so the preview goes back to the
  // first record before FieldsChanged is called.
  MergeVariables(state).PreviewRecord = 0;
  FieldsChanged(state);
  showList();
}

void MergeDialog::RecordChange() {
  if (recordspin.value() < 1) return;
  Merge(state_).PreviewRecord = recordspin.value() - 1;
  FieldsChanged(state_);
}

// Stepping the box emits valueChanged, which runs RecordChange; at either end of the range the
// value stays and nothing is emitted.
void MergeDialog::PreviousClick() { recordspin.stepBy(-1); }
void MergeDialog::NextClick() { recordspin.stepBy(1); }

// The state already holds the chosen list, so nothing is written to it; clearing open_ keeps a
// later reject from undoing the choice.
void MergeDialog::OKClick() {
  open_ = false;
  before_.reset();
  accept();
}

void MergeDialog::NoListClick() {
  Merge(state_).Data.reset();
  Merge(state_).PreviewRecord = 0;
  open_ = false;
  before_.reset();
  FieldsChanged(state_);
  accept();
}

void MergeDialog::CancelClick() { reject(); }

// The Cancel button, Esc and closing the window all arrive here, as QDialog turns the last two
// into reject.
void MergeDialog::reject() {
  if (open_) {
    open_ = false;
    Merge(state_).Data = std::move(before_);
    Merge(state_).PreviewRecord = beforeRecord_;
    // A moved-from optional still counts as holding a value, so it is emptied explicitly.
    before_.reset();
    FieldsChanged(state_);
  }
  QDialog::reject();
}

void MergeCommand(EditorState& state, MergeDialog& dialog) {
  // Must stay a named local: it has to live until ShowModal returns, and a temporary would be gone
  // before the dialog opens.
  DialogOverCanvas over(state);
  platform::ShowModal(dialog);
}

}  // namespace vellix
