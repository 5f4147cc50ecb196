/*
 * Lets the user set up a barcode with a live preview and turns the accepted choice into the
 * floating image. FormShow loads the controls from the stored choice, changes to them lead to
 * UpdatePreview, and that keeps its encoding in `encoded_`, which modulePixels and OKClick then
 * read. OKClick writes the controls back to the stored choice. InsertBarcodeCommand learns the
 * outcome from the choice's Accepted flag and draws the picture afresh from what was stored, not
 * from the dialog.
 */
#include "import/barcode_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPixmap>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "canvas/float_image.h"
#include "editor/editor_state.h"
#include "editor/merge_state.h"
#include "platform/barcode/symbol_bitmap.h"
#include "platform/ui/button_row.h"
#include "platform/ui/dialog_frame.h"
#include "platform/ui/error.h"
#include "platform/ui/modal.h"
#include "platform/ui/qimage_convert.h"
#include "templates/label_canvas.h"

namespace vellix {
namespace {

constexpr int kPreviewWidth = 360;
constexpr int kPreviewHeight = 200;

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Both the preview and BarcodePicture encode through here, so what is inserted follows the same
// settings as what was shown.
barcode::Encoded EncodeChoice(const BarcodeChoice& c) {
  return barcode::Encode(c.Symbology, c.Data, {c.HumanReadable, 0});
}

}  // namespace

Tbarcodeform::Tbarcodeform(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Insert Barcode");
  platform::SetDialogFrame(*this, platform::DialogButtons::Close, platform::DialogPlace::ScreenCentre());
  FillSymbologyList(symbologycombo);
  modulespin.setRange(1, kMaxModulePixels);
  modulespin.setSuffix(" pixels");
  targetspin.setRange(10, kMaxTargetWidth);
  targetspin.setSuffix(" pixels");
  targetspin.setValue(300);
  modulerb.setChecked(true);
  auto* form = new QFormLayout;
  form->addRow("S&ymbology:", &symbologycombo);
  form->addRow("&Data:", &dataedit);
  form->addRow("", &readablebox);
  auto* module = new QHBoxLayout;
  module->addWidget(&modulerb);
  module->addWidget(&modulespin);
  module->addSpacing(12);
  module->addWidget(&targetrb);
  module->addWidget(&targetspin);
  module->addStretch();
  form->addRow(BuddyLabel("Si&ze:", modulespin), module);
  form->addRow("&Colour:", &colorbutton);
  preview.setFixedSize(kPreviewWidth, kPreviewHeight);
  preview.setAlignment(Qt::AlignCenter);
  preview.setFrameShape(QFrame::StyledPanel);
  preview.setStyleSheet("QLabel { background: white; }");
  problemlabel.setWordWrap(true);
  problemlabel.setStyleSheet("QLabel { color: #c00000; }");
  QHBoxLayout* buttons = platform::OkCancelRow(okbutton, cancelbutton, &sizelabel, platform::OkDefault::Yes);
  auto* all = new QVBoxLayout(this);
  all->setSizeConstraint(QLayout::SetFixedSize);  // the size its controls need, no more
  all->addLayout(form);
  all->addWidget(&preview, 0, Qt::AlignHCenter);
  all->addWidget(&problemlabel);
  all->addLayout(buttons);
  // Connected last, so that filling the list and setting ranges and values above does not run the
  // handlers on a half-built dialog.
  connectHandlers();
}

void Tbarcodeform::connectHandlers() {
  using platform::GuardedSlot;
  connect(&symbologycombo, &QComboBox::currentIndexChanged, this, GuardedSlot([this] { SymbologyChange(); }));
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{&readablebox, &modulerb, &targetrb})
    connect(b, &QAbstractButton::toggled, this, GuardedSlot([this] { UpdatePreview(); }));
  connect(&dataedit, &QLineEdit::textChanged, this, GuardedSlot([this] { UpdatePreview(); }));
  for (QSpinBox* s : {&modulespin, &targetspin})
    connect(s, &QSpinBox::valueChanged, this, GuardedSlot([this] { UpdatePreview(); }));
  connect(&colorbutton, &ColorButton::colorChanged, this, GuardedSlot([this] { UpdatePreview(); }));
  connect(&okbutton, &QPushButton::clicked, this, GuardedSlot([this] { OKClick(); }));
  connect(&cancelbutton, &QPushButton::clicked, this, GuardedSlot([this] { CancelClick(); }));
}

void Tbarcodeform::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::Guarded([this] { FormShow(); });
}

void Tbarcodeform::FormShow() {
  const BarcodeChoice& c = MergeVariables(Editor()).Barcode;
  {
    // Without the blocker this selection would run SymbologyChange, which compares the data with
    // the sample of the symbology shown before and could replace it.
    const QSignalBlocker quiet(&symbologycombo);
    ShowSymbology(symbologycombo, c.Symbology);
  }
  shownSymbology_ = c.Symbology;
  // With no stored data the symbology's sample stands in, which SymbologyChange later recognises
  // and swaps for the next one's.
  dataedit.setText(c.Data.empty() ? Q(barcode::InfoOf(c.Symbology).sample) : QString::fromStdString(c.Data));
  readablebox.setChecked(c.HumanReadable);
  // The choice holds only a module size; the target width and which of the two size buttons is on
  // are not set here.
  modulespin.setValue(c.ModulePixels);
  colorbutton.setColor(c.Color);
  // Setting the controls above may have drawn previews from a mix of old and new values, or none
  // if nothing changed; this call draws the final state.
  UpdatePreview();
  dataedit.setFocus();
  dataedit.selectAll();
}

void Tbarcodeform::SymbologyChange() {
  const barcode::Symbology now = SymbologyShown(symbologycombo);
  // Text the user typed is kept across a change of symbology; only an empty field or the untouched
  // sample of the previous one is replaced. shownSymbology_ must therefore change after this test.
  if (dataedit.text().isEmpty() || dataedit.text() == Q(barcode::InfoOf(shownSymbology_).sample))
    dataedit.setText(Q(barcode::InfoOf(now).sample));
  shownSymbology_ = now;
  UpdatePreview();
}

int Tbarcodeform::modulePixels() const {
  // Without a symbol there is no width to divide by, so the module size entered is used.
  if (modulerb.isChecked() || !encoded_.symbol) return modulespin.value();
  const float modules = encoded_.symbol->width;
  // Rounded down so the modules stay within the target: 300 pixels for 95 modules give 3 pixels
  // each, 285 in all. A target smaller than the module count would give 0 and is raised to 1,
  // which is then wider than asked.
  return std::clamp(static_cast<int>(static_cast<float>(targetspin.value()) / modules), 1, kMaxModulePixels);
}

void Tbarcodeform::UpdatePreview() {
  modulespin.setEnabled(modulerb.isChecked());
  targetspin.setEnabled(targetrb.isChecked());
  BarcodeChoice c;
  c.Symbology = SymbologyShown(symbologycombo);
  c.Data = dataedit.text().toStdString();
  c.HumanReadable = readablebox.isChecked();
  // Must come before modulePixels below, which reads the symbol's width from `encoded_`.
  encoded_ = EncodeChoice(c);
  okbutton.setEnabled(encoded_.symbol.has_value());
  if (!encoded_.symbol) {
    problemlabel.setText(QString::fromStdString(encoded_.error));
    preview.clear();
    sizelabel.clear();
    return;
  }
  // A symbol zint warns about is shown with the warning: it breaks its standard.
  problemlabel.setText(QString::fromStdString(encoded_.warning));
  const int module = modulePixels();
  const gdi::Bitmap picture = barcode::RenderBitmap(*encoded_.symbol, module, colorbutton.color());
  sizelabel.setText(QString("%1 x %2 pixels, %3 to the module")
                        .arg(picture.width()).arg(picture.height()).arg(module));
  QPixmap shown = QPixmap::fromImage(platform::QImageFromBitmap(picture));
  // Only a picture too large for the preview is scaled; the size label still gives its real
  // pixels. The fast transformation does not smooth, so the bars keep hard edges.
  if (shown.width() > kPreviewWidth - 4 || shown.height() > kPreviewHeight - 4)
    shown = shown.scaled(kPreviewWidth - 4, kPreviewHeight - 4, Qt::KeepAspectRatio, Qt::FastTransformation);
  preview.setPixmap(shown);
}

void Tbarcodeform::OKClick() {
  // Encodes again so that the test and modulePixels below work on what the controls hold now.
  UpdatePreview();
  if (!encoded_.symbol) return;
  BarcodeChoice& c = MergeVariables(Editor()).Barcode;
  c.Symbology = SymbologyShown(symbologycombo);
  c.Data = dataedit.text().toStdString();
  c.HumanReadable = readablebox.isChecked();
  // Stores the module size already worked out, so a target width needs no place in the choice.
  c.ModulePixels = modulePixels();
  c.Color = colorbutton.color();
  c.Accepted = true;
  accept();
}

void Tbarcodeform::CancelClick() { reject(); }

void Tbarcodeform::reject() {
  // Escape and closing the window also reach QDialog's reject, so clearing the flag here covers
  // them along with the Cancel button.
  MergeVariables(Editor()).Barcode.Accepted = false;
  QDialog::reject();
}

gdi::Bitmap BarcodePicture(const EditorState& state) {
  const BarcodeChoice& c = MergeVariables(state).Barcode;
  const barcode::Encoded e = EncodeChoice(c);
  // A choice that cannot be encoded gives an empty bitmap.
  if (!e.symbol) return {};
  return barcode::RenderBitmap(*e.symbol, c.ModulePixels, c.Color);
}

void InsertBarcodeCommand(EditorState& state, Tbarcodeform& dialog) {
  // Cleared before the dialog runs, so that an acceptance from an earlier time is not taken for
  // this one.
  MergeVariables(state).Barcode.Accepted = false;
  SaveCanvas(state);
  platform::ProcessMessages();
  platform::ShowModal(dialog);
  state.CanvasWindow.clearToWhite();
  platform::ProcessMessages();
  // The saved canvas comes back after Cancel as well as OK, hence before the early return, and
  // before the new floating image is prepared.
  RestoreCanvas(state);
  if (!MergeVariables(state).Barcode.Accepted) return;
  PrepareFloat(state, BarcodePicture(state));
}

}  // namespace vellix
