/*
 * Edits one merge field held in MergeState: onShow() copies EditedField into the controls at each
 * showing, and OKClick() copies them back only after its checks pass. Three pages, one for each
 * kind of field, share the dialog, and the page shown decides which checks apply and which
 * settings are stored. While the user works, DataChange() tries the barcode data and switches OK
 * on or off, and PrintedSizeChange() lays the text out again to tell its printed size. Each way of
 * closing leaves its outcome in FieldResult.
 */
#include "merge/field_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "editor/editor_state.h"
#include "editor/merge_state.h"
#include "fields/field_layout.h"
#include "fields/record_text.h"
#include "platform/barcode/barcode.h"
#include "platform/gdi/font_list.h"
#include "platform/ui/button_row.h"
#include "platform/ui/dialog_frame.h"
#include "platform/ui/error.h"
#include "platform/ui/message_box.h"
#include "platform/ui/qt_printer.h"

namespace vellix {
namespace {

constexpr const char* kNoColumn = "Insert a column...";
// The positions in this list and the next are cast straight to FieldAlign and FieldVAlign and
// back, so their order must follow the enumerators' values.
const char* const kAlignments[] = {"Left", "Center", "Right"};
const char* const kVAlignments[] = {"Top", "Middle", "Bottom"};
// An index here is also the index in rotatecombo: item 1 stands for 90 degrees, item 3 for 270.
constexpr int kRotations[] = {0, 90, 180, 270};

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The caption is drawn in the style it switches on: `style` is the QFont setter, such as
// QFont::setBold, called on a copy of the button's font.
void SetStyleButton(QToolButton& b, const char* caption, void (QFont::*style)(bool)) {
  b.setText(caption);
  b.setCheckable(true);
  QFont f = b.font();
  (f.*style)(true);
  b.setFont(f);
  b.setFixedSize(25, 25);
}

}  // namespace

FieldDialog::FieldDialog(EditorState& state, QWidget* parent) : QDialog(parent), state_(state) {
  setWindowTitle("Field");
  platform::SetDialogFrame(*this, platform::DialogButtons::Close, platform::DialogPlace::ScreenCentre());
  auto* kinds = new QHBoxLayout;
  kinds->addWidget(new QLabel("Kind:"));
  kinds->addWidget(&textChoice);
  kinds->addWidget(&barcodeChoice);
  kinds->addWidget(&pictureChoice);
  kinds->addStretch();
  // The pages go in by FieldKind's value, because onShow() and KindClick() use the kind as the
  // page index: text, barcode, picture. The controls on them are members declared after `pages`,
  // so they are destroyed first and detach themselves; declared before it, they would still be
  // children of pages that `pages` deletes.
  pages.addWidget(makeTextPage());
  pages.addWidget(makeBarcodePage());
  pages.addWidget(makePicturePage());
  QHBoxLayout* buttons = platform::OkCancelRow(okbutton, cancelbutton, &deletebutton, platform::OkDefault::Yes);
  auto* all = new QVBoxLayout(this);
  all->setSizeConstraint(QLayout::SetFixedSize);  // the size its controls need, no more
  all->addLayout(kinds);
  all->addWidget(&pages);
  all->addLayout(buttons);
  connectHandlers();
}

QWidget* FieldDialog::makeTextPage() {
  auto* page = new QWidget;
  auto* form = new QFormLayout(page);
  form->setContentsMargins(0, 0, 0, 0);
  textedit.setTabChangesFocus(true);
  textedit.setFixedHeight(textedit.fontMetrics().lineSpacing() * 5);
  textedit.setToolTip("One line or more; ${Column} stands for that column of each record.");
  form->addRow("Te&xt:", &textedit);
  form->addRow("", &textcolumns);
  for (const std::string& family : gdi::FontFamilies()) fontcombo.addItem(Q(family));
  form->addRow("&Font:", &fontcombo);
  // Offers the even sizes from 8 to 66; the list is editable, so other sizes can be typed and the
  // text has to be parsed as a number wherever it is read.
  for (int size = 8; size <= 66; size += 2) sizeList.addItem(QString::number(size));
  sizeList.setEditable(true);
  auto* style = new QHBoxLayout;
  style->addWidget(&sizeList);
  SetStyleButton(boldbutton, "B", &QFont::setBold);
  SetStyleButton(italicbutton, "I", &QFont::setItalic);
  SetStyleButton(underlinebutton, "U", &QFont::setUnderline);
  for (QToolButton* b : {&boldbutton, &italicbutton, &underlinebutton}) style->addWidget(b);
  style->addStretch();
  form->addRow(BuddyLabel("&Size:", sizeList), style);
  form->addRow("&Colour:", &textcolor);
  for (const char* a : kAlignments) aligncombo.addItem(a);
  for (const char* a : kVAlignments) valigncombo.addItem(a);
  auto* align = new QHBoxLayout;
  align->addWidget(&aligncombo);
  align->addWidget(&valigncombo);
  align->addStretch();
  form->addRow(BuddyLabel("&Align:", aligncombo), align);
  spacingspin.setRange(0.5, 5);
  spacingspin.setSingleStep(0.1);
  spacingspin.setDecimals(2);
  spacingspin.setSuffix(" x");
  for (const int degrees : kRotations) rotatecombo.addItem(QString::number(degrees) + QChar(0xB0));
  rotatecombo.setToolTip("Counter-clockwise: 90 reads from bottom to top");
  auto* lines = new QHBoxLayout;
  lines->addWidget(&spacingspin);
  lines->addWidget(new QLabel("Turn:"));
  lines->addWidget(&rotatecombo);
  lines->addStretch();
  form->addRow(BuddyLabel("Line s&pacing:", spacingspin), lines);
  form->addRow("", &shrinkbox);
  form->addRow("", &wrapbox);
  form->addRow("", &dropbox);
  // A fixed size, so that the dialog keeps its size whatever the text.
  printedlabel.setWordWrap(true);
  printedlabel.setFixedSize(320, printedlabel.fontMetrics().lineSpacing() * 2 + 2);
  printedlabel.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  form->addRow("Prints at:", &printedlabel);
  return page;
}

QWidget* FieldDialog::makePicturePage() {
  auto* page = new QWidget;
  auto* form = new QFormLayout(page);
  form->setContentsMargins(0, 0, 0, 0);
  fileedit.setToolTip("The picture file: ${Column} stands for that column of each record; a path relative "
                      "to the data list's folder, or absolute.");
  form->addRow("&File:", &fileedit);
  form->addRow("", &filecolumns);
  // The item order is the numeric order of PictureFit, since the index is cast to it.
  for (const char* fit : {"Contain (whole inside the box)", "Cover (the box filled, cut at two sides)",
                          "Stretch (to the box)"})
    fitcombo.addItem(fit);
  form->addRow("F&it:", &fitcombo);
  return page;
}

QWidget* FieldDialog::makeBarcodePage() {
  auto* page = new QWidget;
  auto* form = new QFormLayout(page);
  form->setContentsMargins(0, 0, 0, 0);
  FillSymbologyList(symbologycombo);
  form->addRow("S&ymbology:", &symbologycombo);
  dataedit.setToolTip("${Column} stands for that column of each record.");
  form->addRow("&Data:", &dataedit);
  form->addRow("", &datacolumns);
  form->addRow("", &readablebox);
  // Qt shows the special text at the minimum, so 0 reads "Fill the box", and ModuleChange() treats
  // 0 the same way.
  modulespin.setRange(0, 5);
  modulespin.setDecimals(3);
  modulespin.setSingleStep(0.01);
  modulespin.setSuffix(" mm");
  modulespin.setSpecialValueText("Fill the box");
  modulespin.setToolTip("The width of the narrowest bar on the printed label (the X dimension)");
  auto* module = new QHBoxLayout;
  module->addWidget(&modulespin);
  module->addWidget(&modulepixels);
  module->addStretch();
  form->addRow(BuddyLabel("&Module width:", modulespin), module);
  FillErrorCorrectionList(ecccombo);
  auto* options = new QHBoxLayout;
  options->addWidget(&ecccombo);
  options->addWidget(&gs1box);
  options->addStretch();
  form->addRow(BuddyLabel("&Error correction:", ecccombo), options);
  form->addRow("&Colour:", &barcodecolor);
  problemlabel.setWordWrap(true);
  problemlabel.setStyleSheet("QLabel { color: #c00000; }");
  form->addRow("", &problemlabel);
  return page;
}

void FieldDialog::connectHandlers() {
  using platform::GuardedSlot;
  // `clicked` and, for the column lists, `activated` come only from the user, so onShow() can tick
  // a kind and ColumnChosen() can reset its list without calling these handlers. The value and
  // text signals below also fire when code changes a control.
  connect(&textChoice, &QRadioButton::clicked, this, GuardedSlot([this] { KindClick(); }));
  connect(&barcodeChoice, &QRadioButton::clicked, this, GuardedSlot([this] { KindClick(); }));
  connect(&pictureChoice, &QRadioButton::clicked, this, GuardedSlot([this] { KindClick(); }));
  connect(&filecolumns, &QComboBox::activated, this, GuardedSlot([this] { ColumnChosen(filecolumns); }));
  connect(&textcolumns, &QComboBox::activated, this, GuardedSlot([this] { ColumnChosen(textcolumns); }));
  connect(&datacolumns, &QComboBox::activated, this, GuardedSlot([this] { ColumnChosen(datacolumns); }));
  connect(&dataedit, &QLineEdit::textChanged, this, GuardedSlot([this] { DataChange(); }));
  connect(&symbologycombo, &QComboBox::currentIndexChanged, this, GuardedSlot([this] { SymbologyChange(); }));
  connect(&modulespin, &QDoubleSpinBox::valueChanged, this, GuardedSlot([this] { ModuleChange(); }));
  connect(&gs1box, &QCheckBox::toggled, this, GuardedSlot([this] { DataChange(); }));
  connect(&ecccombo, &QComboBox::currentIndexChanged, this, GuardedSlot([this] { DataChange(); }));
  const auto printed = GuardedSlot([this] { PrintedSizeChange(); });
  connect(&textedit, &QPlainTextEdit::textChanged, this, printed);
  connect(&sizeList, &QComboBox::currentTextChanged, this, printed);
  for (QComboBox* c : {&fontcombo, &rotatecombo, &valigncombo})
    connect(c, &QComboBox::currentIndexChanged, this, printed);
  connect(&spacingspin, &QDoubleSpinBox::valueChanged, this, printed);
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{&boldbutton, &italicbutton, &underlinebutton,
                                                                   &shrinkbox, &wrapbox, &dropbox})
    connect(b, &QAbstractButton::toggled, this, printed);
  connect(&okbutton, &QPushButton::clicked, this, GuardedSlot([this] { OKClick(); }));
  connect(&deletebutton, &QPushButton::clicked, this, GuardedSlot([this] { DeleteClick(); }));
  connect(&cancelbutton, &QPushButton::clicked, this, GuardedSlot([this] { CancelClick(); }));
}

void FieldDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::Guarded([this] { onShow(); });
}

// Item 0 is the prompt, so a count above 1 means there is a column to pick. Columns without a name
// are left out: "Name", "" and "City" give three items, the prompt and two columns.
void FieldDialog::fillColumns(QComboBox& list) {
  list.clear();
  list.addItem(kNoColumn);
  const MergeState& merge = MergeVariables(state_);
  if (merge.Data)
    for (const std::string& column : merge.Data->columns)
      if (!column.empty()) list.addItem(Q(column));
  list.setEnabled(list.count() > 1);
  list.setToolTip(list.count() > 1 ? "" : "Choose a data list with Label Mgmt > Merge... to pick its columns.");
}

// Setting the controls fires their change handlers while some still show the previous field. Those
// handlers write nothing to EditedField, and the explicit calls to PrintedSizeChange(),
// ShowSymbologyControls() and DataChange() bring the results up to date, also where a control
// already had its value and sent no signal.
void FieldDialog::onShow() {
  const MergeState& merge = MergeVariables(state_);
  const MergeField& f = merge.EditedField;
  const bool text = f.kind == FieldKind::Text;
  const bool picture = f.kind == FieldKind::Picture;
  setWindowTitle(merge.EditingExisting ? "Edit Field" : "New Field");
  textChoice.setChecked(text);
  barcodeChoice.setChecked(f.kind == FieldKind::Barcode);
  pictureChoice.setChecked(picture);
  pages.setCurrentIndex(static_cast<int>(f.kind));
  fillColumns(textcolumns);
  fillColumns(datacolumns);
  fillColumns(filecolumns);
  fileedit.setText(picture ? Q(f.text) : QString());
  fitcombo.setCurrentIndex(static_cast<int>(f.fit));
  textedit.setPlainText(text ? Q(f.text) : QString());
  // The match ignores case. A font that is not in the list is added to it, so that pressing OK
  // keeps the field's font instead of replacing it with another.
  int face = fontcombo.findText(Q(f.font), Qt::MatchFixedString);
  if (face < 0) {
    fontcombo.addItem(Q(f.font));
    face = fontcombo.count() - 1;
  }
  fontcombo.setCurrentIndex(face);
  sizeList.setCurrentText(QString::number(static_cast<double>(f.size)));
  boldbutton.setChecked(f.bold);
  italicbutton.setChecked(f.italic);
  underlinebutton.setChecked(f.underline);
  textcolor.setColor(f.color);
  barcodecolor.setColor(f.color);
  aligncombo.setCurrentIndex(static_cast<int>(f.align));
  shrinkbox.setChecked(f.shrink);
  valigncombo.setCurrentIndex(static_cast<int>(f.valign));
  spacingspin.setValue(static_cast<double>(f.spacing));
  // A rotation outside the four on offer shows as 0 degrees; 180 is found at index 2.
  const auto turn = std::find(std::begin(kRotations), std::end(kRotations), f.rotation);
  rotatecombo.setCurrentIndex(turn == std::end(kRotations) ? 0 : static_cast<int>(turn - std::begin(kRotations)));
  wrapbox.setChecked(f.wrap);
  dropbox.setChecked(f.dropEmpty);
  PrintedSizeChange();
  {
    // Without the blocker, SymbologyChange() would run against the previous field's symbology and
    // module width. What it would do is done below with this field's own values.
    const QSignalBlocker quiet(&symbologycombo);
    ShowSymbology(symbologycombo, f.symbology);
  }
  dataedit.setText(f.kind == FieldKind::Barcode ? Q(f.text) : QString());
  readablebox.setChecked(f.humanReadable);
  // A new field starts at its symbology's standard module width.
  const bool fresh = !merge.EditingExisting && f.text.empty();
  // A new field that already has text keeps its own module width, as an existing field does.
  modulespin.setValue(fresh ? static_cast<double>(barcode::InfoOf(f.symbology).moduleMm)
                            : static_cast<double>(f.moduleMm));
  ecccombo.setCurrentIndex(std::max(0, ecccombo.findData(static_cast<int>(f.ecc))));
  gs1box.setChecked(f.gs1);
  // SymbologyChange() compares the module width with this symbology's standard, so it has to match
  // the field before the user picks another.
  shownSymbology_ = f.symbology;
  ShowSymbologyControls();
  deletebutton.setVisible(merge.EditingExisting);
  DataChange();
  (text ? static_cast<QWidget&>(textedit) : picture ? fileedit : dataedit).setFocus();
}

FieldKind FieldDialog::kindShown() const {
  if (pictureChoice.isChecked()) return FieldKind::Picture;
  return barcodeChoice.isChecked() ? FieldKind::Barcode : FieldKind::Text;
}

void FieldDialog::KindClick() {
  pages.setCurrentIndex(static_cast<int>(kindShown()));
  // OK may be disabled because of refused barcode data; checking again enables it when the user
  // moves to another kind, and disables it again on the way back.
  DataChange();
}

void FieldDialog::ColumnChosen(QComboBox& list) {
  // Index 0 is the prompt and -1 means no selection, so neither inserts anything. The column's
  // name has to be read before the list goes back to its prompt.
  if (list.currentIndex() <= 0) return;
  const QString column = "${" + list.currentText() + "}";
  list.setCurrentIndex(0);
  if (&list == &textcolumns) {
    // Here and in the two line edits, the inserted text replaces a selection if there is one.
    textedit.insertPlainText(column);
    textedit.setFocus();
  } else if (&list == &filecolumns) {
    fileedit.insert(column);
    fileedit.setFocus();
  } else {
    dataedit.insert(column);
    dataedit.setFocus();
  }
}

void FieldDialog::DataChange() {
  // Each check starts from no problem and OK enabled, so every early return below leaves the
  // dialog acceptable.
  problemlabel.clear();
  okbutton.setEnabled(true);
  if (!barcodeChoice.isChecked()) return;
  const std::string data = dataedit.text().toStdString();
  // Empty data is left for OKClick() to refuse. Data with columns changes from record to record,
  // so it cannot be tried here: "${SKU}" passes unchecked, while "12345" is encoded at once.
  if (data.empty() || !ColumnsUsed(data).empty()) return;
  const barcode::Encoded e = barcode::Encode(
      SymbologyShown(symbologycombo), data,
      {true, 0, static_cast<barcode::ErrorCorrection>(ecccombo.currentData().toInt()), gs1box.isChecked()});
  // The message shows whether or not there is a symbol, but only a missing symbol disables OK; a
  // symbol that comes with a remark can still be accepted.
  problemlabel.setText(Q(e.problem()));
  if (!e.symbol) okbutton.setEnabled(false);
}

// All checks come before the first write to EditedField, so a refusal leaves the field as it was
// and the dialog open.
void FieldDialog::OKClick() {
  MergeState& merge = MergeVariables(state_);
  MergeField& f = merge.EditedField;
  const FieldKind kind = kindShown();
  const bool text = kind == FieldKind::Text;
  const std::string content =
      (text ? textedit.toPlainText() : kind == FieldKind::Picture ? fileedit.text() : dataedit.text()).toStdString();
  if (content.empty()) {
    // Indexed by FieldKind, so the order is text, barcode, picture.
    static const char* const kWanted[] = {"Enter the text the field shows.", "Enter the data the barcode holds.",
                                          "Enter the picture file the field shows, such as ${Photo}."};
    platform::MessageBox(platform::MessageKind::Warning, kWanted[static_cast<int>(kind)]);
    // Back to the box that wants the text, not the OK button that another
    // Enter would press again.
    (text ? static_cast<QWidget&>(textedit) : kind == FieldKind::Picture ? fileedit : dataedit).setFocus();
    return;
  }
  bool isNumber = false;
  // QString::toFloat reads the C locale: "12.5" is a number, "12,5" is not. The size matters only
  // for a text field, so a bad entry does not hold up the other kinds.
  const float size = sizeList.currentText().toFloat(&isNumber);
  if (text && (!isNumber || size <= 0 || size > 999)) {
    platform::MessageBox(platform::MessageKind::Warning, "Enter a size in points from 1 to 999.");
    sizeList.setFocus();
    return;
  }
  f.kind = kind;
  f.text = content;
  // Only the settings of the chosen kind are stored; those that belong to the other kinds keep the
  // values EditedField had.
  if (kind == FieldKind::Picture) {
    f.fit = static_cast<PictureFit>(std::max(0, fitcombo.currentIndex()));
  } else if (text) {
    f.font = fontcombo.currentText().toStdString();
    f.size = size;
    f.bold = boldbutton.isChecked();
    f.italic = italicbutton.isChecked();
    f.underline = underlinebutton.isChecked();
    f.color = textcolor.color();
    // textFieldShown() turns the list positions into the field's enumerators and degrees. It does
    // not read the colour button, so the colour is taken separately above.
    const MergeField shown = textFieldShown();
    f.align = shown.align;
    f.shrink = shown.shrink;
    f.valign = shown.valign;
    f.spacing = shown.spacing;
    f.rotation = shown.rotation;
    f.wrap = shown.wrap;
    f.dropEmpty = shown.dropEmpty;
  } else {
    f.symbology = SymbologyShown(symbologycombo);
    f.humanReadable = readablebox.isChecked();
    f.color = barcodecolor.color();
    f.moduleMm = static_cast<float>(modulespin.value());
    f.ecc = static_cast<barcode::ErrorCorrection>(ecccombo.currentData().toInt());
    // The box keeps its tick when a symbology without GS1 disables it, so the tick counts only
    // while the box is enabled.
    f.gs1 = gs1box.isChecked() && gs1box.isEnabled();
  }
  merge.FieldResult = FieldDialogResult::Accepted;
  accept();
}

// A width the user typed is kept; one within 0.0001 mm of the old standard counts as untouched.
// The tolerance is needed because a stored float is compared with the spin box's double.
void FieldDialog::SymbologyChange() {
  const barcode::Symbology now = SymbologyShown(symbologycombo);
  // A module width left at the last symbology's standard follows the new one.
  if (std::abs(modulespin.value() - barcode::InfoOf(shownSymbology_).moduleMm) < 1e-4)
    modulespin.setValue(static_cast<double>(barcode::InfoOf(now).moduleMm));
  // Set only after the comparison above, which needs the previous symbology.
  shownSymbology_ = now;
  ShowSymbologyControls();
  DataChange();
}

// Reads the symbology from the combo box, so that must be set before the call.
void FieldDialog::ShowSymbologyControls() {
  const barcode::SymbologyInfo& info = barcode::InfoOf(SymbologyShown(symbologycombo));
  readablebox.setEnabled(info.humanReadable);
  readablebox.setToolTip(info.humanReadable ? "" : "This symbology prints no text.");
  ecccombo.setEnabled(info.errorCorrection);
  gs1box.setEnabled(info.gs1);
  ModuleChange();
}

void FieldDialog::ModuleChange() {
  const EditorState& state = state_;
  const double mm = modulespin.value();
  if (mm <= 0) {
    modulepixels.setText("the symbol fills the box");
    return;
  }
  // PointPixels() gives canvas pixels to a point; 72 points or 25.4 mm make an inch. At 2 pixels
  // to a point that is 2 * 72 / 25.4 = 5.67 pixels to a millimetre, so 0.33 mm shows as 1.87
  // design pixels.
  const double pixelsPerMm = PointPixels(state.CanvasHeight, state.CurrentTemplate.Height) * 72 / 25.4;
  modulepixels.setText(QString("= %1 design pixels").arg(mm * pixelsPerMm, 0, 'f', 2));
}

MergeField FieldDialog::textFieldShown() const {
  // Starts from a copy of EditedField, so what the text page does not show, such as the box,
  // carries over and the edited field itself is not touched.
  MergeField f = MergeVariables(state_).EditedField;
  f.kind = FieldKind::Text;
  f.text = textedit.toPlainText().toStdString();
  f.font = fontcombo.currentText().toStdString();
  bool isNumber = false;
  const float size = sizeList.currentText().toFloat(&isNumber);
  // A size that is half typed, empty or out of range leaves the edited field's size in place, so
  // the printed size can still be worked out.
  if (isNumber && size > 0 && size <= 999) f.size = size;
  f.bold = boldbutton.isChecked();
  f.italic = italicbutton.isChecked();
  f.underline = underlinebutton.isChecked();
  f.align = static_cast<FieldAlign>(std::max(0, aligncombo.currentIndex()));
  f.valign = static_cast<FieldVAlign>(std::max(0, valigncombo.currentIndex()));
  f.spacing = static_cast<float>(spacingspin.value());
  // With nothing selected the index is -1, which the clamp turns into 0 degrees.
  f.rotation = kRotations[std::clamp(rotatecombo.currentIndex(), 0, 3)];
  f.shrink = shrinkbox.isChecked();
  f.wrap = wrapbox.isChecked();
  f.dropEmpty = dropbox.isChecked();
  return f;
}

void FieldDialog::PrintedSizeChange() {
  const EditorState& state = state_;
  const MergeField f = textFieldShown();
  // Without a box or any text there is nothing to lay out, so the label is left blank.
  if (f.box.width() <= 0 || f.box.height() <= 0 || f.text.empty()) {
    printedlabel.clear();
    return;
  }
  const MergeState& merge = MergeVariables(state);
  const float pointPixels = PointPixels(state.CanvasHeight, state.CurrentTemplate.Height);
  FieldLayout layout(pointPixels);
  const FieldDrawing d = layout.layOut(f, FillField(f, merge.Data ? &*merge.Data : nullptr, ShownRecord(state)));
  // The size comes from the first text laid out, not from the size box, so shrinking shows: 24 pt
  // asked for but laid out at 36 pixels, with 2 pixels to a point, reads 18.0 pt. If the layout
  // has no text, the size asked for is shown.
  const double points = d.texts.empty() ? f.size : d.texts.front().font.pixelSize / pointPixels;
  platform::PrintFont font{f.font, points, f.bold, f.italic, f.underline, 0, 0};
  QFont q = platform::QFontFor(font, 72);
  // The font is made for 72 dots to the inch, so its cap height counts as points: 12 becomes 12 *
  // 25.4 / 72 = 4.2 mm.
  const double capMm = QFontMetricsF(q).capHeight() * 25.4 / 72;
  std::string text = QString("%1 pt, %2 mm cap height").arg(points, 0, 'f', 1).arg(capMm, 0, 'f', 1).toStdString();
  if (!d.warning.empty()) text += "; " + d.warning;
  printedlabel.setText(Q(text));
}

void FieldDialog::DeleteClick() {
  // Only records the decision; EditedField is left unchanged.
  MergeVariables(state_).FieldResult = FieldDialogResult::Deleted;
  accept();
}

void FieldDialog::CancelClick() { reject(); }

// Qt also calls this for Escape and the window's close button, so those count as cancelling just
// as the Cancel button does.
void FieldDialog::reject() {
  MergeVariables(state_).FieldResult = FieldDialogResult::Cancelled;
  QDialog::reject();
}

}  // namespace vellix
