/*
 * Adds the controls for filling a sheet with one label per record to the print dialog and turns
 * their contents into a MergePrintChoice. Each showing runs activate(), which fills the controls
 * from the stored choice; edits run preview(), which checks the boxes and hands the first page's
 * marks to showMarks; accept() writes the choice back to the merge state. The dialog must outlive
 * this object, whose destructor still calls it.
 */
#include "merge/merge_print_options.h"

#include <QSignalBlocker>
#include <algorithm>
#include <optional>

#include "editor/editor_state.h"
#include "merge/merge_printing.h"
#include "platform/ui/error.h"
#include "printing/print_boxes.h"
#include "templates/number_text.h"

namespace vellix {
namespace {

constexpr int kButtonsY = 284;  // where the dialog keeps OK and Cancel without the choice

// A number from the box's text, or nothing for an empty box.
std::optional<int> BoxNumber(const QLineEdit& box) { return ParseInteger(box.text().toStdString()); }

// No chosen list counts as zero records, so callers need no test of their own.
std::size_t RecordCount(const EditorState& state) {
  const MergeState& merge = MergeVariables(state);
  return merge.Data ? merge.Data->records.size() : 0;
}

}  // namespace

MergePrintOptions::MergePrintOptions(EditorState& state, PrintDialog& dialog)
    : perRecordChoice("One label per record", &dialog), state_(state), dialog_(dialog) {
  // Parenting comes before the tab order, because setTabOrder links only widgets of the same
  // window.
  for (QWidget* w :
       std::initializer_list<QWidget*>{&startRowLabel, &startRowBox, &startColumnLabel, &startColumnBox,
                                       &copiesEachLabel, &copiesEachBox, &orderLabel, &orderList})
    w->setParent(&dialog);
  QWidget* before = &dialog.cancelButton;
  for (QWidget* w : std::initializer_list<QWidget*>{&perRecordChoice, &startRowBox, &startColumnBox,
                                                    &copiesEachBox, &orderList}) {
    // Puts w right after the previous widget, giving Cancel, radio button, row, column, copies,
    // order.
    QWidget::setTabOrder(before, w);
    before = w;
  }
  // The positions matter: index 1 means by columns in choice(), preview() and activate().
  orderList.addItems({"Row by row", "Column by column"});
  place();
  for (QLineEdit* box : {&startRowBox, &startColumnBox, &copiesEachBox})
    QObject::connect(box, &QLineEdit::textChanged, &dialog, platform::GuardedSlot([this] { preview(); }));
  QObject::connect(&orderList, &QComboBox::currentIndexChanged, &dialog,
                   platform::GuardedSlot([this] { preview(); }));
  dialog.addPerRecordChoice(*this);
}

MergePrintOptions::~MergePrintOptions() { dialog_.removePerRecordChoice(); }

void MergePrintOptions::place() {
  perRecordChoice.setGeometry(233, 255, 185, 17);
  const struct {
    QLabel& label;
    int x, y;
  } labels[] = {{startRowLabel, 251, 283},
                {startColumnLabel, 251, 307},
                {copiesEachLabel, 251, 331},
                {orderLabel, 251, 357}};
  for (const auto& l : labels) {
    // The font is set before adjustSize(), which measures the text with it.
    l.label.setFont(dialog_.font());
    l.label.adjustSize();
    l.label.move(l.x, l.y);
  }
  startRowBox.setGeometry(360, 280, 37, 21);
  startColumnBox.setGeometry(360, 304, 37, 21);
  copiesEachBox.setGeometry(360, 328, 37, 21);
  // Two characters keep a number at 99 or less, the most copies preview() accepts.
  for (QLineEdit* box : {&startRowBox, &startColumnBox, &copiesEachBox}) box->setMaxLength(2);
  orderList.setGeometry(297, 353, 133, 22);
}

void MergePrintOptions::activate(int dialogWidth, int dialogHeight) {
  place();
  offered_ = RecordCount(state_) > 0;
  for (QWidget* w : std::initializer_list<QWidget*>{&perRecordChoice, &startRowLabel, &startRowBox,
                                                    &startColumnLabel, &startColumnBox, &copiesEachLabel,
                                                    &copiesEachBox, &orderLabel, &orderList})
    w->setVisible(offered_);
  const int extra = offered_ ? kExtraHeight : 0;
  // Size and button positions come from the arguments and constants, not from the current layout,
  // so repeated showings do not add up: the buttons sit at 284 + 110 = 394 with records and at 284
  // without.
  dialog_.setFixedSize(dialogWidth, dialogHeight + extra);
  dialog_.okButton.move(dialog_.okButton.x(), kButtonsY + extra);
  dialog_.cancelButton.move(dialog_.cancelButton.x(), kButtonsY + extra);
  // The choices of the last merge printed in this run.
  const MergePrintChoice& last = MergeVariables(state_).PrintChoice;
  for (const auto& [box, value] : {std::pair{&startRowBox, last.StartRow}, std::pair{&startColumnBox, last.StartColumn},
                                   std::pair{&copiesEachBox, last.Copies}}) {
    // Unblocked, setText would run preview() while the other boxes still hold their old values,
    // and could raise a warning.
    const QSignalBlocker quiet(box);
    box->setText(QString::number(value));
  }
  const QSignalBlocker quiet(&orderList);
  orderList.setCurrentIndex(last.ByColumns ? 1 : 0);
  enableBoxes(false);
}

void MergePrintOptions::enableBoxes(bool enabled) {
  for (QWidget* w :
       std::initializer_list<QWidget*>{&startRowBox, &startColumnBox, &copiesEachBox, &orderList})
    w->setEnabled(enabled);
}

// Converts without checking ranges: a row of 0 passes here and is refused by MergeChoiceProblem
// when PrintMerge starts.
MergePrintChoice MergePrintOptions::choice() const {
  MergePrintChoice c = MergeVariables(state_).PrintChoice;  // the records chosen stay
  c.StartRow = StrictNumber(startRowBox);
  c.StartColumn = StrictNumber(startColumnBox);
  c.Copies = StrictNumber(copiesEachBox);
  c.ByColumns = orderList.currentIndex() == 1;
  return c;
}

// The assignment happens only after choice() has converted every box, so a throw leaves the stored
// choice as it was.
void MergePrintOptions::accept() { MergeVariables(state_).PrintChoice = choice(); }

void MergePrintOptions::preview() {
  if (!chosen()) return;
  const EditorState& state = state_;
  const LabelTemplate& t = state.CurrentTemplate;
  MergePrintChoice c;
  const struct {
    QLineEdit& box;
    int& value;
    int most;
    const char* illegal;
  } boxes[] = {{startRowBox, c.StartRow, t.Rows, kIllegalRow},
               {startColumnBox, c.StartColumn, t.Columns, kIllegalColumn},
               {copiesEachBox, c.Copies, 99, kTooFewCopies}};
  for (const auto& b : boxes) {
    // An empty box is taken as a number still being typed: no warning, and the marks stay as they
    // are.
    if (b.box.text().isEmpty()) return;
    const std::optional<int> n = BoxNumber(b.box);
    if (!n) {
      PrintWarning("Enter a number.");
      b.box.setText("1");
      return;
    }
    if (*n < 1 || *n > b.most) {
      PrintWarning(b.illegal);
      // Changing the text emits textChanged, which runs preview() again with the corrected box;
      // this outer run therefore just returns.
      b.box.setText("1");
      return;
    }
    b.value = *n;
  }
  c.ByColumns = orderList.currentIndex() == 1;
  if (showMarks) showMarks(FirstPageOfMerge(t, c, RecordCount(state) * static_cast<std::size_t>(c.Copies)));
}

SelectionGrid FirstPageOfMerge(const LabelTemplate& t, const MergePrintChoice& choice,
                               std::size_t labels) {
  SelectionGrid marks(t.Columns, t.Rows);
  // Positions in filling order: a line is a row (or, by columns, a column).
  const bool byColumns = choice.ByColumns;
  const long long perLine = byColumns ? t.Rows : t.Columns;
  const long long lines = byColumns ? t.Columns : t.Rows;
  if (perLine <= 0 || lines <= 0) return marks;
  const long long startLine = byColumns ? choice.StartColumn - 1 : choice.StartRow - 1;
  const long long startAt = byColumns ? choice.StartRow - 1 : choice.StartColumn - 1;
  // Zero labels must leave here, since the last position below would otherwise fall before the
  // first.
  if (startLine < 0 || startLine >= lines || startAt < 0 || startAt >= perLine || labels == 0)
    return marks;
  // Positions count from 0 along the filling order. On 3 columns by 8 rows, by rows, from row 2,
  // column 3 with 10 labels: first is 1 * 3 + 2 = 5 and last is 14, so row index 1 gets its last
  // label, rows 2 and 3 are full and row 4 gets columns 0 to 2.
  const long long first = startLine * perLine + startAt;
  // The label count is capped at the sheet's size before the cast, so a huge count cannot overflow
  // the sum.
  const long long last =
      std::min(first + static_cast<long long>(std::min<std::size_t>(labels, lines * perLine)),
               lines * perLine) - 1;
  // At most three blocks: the rest of the first line, whole lines, the start
  // of the last one.
  const auto mark = [&](long long line, long long from, long long to) {
    const int l = static_cast<int>(line), a = static_cast<int>(from), b = static_cast<int>(to);
    // A Block lists its columns first, then its rows, so the line number goes first only when
    // filling by columns.
    marks.markBlock(byColumns ? SelectionGrid::Block{l, l, a, b} : SelectionGrid::Block{a, b, l, l});
  };
  const long long firstLine = first / perLine, lastLine = last / perLine;
  if (firstLine == lastLine) {
    mark(firstLine, first % perLine, last % perLine);
    return marks;
  }
  mark(firstLine, first % perLine, perLine - 1);
  // Adjacent lines have nothing between them; the block would run backwards, from firstLine + 1 to
  // firstLine.
  if (lastLine - firstLine > 1) {
    const int a = static_cast<int>(firstLine + 1), b = static_cast<int>(lastLine - 1);
    marks.markBlock(byColumns ? SelectionGrid::Block{a, b, 0, t.Rows - 1}
                              : SelectionGrid::Block{0, t.Columns - 1, a, b});
  }
  mark(lastLine, 0, last % perLine);
  return marks;
}

}  // namespace vellix
