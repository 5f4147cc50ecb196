#include "printing/print_dialog.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <optional>

#include "editor/editor_state.h"
#include "editor/merge_state.h"
#include "editor/print_state.h"
#include "platform/ui/dialog_frame.h"
#include "platform/ui/error.h"
#include "platform/ui/qimage_convert.h"
#include "printing/print_boxes.h"
#include "printing/print_miniature.h"
#include "templates/number_text.h"

namespace vellix {
namespace {

// What the preview reads from a box that does not hold a whole number.
constexpr int kNotANumber = 1000;

// The mode each box belongs to: Edit1 copies, Edit2 column, Edit3 row,
// Edit4 and Edit5 the label's row and column.
constexpr std::array<int, 5> kModeOfBox = {1, 2, 3, 4, 4};

int PreviewNumber(const QLineEdit& box) {
  return ParseInteger(box.text().toStdString()).value_or(kNotANumber);
}

gdi::Color ColorOf(const QColor& c) { return gdi::Rgb(c.red(), c.green(), c.blue()); }

}  // namespace

Tprnform::Tprnform(QWidget* parent) : QDialog(parent) {
  platform::SetDialogFrame(*this, platform::DialogButtons::Close, platform::DialogPlace::ScreenCentre());
  setWindowTitle("Printer Control");
  setFixedSize(kClientWidth, kClientHeight);
  miniature_.reset(kMiniatureWidth, kClientHeight, ColorOf(palette().color(QPalette::Button)));
  placeControls();
  connectHandlers();
  merge.showMarks = [this](const SelectionGrid& marks) { drawMiniature(marks); };
  connect(&merge.RadioButton5, &QRadioButton::clicked, this, platform::GuardedSlot([this] { chooseMode(5); }));
}

void Tprnform::placeControls() {
  QFont uiFont = font();
  uiFont.setPixelSize(13);
  setFont(uiFont);
  RadioButton1.setGeometry(233, 45, 185, 17);
  RadioButton2.setGeometry(233, 99, 185, 17);
  RadioButton3.setGeometry(233, 149, 185, 17);
  RadioButton4.setGeometry(233, 201, 185, 17);
  RadioButton1.setChecked(true);
  const struct {
    QLabel& label;
    int x, y;
  } labels[] = {{Label1, 261, 67},
                {Label2, 259, 122},
                {Label3, 279, 175},
                {Label5, 226, 231},
                {Label4, 309, 231}};
  for (const auto& l : labels) {
    l.label.adjustSize();
    l.label.move(l.x, l.y);
  }
  const struct {
    QLineEdit& box;
    int x, y;
  } boxes[] = {
      {Edit1, 319, 64}, {Edit2, 319, 119}, {Edit3, 319, 170}, {Edit4, 266, 227}, {Edit5, 368, 227}};
  for (const auto& b : boxes) {
    b.box.setGeometry(b.x, b.y, 37, 21);
    b.box.setMaxLength(2);
    b.box.setText("1");
  }
  BitBtn1.setGeometry(234, 284, 75, 25);
  BitBtn1.setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  BitBtn1.setDefault(true);
  BitBtn2.setGeometry(314, 284, 75, 25);
  BitBtn2.setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
}

void Tprnform::connectHandlers() {
  using platform::GuardedSlot;
  connect(&RadioButton1, &QRadioButton::clicked, this,
          GuardedSlot([this] { RadioButton1Click(); }));
  connect(&RadioButton2, &QRadioButton::clicked, this,
          GuardedSlot([this] { RadioButton2Click(); }));
  connect(&RadioButton3, &QRadioButton::clicked, this,
          GuardedSlot([this] { RadioButton3Click(); }));
  connect(&RadioButton4, &QRadioButton::clicked, this,
          GuardedSlot([this] { RadioButton4Click(); }));
  connect(&Edit1, &QLineEdit::textChanged, this, GuardedSlot([this] { Edit1Change(); }));
  connect(&Edit2, &QLineEdit::textChanged, this, GuardedSlot([this] { Edit2Change(); }));
  connect(&Edit3, &QLineEdit::textChanged, this, GuardedSlot([this] { Edit3Change(); }));
  connect(&Edit4, &QLineEdit::textChanged, this, GuardedSlot([this] { Edit4Change(); }));
  connect(&Edit5, &QLineEdit::textChanged, this, GuardedSlot([this] { Edit5Change(); }));
  connect(&BitBtn1, &QPushButton::clicked, this, GuardedSlot([this] { BitBtn1Click(); }));
  connect(&BitBtn2, &QPushButton::clicked, this, GuardedSlot([this] { BitBtn2Click(); }));
}

void Tprnform::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);  // the dialog frame centres it before its first showing
  platform::Guarded([this] { FormActivate(); });
  pdfFile.place(BitBtn1.y() + 30);
}

void Tprnform::FormActivate() {
  RadioButton1.setChecked(true);
  // The boxes are reset quietly: checking them one by one against each
  // other's old text could warn about numbers of an earlier sheet.
  for (QLineEdit* box : boxes_) {
    const QSignalBlocker quiet(box);
    box->setText("1");
  }
  Edit1.setEnabled(true);
  for (QLineEdit* box : {&Edit2, &Edit3, &Edit4, &Edit5}) box->setEnabled(false);
  merge.activate(kClientWidth, kClientHeight);
  UpdatePrintPreview(1);
}

// A radio button: its boxes enabled and set to "1", the others disabled,
// then the preview of its mode.
void Tprnform::chooseMode(int mode) {
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    QLineEdit& box = *boxes_[i];
    const bool mine = kModeOfBox[i] == mode;
    box.setEnabled(mine);
    if (mine) box.setText("1");
  }
  merge.enableBoxes(mode == 5);
  UpdatePrintPreview(mode);
}

void Tprnform::RadioButton1Click() { chooseMode(1); }
void Tprnform::RadioButton2Click() { chooseMode(2); }
void Tprnform::RadioButton3Click() { chooseMode(3); }
void Tprnform::RadioButton4Click() { chooseMode(4); }

void Tprnform::Edit1Change() { UpdatePrintPreview(1); }
void Tprnform::Edit2Change() { UpdatePrintPreview(2); }
void Tprnform::Edit3Change() { UpdatePrintPreview(3); }
void Tprnform::Edit4Change() { UpdatePrintPreview(4); }
void Tprnform::Edit5Change() { UpdatePrintPreview(4); }

// Setting a box from the program is a change too: the reset redraws the
// miniature with "1" before the caller stops.
void Tprnform::resetBox(QLineEdit& box) { box.setText("1"); }

void Tprnform::UpdatePrintPreview(int mode) {
  switch (mode) {
    case 1:
      previewCopies();
      break;
    case 2:
      previewLine(Edit2, Editor().CurrentTemplate.Columns, kIllegalColumn, true);
      break;
    case 3:
      previewLine(Edit3, Editor().CurrentTemplate.Rows, kIllegalRow, false);
      break;
    case 4:
      previewLabel();
      break;
    case 5:
      merge.preview();
      break;
    default:
      break;
  }
}

void Tprnform::previewCopies() {
  const LabelTemplate& t = Editor().CurrentTemplate;
  SelectionGrid marks(t.Columns, t.Rows);
  marks.markAll();
  const int copies = PreviewNumber(Edit1);
  if (copies == kNotANumber) {
    resetBox(Edit1);
  } else if (copies < 1) {
    PrintWarning(kTooFewCopies);
    resetBox(Edit1);
    return;
  }
  drawMiniature(marks);
}

// Mode 2 or 3: one column or one row of the sheet, `count` of them.
void Tprnform::previewLine(QLineEdit& box, int count, const char* illegal, bool column) {
  if (box.text().isEmpty()) return;
  const int n = PreviewNumber(box);
  if (n >= kNotANumber) {
    PrintWarning("Enter a number.");
    resetBox(box);
    return;
  }
  if (n > count || n < 1) {
    PrintWarning(illegal);
    resetBox(box);
    return;
  }
  const LabelTemplate& t = Editor().CurrentTemplate;
  SelectionGrid marks(t.Columns, t.Rows);
  if (column) {
    marks.markColumn(n - 1);
  } else {
    marks.markRow(n - 1);
  }
  drawMiniature(marks);
}

void Tprnform::previewLabel() {
  if (Edit4.text().isEmpty() || Edit5.text().isEmpty()) return;
  const LabelTemplate& t = Editor().CurrentTemplate;
  const int r = PreviewNumber(Edit4);
  if (r >= kNotANumber) {
    PrintWarning("Enter a number.");
    resetBox(Edit4);
    return;
  }
  const int c = PreviewNumber(Edit5);
  if (c >= kNotANumber) {
    PrintWarning("Enter a number.");
    resetBox(Edit5);
    return;
  }
  if (r > t.Rows || r < 1) {
    PrintWarning(kIllegalRow);
    resetBox(Edit4);
    return;
  }
  if (c > t.Columns || c < 1) {
    PrintWarning(kIllegalColumn);
    resetBox(Edit5);
    return;
  }
  SelectionGrid marks(t.Columns, t.Rows);
  marks.mark(c - 1, r - 1);
  drawMiniature(marks);
}

void Tprnform::drawMiniature(const SelectionGrid& marks) {
  const LabelTemplate& t = Editor().CurrentTemplate;
  DrawPrintMiniature(miniature_, t, marks, ColorOf(palette().color(QPalette::Button)),
                     paperOf ? paperOf(t) : kLetterInches);
  update(0, 0, kMiniatureWidth, kClientHeight);
}

void Tprnform::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  painter.drawImage(0, 0, platform::QImageFromBitmap(miniature_));
}

void Tprnform::BitBtn1Click() {
  PrintState& result = PrintVariables(Editor());
  if (RadioButton1.isChecked()) {
    result.PrintValue = StrictNumber(Edit1);
    result.PrintMode = 1;
  } else if (RadioButton2.isChecked()) {
    result.PrintValue = StrictNumber(Edit2);
    result.PrintMode = 2;
  } else if (RadioButton3.isChecked()) {
    result.PrintValue = StrictNumber(Edit3);
    result.PrintMode = 3;
  } else if (merge.chosen()) {
    MergeVariables(Editor()).PrintChoice = merge.choice();
    result.PrintMode = kPrintPerRecord;
  } else {
    const int row = StrictNumber(Edit4);
    const int column = StrictNumber(Edit5);
    result.PrintMode = 4;
    result.PrintValue = row;
    result.PrintColumn = column;
  }
  accept();
}

void Tprnform::BitBtn2Click() {
  PrintState& result = PrintVariables(Editor());
  result.PrintMode = 0;
  result.PrintValue = 0;
  reject();
}

void Tprnform::reject() {
  PrintVariables(Editor()).PrintMode = 0;
  QDialog::reject();
}

}  // namespace vellix
