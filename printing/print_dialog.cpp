/*
 * Lets the user pick what to print and pictures the pick on a miniature of the sheet. Each showing
 * resets the controls; after that a radio button, a number box or the layout box leads to
 * UpdatePrintPreview, which checks the numbers of one mode and redraws the bitmap that paintEvent
 * copies to the screen. OK converts the boxes strictly into `chosen_`, which run returns once the
 * modal loop ends; cancelling leaves it empty. The per-record choice is optional and is reached
 * through a pointer that may be null.
 */
#include "printing/print_dialog.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <optional>

#include "editor/editor_state.h"
#include "platform/ui/dialog_frame.h"
#include "platform/ui/error.h"
#include "platform/ui/modal.h"
#include "platform/ui/qimage_convert.h"
#include "printing/print_boxes.h"
#include "printing/print_miniature.h"
#include "templates/number_text.h"

namespace vellix {
namespace {

// What the preview reads from a box that does not hold a whole number.
constexpr int kNotANumber = 1000;

using Mode = PrintDialog::Mode;

// The mode each box belongs to: copiesBox copies, columnBox column, rowBox row,
// labelRowBox and labelColumnBox the label's row and column.
constexpr std::array<Mode, 5> kModeOfBox = {Mode::WholeSheet, Mode::Column, Mode::Row,
                                            Mode::OneLabel, Mode::OneLabel};

// Text that is no whole number, an empty box included, reads as 1000. The boxes take two
// characters, so no typed number can be mistaken for it.
int PreviewNumber(const QLineEdit& box) {
  return ParseInteger(box.text().toStdString()).value_or(kNotANumber);
}

gdi::Color ColorOf(const QColor& c) { return gdi::Rgb(c.red(), c.green(), c.blue()); }

}  // namespace

PrintDialog::PrintDialog(EditorState& state, QWidget* parent) : QDialog(parent), state_(state) {
  platform::SetDialogFrame(*this, platform::DialogButtons::Close, platform::DialogPlace::ScreenCentre());
  setWindowTitle("Printer Control");
  setFixedSize(kClientWidth, kClientHeight);
  miniature_.reset(kMiniatureWidth, kClientHeight, ColorOf(palette().color(QPalette::Button)));
  placeControls();
  // Connected last, so that the first texts set in placeControls run no preview.
  connectHandlers();
}

void PrintDialog::addPerRecordChoice(PerRecordChoice& choice) {
  perRecord_ = &choice;
  choice.showMarks = [this](const SelectionGrid& marks) { drawMiniature(marks); };
  connect(&choice.choiceButton(), &QRadioButton::clicked, this,
          platform::GuardedSlot([this] { chooseMode(Mode::PerRecord); }));
}

// Null is the state without a fifth choice; each use of the pointer tests for it.
void PrintDialog::removePerRecordChoice() { perRecord_ = nullptr; }

void PrintDialog::placeControls() {
  QFont uiFont = font();
  // A size in pixels matches the fixed pixel positions below, whatever the font's point size would
  // give.
  uiFont.setPixelSize(13);
  setFont(uiFont);
  wholeSheetChoice.setGeometry(233, 45, 185, 17);
  columnChoice.setGeometry(233, 99, 185, 17);
  rowChoice.setGeometry(233, 149, 185, 17);
  oneLabelChoice.setGeometry(233, 201, 185, 17);
  wholeSheetChoice.setChecked(true);
  const struct {
    QLabel& label;
    int x, y;
  } labels[] = {{copiesLabel, 261, 67},
                {columnLabel, 259, 122},
                {rowLabel, 279, 175},
                {labelRowLabel, 226, 231},
                {labelColumnLabel, 309, 231}};
  for (const auto& l : labels) {
    l.label.adjustSize();
    l.label.move(l.x, l.y);
  }
  const struct {
    QLineEdit& box;
    int x, y;
  } boxes[] = {{copiesBox, 319, 64},
               {columnBox, 319, 119},
               {rowBox, 319, 170},
               {labelRowBox, 266, 227},
               {labelColumnBox, 368, 227}};
  for (const auto& b : boxes) {
    b.box.setGeometry(b.x, b.y, 37, 21);
    // Two characters limit each number to 99, copies included.
    b.box.setMaxLength(2);
    b.box.setText("1");
  }
  okButton.setGeometry(234, 284, 75, 25);
  okButton.setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  okButton.setDefault(true);
  cancelButton.setGeometry(314, 284, 75, 25);
  cancelButton.setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  layoutBox.setGeometry(233, 14, 185, 22);
  layoutBox.setToolTip("The layout whose columns and rows Print Column, Print Row and Print Single Label count");
  layoutBox.hide();
}

void PrintDialog::connectHandlers() {
  using platform::GuardedSlot;
  connect(&wholeSheetChoice, &QRadioButton::clicked, this,
          GuardedSlot([this] { onWholeSheetChosen(); }));
  connect(&columnChoice, &QRadioButton::clicked, this,
          GuardedSlot([this] { onColumnChosen(); }));
  connect(&rowChoice, &QRadioButton::clicked, this,
          GuardedSlot([this] { onRowChosen(); }));
  connect(&oneLabelChoice, &QRadioButton::clicked, this,
          GuardedSlot([this] { onOneLabelChosen(); }));
  connect(&copiesBox, &QLineEdit::textChanged, this, GuardedSlot([this] { onCopiesChanged(); }));
  connect(&columnBox, &QLineEdit::textChanged, this, GuardedSlot([this] { onColumnChanged(); }));
  connect(&rowBox, &QLineEdit::textChanged, this, GuardedSlot([this] { onRowChanged(); }));
  connect(&labelRowBox, &QLineEdit::textChanged, this, GuardedSlot([this] { onLabelRowChanged(); }));
  connect(&labelColumnBox, &QLineEdit::textChanged, this, GuardedSlot([this] { onLabelColumnChanged(); }));
  // A number that fitted the former layout is checked again: column 3 draws a warning and goes
  // back to 1 when the new layout has two columns.
  connect(&layoutBox, &QComboBox::currentIndexChanged, this,
          GuardedSlot([this] { UpdatePrintPreview(checkedMode()); }));
  connect(&okButton, &QPushButton::clicked, this, GuardedSlot([this] { onOkClicked(); }));
  connect(&cancelButton, &QPushButton::clicked, this, GuardedSlot([this] { onCancelClicked(); }));
}

void PrintDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);  // the dialog frame centres it before its first showing
  platform::Guarded([this] { onActivate(); });
  // The OK button ends at 284 + 25 = 309 and the row starts at 314, five pixels below it.
  pdfFile.place(okButton.y() + 30);
}

std::optional<PrintDialogChoice> PrintDialog::run() {
  // Showing the dialog runs onActivate through showEvent, so the choice of an earlier run is gone
  // before the user can act.
  platform::ShowModal(*this);
  return chosen_;
}

void PrintDialog::onActivate() {
  chosen_.reset();
  // setChecked emits no `clicked`, so chooseMode does not run; the boxes are enabled and disabled
  // by hand below.
  wholeSheetChoice.setChecked(true);
  // The boxes are reset quietly: checking them one by one against each
  // other's old text could warn about numbers of an earlier sheet.
  for (QLineEdit* box : boxes_) {
    const QSignalBlocker quiet(box);
    box->setText("1");
  }
  copiesBox.setEnabled(true);
  for (QLineEdit* box : {&columnBox, &rowBox, &labelRowBox, &labelColumnBox}) box->setEnabled(false);
  if (perRecord_) perRecord_->activate(kClientWidth, kClientHeight);
  fillLayoutBox();
  UpdatePrintPreview(Mode::WholeSheet);
}

// One entry per layout, "Layout 2: 3 x 1" (columns x rows); shown only for
// a sheet of several.
void PrintDialog::fillLayoutBox() {
  // Clearing and filling the box change its current index, and each change would run a preview on
  // a half-filled list.
  const QSignalBlocker quiet(layoutBox);
  layoutBox.clear();
  const std::vector<LabelLayout> layouts = SheetLayouts(state_.CurrentTemplate);
  for (std::size_t i = 0; i < layouts.size(); ++i)
    layoutBox.addItem(QString("Layout %1: %2 x %3").arg(i + 1).arg(layouts[i].Columns).arg(layouts[i].Rows));
  layoutBox.setCurrentIndex(0);
  // With one layout the box stays hidden but keeps index 0, which the choice then carries.
  layoutBox.setVisible(layouts.size() > 1);
}

std::size_t PrintDialog::chosenLayout() const {
  const int i = layoutBox.currentIndex();
  const std::size_t layouts = 1 + state_.CurrentTemplate.MoreLayouts.size();
  // The index is -1 in an empty box, and the entries may date from an earlier template; both cases
  // fall back to the first layout, so the subscript in chosenGrid stays in range.
  return i >= 0 && static_cast<std::size_t>(i) < layouts ? static_cast<std::size_t>(i) : 0;
}

LabelTemplate PrintDialog::chosenGrid() const {
  const LabelTemplate& t = state_.CurrentTemplate;
  // The result's Columns and Rows are those of the chosen layout, the limits the column, row and
  // label boxes are checked against.
  return LayoutSheet(t, SheetLayouts(t)[chosenLayout()]);
}

PrintDialog::Mode PrintDialog::checkedMode() const {
  const struct {
    const QRadioButton& button;
    Mode mode;
  } buttons[] = {{wholeSheetChoice, Mode::WholeSheet},
                 {columnChoice, Mode::Column},
                 {rowChoice, Mode::Row},
                 {oneLabelChoice, Mode::OneLabel}};
  for (const auto& b : buttons)
    if (b.button.isChecked()) return b.mode;
  // Whole sheet is the fallback when no button claims the mode.
  return perRecord_ && perRecord_->chosen() ? Mode::PerRecord : Mode::WholeSheet;
}

// A radio button: its boxes enabled and set to "1", the others disabled,
// then the preview of its mode.
void PrintDialog::chooseMode(Mode mode) {
  // `boxes_` and kModeOfBox run in the same order, so a box added to one needs its mode at the
  // same place in the other. Single label owns two entries, the rest one each.
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    QLineEdit& box = *boxes_[i];
    const bool mine = kModeOfBox[i] == mode;
    box.setEnabled(mine);
    // A box that already holds "1" emits no change, so the preview after the loop is what draws
    // the new mode in every case.
    if (mine) box.setText("1");
  }
  if (perRecord_) perRecord_->enableBoxes(mode == Mode::PerRecord);
  UpdatePrintPreview(mode);
}

void PrintDialog::onWholeSheetChosen() { chooseMode(Mode::WholeSheet); }
void PrintDialog::onColumnChosen() { chooseMode(Mode::Column); }
void PrintDialog::onRowChosen() { chooseMode(Mode::Row); }
void PrintDialog::onOneLabelChosen() { chooseMode(Mode::OneLabel); }

void PrintDialog::onCopiesChanged() { UpdatePrintPreview(Mode::WholeSheet); }
void PrintDialog::onColumnChanged() { UpdatePrintPreview(Mode::Column); }
void PrintDialog::onRowChanged() { UpdatePrintPreview(Mode::Row); }
void PrintDialog::onLabelRowChanged() { UpdatePrintPreview(Mode::OneLabel); }
void PrintDialog::onLabelColumnChanged() { UpdatePrintPreview(Mode::OneLabel); }

// Setting a box from the program is a change too: the reset redraws the
// miniature with "1" before the caller stops.
void PrintDialog::resetBox(QLineEdit& box) { box.setText("1"); }

void PrintDialog::UpdatePrintPreview(Mode mode) {
  switch (mode) {
    case Mode::WholeSheet: previewCopies(); break;
    case Mode::Column: previewLine(columnBox, chosenGrid().Columns, kIllegalColumn, true); break;
    case Mode::Row: previewLine(rowBox, chosenGrid().Rows, kIllegalRow, false); break;
    case Mode::OneLabel: previewLabel(); break;
    case Mode::PerRecord:
      if (perRecord_) perRecord_->preview();
      break;
  }
}

void PrintDialog::previewCopies() {
  const LabelTemplate& t = state_.CurrentTemplate;
  SelectionGrid marks(t.Columns, t.Rows);
  marks.markAll();
  const int copies = PreviewNumber(copiesBox);
  // An emptied box gets its "1" back at once and without a warning, unlike the other boxes, which
  // may stay empty while the user types.
  if (copies == kNotANumber) {
    resetBox(copiesBox);
  } else if (copies < 1) {
    PrintWarning(kTooFewCopies);
    resetBox(copiesBox);
    // The reset has already redrawn through onCopiesChanged.
    return;
  }
  // The grid covers the first layout only; `true` marks the others as well, since a whole sheet
  // prints every layout.
  drawMiniature(marks, 0, true);
}

// One column or one row of the sheet, `count` of them.
void PrintDialog::previewLine(QLineEdit& box, int count, const char* illegal, bool column) {
  // An empty box is a number being retyped: no warning, and the last picture stays. OK refuses it
  // later through StrictNumber.
  if (box.text().isEmpty()) return;
  const int n = PreviewNumber(box);
  if (n >= kNotANumber) {
    PrintWarning("Enter a number.");
    resetBox(box);
    return;
  }
  // With three columns, 0 and 4 are both refused and 1 to 3 pass.
  if (n > count || n < 1) {
    PrintWarning(illegal);
    resetBox(box);
    return;
  }
  const LabelTemplate t = chosenGrid();
  SelectionGrid marks(t.Columns, t.Rows);
  if (column) {
    // Boxes count from 1, the grid from 0.
    marks.markColumn(n - 1);
  } else {
    marks.markRow(n - 1);
  }
  drawMiniature(marks, chosenLayout(), false);
}

void PrintDialog::previewLabel() {
  // Both boxes are needed to find the label, so one being retyped holds back the check of the
  // other.
  if (labelRowBox.text().isEmpty() || labelColumnBox.text().isEmpty()) return;
  const LabelTemplate t = chosenGrid();
  const int r = PreviewNumber(labelRowBox);
  if (r >= kNotANumber) {
    PrintWarning("Enter a number.");
    resetBox(labelRowBox);
    // The reset has run this method afresh, column check included; going on would work with the
    // old `r`.
    return;
  }
  const int c = PreviewNumber(labelColumnBox);
  if (c >= kNotANumber) {
    PrintWarning("Enter a number.");
    resetBox(labelColumnBox);
    return;
  }
  if (r > t.Rows || r < 1) {
    PrintWarning(kIllegalRow);
    resetBox(labelRowBox);
    return;
  }
  if (c > t.Columns || c < 1) {
    PrintWarning(kIllegalColumn);
    resetBox(labelColumnBox);
    return;
  }
  SelectionGrid marks(t.Columns, t.Rows);
  // The column comes first here: row 3, column 2 marks (1, 2).
  marks.mark(c - 1, r - 1);
  drawMiniature(marks, chosenLayout(), false);
}

// The per-record choice draws through this one: its marks lie in the first layout and the others
// stay unmarked.
void PrintDialog::drawMiniature(const SelectionGrid& marks) { drawMiniature(marks, 0, false); }

void PrintDialog::drawMiniature(const SelectionGrid& marks, std::size_t layout, bool othersMarked) {
  const LabelTemplate& t = state_.CurrentTemplate;
  // Without a `paperOf` callback the sheet is drawn on Letter.
  DrawPrintMiniature(miniature_, t, MiniatureMarks{marks, layout, othersMarked},
                     ColorOf(palette().color(QPalette::Button)), paperOf ? paperOf(t) : kLetterInches);
  // Only the strip of the miniature is repainted; the controls beside it have not changed.
  update(0, 0, kMiniatureWidth, kClientHeight);
}

void PrintDialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  // The bitmap is kept between changes, so uncovering the window costs a copy and no new drawing.
  painter.drawImage(0, 0, platform::QImageFromBitmap(miniature_));
}

void PrintDialog::onOkClicked() {
  // A box that is not a number throws here, before accept, so the dialog stays open and `chosen_`
  // is not set.
  chosen_ = checkedChoice();
  accept();
}

PrintDialogChoice PrintDialog::checkedChoice() {
  const int layout = std::max(layoutBox.currentIndex(), 0);
  // Only the form of the number is tested; its range was already enforced by the previews while
  // the box changed.
  if (wholeSheetChoice.isChecked()) return WholeSheet{StrictNumber(copiesBox)};
  if (columnChoice.isChecked()) return Column{StrictNumber(columnBox), layout};
  if (rowChoice.isChecked()) return Row{StrictNumber(rowBox), layout};
  if (perRecord_ && perRecord_->chosen()) {
    // This may throw for a wrong box, and then no choice is returned.
    perRecord_->accept();
    return PerRecord{};
  }
  const int row = StrictNumber(labelRowBox);
  const int column = StrictNumber(labelColumnBox);
  return OneLabel{row, column, layout};
}

void PrintDialog::onCancelClicked() { reject(); }

void PrintDialog::reject() {
  // Escape and the window's close button end here too, as Cancel does, so run returns nothing for
  // all three.
  chosen_.reset();
  QDialog::reject();
}

}  // namespace vellix
