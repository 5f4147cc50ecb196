/*
 * Lets the user pick the list a merge is filled from and the records that print, and writes both
 * to the editor's MergeState. Reading a file or making numbers replaces the list at once, so that
 * the canvas can show it while the dialog is open; onShow keeps the former list and preview record
 * for reject to put back. The records to print wait in chosenRecords_ until OK. showList brings
 * the controls in line with the state, blocking signals where a control set by code would
 * otherwise run its handler.
 */
#include "merge/merge_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QVariant>
#include <algorithm>

#include "editor/canvas_snapshot.h"
#include "editor/editor_state.h"
#include "editor/merge_state.h"
#include "fields/data_list.h"
#include "fields/record_choice.h"
#include "fields/record_text.h"
#include "merge/dialog_parts.h"
#include "platform/ui/button_row.h"
#include "platform/ui/dialog_frame.h"
#include "platform/ui/error.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal.h"
#include "templates/label_canvas.h"

namespace vellix {
namespace {

// The text is taken as UTF-8, which is also what toStdString gives on the way back.
QString Q(const std::string& s) { return QString::fromStdString(s); }

MergeState& Merge(EditorState& state) { return MergeVariables(state); }

// The delimiter list: "found in the file" first, then each delimiter.
constexpr char kFound = 0;

// Only 1 takes the singular, so an empty list reads "0 records".
std::string Plural(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// "45 records, 4 columns"
std::string ListCount(const DataList& list) {
  return Plural(list.records.size(), "record", "records") + ", " +
         Plural(list.columns.size(), "column", "columns");
}

// What follows the count: ", separated by semicolons", the numbers' start.
std::string ListReading(const DataList& list) {
  // Made numbers have neither delimiter nor header line to report, so the rest is skipped.
  if (list.serial) return ": the numbers from " + list.serial->start;
  std::string text;
  // With a single column no delimiter separated anything, so none is named.
  if (list.columns.size() > 1) text += ", separated by " + DelimiterName(list.delimiter);
  if (!list.header) text += ", the first line a record";
  return text;
}

// The lines of the file left out.
std::string MalformedText(const DataList& list) {
  if (list.malformed.empty()) return {};
  return Plural(list.malformed.size(), "malformed line is", "malformed lines are") +
         " left out; line " + std::to_string(list.malformed.front().line) + ": " +
         list.malformed.front().reason + ".";
}

}  // namespace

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
  // The item's data, not its text or place, carries the delimiter: listOptions reads it back and
  // onShow looks it up.
  delimitercombo.addItem("Found in the file", QVariant(static_cast<int>(kFound)));
  for (const char d : kDelimiters) {
    std::string name = DelimiterName(d);
    // Shifts the first letter to upper case: 's' is 115, and 115 - 97 + 65 gives 83, 'S'. This
    // relies on the names beginning with a lower-case ASCII letter.
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    delimitercombo.addItem(Q(name), QVariant(static_cast<int>(d)));
  }
  auto* reading = new QHBoxLayout;
  reading->addWidget(&delimitercombo);
  reading->addWidget(&noheaderbox);
  reading->addStretch();
  // A text box, not a spin box, because leading zeros set the width of the numbers and a spin box
  // would drop them.
  serialstart.setText("1");
  serialstart.setMaximumWidth(110);
  serialstart.setToolTip("The first number, written as wide as every number is to be (000100)");
  // The count cannot go beyond the record limit, and a list of numbers has at least one.
  serialcount.setRange(1, static_cast<int>(kMaxRecords));
  serialcount.setValue(100);
  serialcount.setPrefix("count ");
  serialstep.setRange(1, 1000000);
  serialstep.setPrefix("step ");
  auto* numbers = new QHBoxLayout;
  numbers->addWidget(&serialstart);
  numbers->addWidget(&serialcount);
  numbers->addWidget(&serialstep);
  numbers->addWidget(&numbersbutton);
  numbers->addStretch();
  columnlist.setMaximumHeight(120);
  for (QLabel* warning : {&unknownlabel, &malformedlabel}) {
    warning->setWordWrap(true);
    warning->setStyleSheet("QLabel { color: #c00000; }");
  }
  auto* form = new QFormLayout;
  form->addRow(BuddyLabel("&Data file:", pathedit), file);
  form->addRow(BuddyLabel("Se&parated by:", delimitercombo), reading);
  form->addRow(BuddyLabel("Or n&umbers from:", serialstart), numbers);
  auto* count = new QHBoxLayout;
  count->setSpacing(0);
  count->addWidget(&countlabel);
  count->addWidget(&readinglabel);
  count->addStretch();
  form->addRow("", count);
  form->addRow("", &malformedlabel);
  form->addRow("Columns:", &columnlist);
  form->addRow("", &unknownlabel);
  form->addRow("Record on the canvas:", record);
  recordticks.setMaximumHeight(120);
  recordticks.setToolTip("The records that print: untick those to leave out.");
  rangeedit.setPlaceholderText("all; or such as 5-20,31,40-");
  form->addRow("Records to print:", &recordticks);
  form->addRow(BuddyLabel("Reco&rds:", rangeedit), &rangeedit);
  QHBoxLayout* buttons = platform::OkCancelRow(okbutton, cancelbutton, &nolistbutton, platform::OkDefault::No);
  auto* all = new QVBoxLayout(this);
  all->setSizeConstraint(QLayout::SetFixedSize);  // the size its controls need, no more
  all->addLayout(form);
  all->addLayout(buttons);
  // Enter in the path box reads the file; no button takes it.
  for (QPushButton* b : {&browsebutton, &readbutton, &numbersbutton, &nolistbutton, &okbutton, &cancelbutton})
    b->setAutoDefault(false);
  // Connected last, so that filling the controls above runs no handler.
  connectHandlers();
}

void MergeDialog::connectHandlers() {
  using platform::GuardedSlot;
  connect(&browsebutton, &QPushButton::clicked, this, GuardedSlot([this] { BrowseClick(); }));
  connect(&readbutton, &QPushButton::clicked, this, GuardedSlot([this] { ReadClick(); }));
  connect(&pathedit, &QLineEdit::returnPressed, this, GuardedSlot([this] { ReadClick(); }));
  connect(&numbersbutton, &QPushButton::clicked, this, GuardedSlot([this] { MakeNumbersClick(); }));
  connect(&serialstart, &QLineEdit::returnPressed, this, GuardedSlot([this] { MakeNumbersClick(); }));
  // Another way of reading the file reads it again.
  const auto reread = [this] {
    // Reads again only if a file is named and the present list is not made of numbers. Without the
    // second test, changing the delimiter would replace the numbers with the file in the path box.
    if (!pathedit.text().trimmed().isEmpty() && !(Merge(state_).Data && Merge(state_).Data->serial)) ReadClick();
  };
  connect(&delimitercombo, &QComboBox::currentIndexChanged, this, GuardedSlot(reread));
  connect(&noheaderbox, &QCheckBox::toggled, this, GuardedSlot(reread));
  // Fires on Enter or when the box loses focus, not at each key, so "5-2" on the way to "5-20" is
  // not acted on.
  connect(&rangeedit, &QLineEdit::editingFinished, this, GuardedSlot([this] { RangeChange(); }));
  // Also fires when code sets a check state, which is why showTicks blocks the list's signals.
  connect(&recordticks, &QListWidget::itemChanged, this, GuardedSlot([this] { TickChange(); }));
  connect(&recordspin, &QSpinBox::valueChanged, this, GuardedSlot([this] { RecordChange(); }));
  connect(&previousbutton, &QToolButton::clicked, this, GuardedSlot([this] { PreviousClick(); }));
  connect(&nextbutton, &QToolButton::clicked, this, GuardedSlot([this] { NextClick(); }));
  connect(&okbutton, &QPushButton::clicked, this, GuardedSlot([this] { OKClick(); }));
  connect(&nolistbutton, &QPushButton::clicked, this, GuardedSlot([this] { NoListClick(); }));
  connect(&cancelbutton, &QPushButton::clicked, this, GuardedSlot([this] { CancelClick(); }));
}

// The set-up hangs on showing rather than on construction, because MergeCommand is handed a dialog
// that already exists and the state may have changed since it was built.
void MergeDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::Guarded([this] { onShow(); });
}

void MergeDialog::onShow() {
  open_ = true;
  // A full copy, since reading another list overwrites the one in the state. It is taken before
  // any control is touched.
  before_ = Merge(state_).Data;
  beforeRecord_ = Merge(state_).PreviewRecord;
  const std::optional<DataList>& data = Merge(state_).Data;
  pathedit.setText(data ? Q(data->path) : QString());
  {
    // Setting these two would otherwise run the reread handler, and opening the dialog could then
    // replace the list by reading its file again.
    const QSignalBlocker quietDelimiter(&delimitercombo), quietHeader(&noheaderbox);
    // A delimiter that was found rather than chosen shows as "Found in the file", so the next file
    // read is examined afresh.
    const char chosen = data && data->delimiterChosen ? data->delimiter : kFound;
    // findData gives -1 for a delimiter not in the box; the first entry then stands in.
    delimitercombo.setCurrentIndex(std::max(0, delimitercombo.findData(static_cast<int>(chosen))));
    noheaderbox.setChecked(data && !data->header);
  }
  if (data && data->serial) {
    serialstart.setText(Q(data->serial->start));
    serialcount.setValue(static_cast<int>(data->serial->count));
    serialstep.setValue(static_cast<int>(data->serial->step));
  }
  showList();
  pathedit.setFocus();
}

void MergeDialog::showList() {
  const MergeState& merge = Merge(state_);
  columnlist.clear();
  // Cleared up front, because the branches below fill these labels only when there is something to
  // say.
  unknownlabel.clear();
  readinglabel.clear();
  malformedlabel.clear();
  const std::size_t records = merge.Data ? merge.Data->records.size() : 0;
  if (!merge.Data) {
    countlabel.setText("No list is chosen: the fields show their templates.");
  } else {
    for (const std::string& column : merge.Data->columns) columnlist.addItem(Q("${" + column + "}"));
    countlabel.setText(Q(ListCount(*merge.Data)));
    readinglabel.setText(Q(ListReading(*merge.Data)));
    malformedlabel.setText(Q(MalformedText(*merge.Data)));
    const std::vector<std::string> unknown = UnknownColumns(merge.Fields, *merge.Data);
    if (!unknown.empty())
      unknownlabel.setText(Q("The fields name columns this list does not have: " + ColumnList(unknown) +
                             ". They print empty."));
  }
  // Starts from the ranges held in the state, so ticks changed since then without OK give way when
  // a list is read or made.
  showTicks(Merge(state_).PrintChoice.Records);
  // Without this, going from range 0 to 0 to range 1 to 45 would lift the value to 1, and
  // RecordChange would set PreviewRecord to 0 before the next line but one reads it.
  const QSignalBlocker quiet(&recordspin);
  recordspin.setRange(records ? 1 : 0, static_cast<int>(records));
  // PreviewRecord counts from 0 and the box from 1: index 4 shows as 5. With no records the box is
  // held at 0.
  recordspin.setValue(records ? merge.PreviewRecord + 1 : 0);
  recordcount.setText(QString("of %1").arg(records));
  for (QWidget* w : std::initializer_list<QWidget*>{&recordspin, &previousbutton, &nextbutton})
    w->setEnabled(records > 0);
}

void MergeDialog::BrowseClick() {
  const QString start = pathedit.text().isEmpty() ? QString() : QFileInfo(pathedit.text()).absolutePath();
  const QString chosen = QFileDialog::getOpenFileName(
      this, "Choose a Data List", start, "Data lists (*.csv *.tsv *.tab *.txt);;All files (*)");
  // An empty name means the user cancelled; path box and list stay as they are.
  if (chosen.isEmpty()) return;
  pathedit.setText(chosen);
  ReadClick();
}

// Records with a value cut short named one by one, up to this many.
constexpr std::size_t kCutValuesShown = 10;

void MergeDialog::ReadClick() {
  const std::string path = pathedit.text().trimmed().toStdString();
  if (path.empty()) return;
  // Read into a local result, so that a file which fails leaves the present list, preview and
  // controls untouched.
  DataListResult result = ReadDataList(path, listOptions());
  if (const auto* error = std::get_if<DataListError>(&result)) {
    std::string reason = error->message();
    if (!reason.ends_with('.')) reason += '.';
    platform::MessageBox(platform::MessageKind::Warning, "Cannot use " + path + " as a data list: " + reason);
    return;
  }
  // Has to come before the list is moved into the state, as it reads the values from the result.
  // The list is used even so; the user is only told.
  if (const std::vector<std::string> cut = CutValueMessages(std::get<DataList>(result), kCutValuesShown);
      !cut.empty()) {
    std::string text = "Some values of " + path + " are too long and are cut short:";
    for (const std::string& line : cut) text += "\n" + line;
    platform::MessageBox(platform::MessageKind::Warning, text);
  }
  EditorState& state = state_;
  MergeVariables(state).Data = std::move(std::get<DataList>(result));
  // Back to the first record, because the old index may lie past the end of the new list.
  MergeVariables(state).PreviewRecord = 0;
  FieldsChanged(state);
  showList();
}

ListOptions MergeDialog::listOptions() const {
  // The second member says whether there is a header, the reverse of what the box asks. A
  // delimiter of 0 leaves it to be found in the file.
  return {static_cast<char>(delimitercombo.currentData().toInt()), !noheaderbox.isChecked()};
}

void MergeDialog::MakeNumbersClick() {
  // The three boxes joined with commas, such as "000100,100,1" for a hundred numbers from 000100
  // in steps of 1.
  const std::string spec = serialstart.text().trimmed().toStdString() + "," +
                           std::to_string(serialcount.value()) + "," + std::to_string(serialstep.value());
  auto serial = ParseSerial(spec);
  // A string in the result means failure. Count and step come from boxes with fixed ranges, so the
  // message speaks of the first number, and the focus goes there.
  if (std::holds_alternative<std::string>(serial)) {
    platform::MessageBox(platform::MessageKind::Warning,
                         "The first number is a whole number of at most 18 digits, such as 000100.");
    serialstart.setFocus();
    return;
  }
  EditorState& state = state_;
  MergeVariables(state).Data = SerialList(std::get<SerialNumbers>(serial));
  MergeVariables(state).PreviewRecord = 0;
  // The list no longer comes from a file. With the path empty, Enter there and a change of
  // delimiter do nothing.
  pathedit.clear();
  FieldsChanged(state);
  showList();
}

void MergeDialog::RecordChange() {
  // 0 is what the box holds for an empty list, and would become index -1.
  if (recordspin.value() < 1) return;
  Merge(state_).PreviewRecord = recordspin.value() - 1;
  FieldsChanged(state_);
}

// Stepping the box fires its valueChanged, so RecordChange does the work. The box's range stops
// the arrows at the first and last record.
void MergeDialog::PreviousClick() { recordspin.stepBy(-1); }
void MergeDialog::NextClick() { recordspin.stepBy(1); }

void MergeDialog::showTicks(const std::vector<RecordRange>& ranges) {
  // Each item changed below would otherwise run TickChange, which would take a half-filled list
  // for the user's choice and overwrite chosenRecords_.
  const QSignalBlocker quietTicks(&recordticks), quietRange(&rangeedit);
  recordticks.clear();
  const MergeState& merge = Merge(state_);
  const std::size_t records = merge.Data ? merge.Data->records.size() : 0;
  for (std::size_t i = 0; i < records; ++i) {
    const std::vector<std::string>& record = merge.Data->records[i];
    // The number counts from 1, as the ranges do, and is followed by the record's first value, or
    // by nothing if it has none.
    auto* item = new QListWidgetItem(QString("%1  %2").arg(i + 1).arg(Q(record.empty() ? std::string() : record[0])),
                                     &recordticks);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(RecordChosen(ranges, i + 1) ? Qt::Checked : Qt::Unchecked);
  }
  rangeedit.setText(Q(FormatRecordRanges(ranges)));
  chosenRecords_ = ranges;
}

void MergeDialog::RangeChange() {
  const std::string text = rangeedit.text().trimmed().toStdString();
  if (text.empty()) {
    // A blank box stands for no restriction, passed on as an empty set of ranges.
    showTicks({});
    return;
  }
  auto ranges = ParseRecordRanges(text);
  // Ranges that cannot be read leave the ticks and chosenRecords_ as they were, and the text stays
  // in the box to be corrected.
  if (const auto* problem = std::get_if<std::string>(&ranges)) {
    platform::MessageBox(platform::MessageKind::Warning, "Records: " + *problem + ".");
    rangeedit.setFocus();
    return;
  }
  showTicks(std::get<std::vector<RecordRange>>(ranges));
}

// Works the ranges out again from all the ticks, not just the one changed: with 1, 2, 3 and 5
// ticked out of six, the ranges are 1 to 3 and 5.
void MergeDialog::TickChange() {
  std::vector<bool> ticks;
  for (int i = 0; i < recordticks.count(); ++i) ticks.push_back(recordticks.item(i)->checkState() == Qt::Checked);
  chosenRecords_ = RangesOfTicks(ticks);
  const QSignalBlocker quiet(&rangeedit);
  rangeedit.setText(Q(FormatRecordRanges(chosenRecords_)));
}

void MergeDialog::OKClick() {
  RangeChange();
  // Ranges mean nothing without a list, so none are stored then.
  Merge(state_).PrintChoice.Records = Merge(state_).Data ? chosenRecords_ : std::vector<RecordRange>{};
  // Marks the choice as settled, since reject puts the old list back only while this is set. The
  // copy is then dropped, as it may hold a whole list.
  open_ = false;
  before_.reset();
  accept();
}

// Clears the ranges and the preview index along with the list, as both count records that are
// gone.
void MergeDialog::NoListClick() {
  Merge(state_).Data.reset();
  Merge(state_).PrintChoice.Records.clear();
  Merge(state_).PreviewRecord = 0;
  open_ = false;
  before_.reset();
  FieldsChanged(state_);
  accept();
}

// Goes through reject, which Qt also calls for Escape and for closing the window, so all three put
// the old list back.
void MergeDialog::CancelClick() { reject(); }

void MergeDialog::reject() {
  // The flag makes the restoring happen once per opening. The ranges need none, because only OK
  // and No List write them to the state.
  if (open_) {
    open_ = false;
    Merge(state_).Data = std::move(before_);
    Merge(state_).PreviewRecord = beforeRecord_;
    before_.reset();
    FieldsChanged(state_);
  }
  QDialog::reject();
}

void MergeCommand(EditorState& state, MergeDialog& dialog) {
  // Must outlive the modal call: it is the end of this object, after the dialog has closed, that
  // puts the canvas back.
  DialogOverCanvas over(state);
  platform::ShowModal(dialog);
}

}  // namespace vellix
