#include "import/barcode_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPixmap>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "canvas/float_image.h"
#include "editor/canvas_snapshot.h"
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

barcode::Encoded EncodeChoice(const BarcodeChoice& c) {
  return barcode::Encode(c.Symbology, c.Data, {c.HumanReadable, 0});
}

}  // namespace

BarcodeDialog::BarcodeDialog(EditorState& state, QWidget* parent) : QDialog(parent), state_(state) {
  setWindowTitle("Insert Barcode");
  platform::SetDialogFrame(*this, platform::DialogButtons::Close, platform::DialogPlace::ScreenCentre());
  FillSymbologyList(symbologycombo);
  modulespin.setRange(1, kMaxModulePixels);
  modulespin.setSuffix(" pixels");
  targetspin.setRange(10, kMaxTargetWidth);
  targetspin.setSuffix(" pixels");
  targetspin.setValue(300);
  moduleWidthChoice.setChecked(true);
  auto* form = new QFormLayout;
  form->addRow("S&ymbology:", &symbologycombo);
  form->addRow("&Data:", &dataedit);
  form->addRow("", &readablebox);
  auto* module = new QHBoxLayout;
  module->addWidget(&moduleWidthChoice);
  module->addWidget(&modulespin);
  module->addSpacing(12);
  module->addWidget(&targetWidthChoice);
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
  QHBoxLayout* buttons = platform::OkCancelRow(okbutton, cancelbutton, &sizeLabel, platform::OkDefault::Yes);
  auto* all = new QVBoxLayout(this);
  all->setSizeConstraint(QLayout::SetFixedSize);  // the size its controls need, no more
  all->addLayout(form);
  all->addWidget(&preview, 0, Qt::AlignHCenter);
  all->addWidget(&problemlabel);
  all->addLayout(buttons);
  connectHandlers();
}

void BarcodeDialog::connectHandlers() {
  using platform::GuardedSlot;
  connect(&symbologycombo, &QComboBox::currentIndexChanged, this, GuardedSlot([this] { SymbologyChange(); }));
  for (QAbstractButton* b :
       std::initializer_list<QAbstractButton*>{&readablebox, &moduleWidthChoice, &targetWidthChoice})
    connect(b, &QAbstractButton::toggled, this, GuardedSlot([this] { UpdatePreview(); }));
  connect(&dataedit, &QLineEdit::textChanged, this, GuardedSlot([this] { UpdatePreview(); }));
  for (QSpinBox* s : {&modulespin, &targetspin})
    connect(s, &QSpinBox::valueChanged, this, GuardedSlot([this] { UpdatePreview(); }));
  connect(&colorbutton, &ColorButton::colorChanged, this, GuardedSlot([this] { UpdatePreview(); }));
  connect(&okbutton, &QPushButton::clicked, this, GuardedSlot([this] { OKClick(); }));
  connect(&cancelbutton, &QPushButton::clicked, this, GuardedSlot([this] { CancelClick(); }));
}

void BarcodeDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::Guarded([this] { onShow(); });
}

void BarcodeDialog::onShow() {
  const BarcodeChoice& c = MergeVariables(state_).Barcode;
  {
    const QSignalBlocker quiet(&symbologycombo);
    ShowSymbology(symbologycombo, c.Symbology);
  }
  shownSymbology_ = c.Symbology;
  dataedit.setText(c.Data.empty() ? Q(barcode::InfoOf(c.Symbology).sample) : QString::fromStdString(c.Data));
  readablebox.setChecked(c.HumanReadable);
  modulespin.setValue(c.ModulePixels);
  colorbutton.setColor(c.Color);
  UpdatePreview();
  dataedit.setFocus();
  dataedit.selectAll();
}

void BarcodeDialog::SymbologyChange() {
  const barcode::Symbology now = SymbologyShown(symbologycombo);
  if (dataedit.text().isEmpty() || dataedit.text() == Q(barcode::InfoOf(shownSymbology_).sample))
    dataedit.setText(Q(barcode::InfoOf(now).sample));
  shownSymbology_ = now;
  UpdatePreview();
}

int BarcodeDialog::modulePixels() const {
  if (moduleWidthChoice.isChecked() || !encoded_.symbol) return modulespin.value();
  const float modules = encoded_.symbol->width;
  return std::clamp(static_cast<int>(static_cast<float>(targetspin.value()) / modules), 1, kMaxModulePixels);
}

void BarcodeDialog::UpdatePreview() {
  modulespin.setEnabled(moduleWidthChoice.isChecked());
  targetspin.setEnabled(targetWidthChoice.isChecked());
  BarcodeChoice c;
  c.Symbology = SymbologyShown(symbologycombo);
  c.Data = dataedit.text().toStdString();
  c.HumanReadable = readablebox.isChecked();
  encoded_ = EncodeChoice(c);
  okbutton.setEnabled(encoded_.symbol.has_value());
  if (!encoded_.symbol) {
    problemlabel.setText(QString::fromStdString(encoded_.error));
    preview.clear();
    sizeLabel.clear();
    return;
  }
  problemlabel.clear();
  const int module = modulePixels();
  const gdi::Bitmap picture = barcode::RenderBitmap(*encoded_.symbol, module, colorbutton.color());
  sizeLabel.setText(QString("%1 x %2 pixels, %3 to the module")
                        .arg(picture.width()).arg(picture.height()).arg(module));
  QPixmap shown = QPixmap::fromImage(platform::QImageFromBitmap(picture));
  if (shown.width() > kPreviewWidth - 4 || shown.height() > kPreviewHeight - 4)
    shown = shown.scaled(kPreviewWidth - 4, kPreviewHeight - 4, Qt::KeepAspectRatio, Qt::FastTransformation);
  preview.setPixmap(shown);
}

void BarcodeDialog::OKClick() {
  UpdatePreview();
  if (!encoded_.symbol) return;
  BarcodeChoice& c = MergeVariables(state_).Barcode;
  c.Symbology = SymbologyShown(symbologycombo);
  c.Data = dataedit.text().toStdString();
  c.HumanReadable = readablebox.isChecked();
  c.ModulePixels = modulePixels();
  c.Color = colorbutton.color();
  c.Accepted = true;
  accept();
}

void BarcodeDialog::CancelClick() { reject(); }

void BarcodeDialog::reject() {
  MergeVariables(state_).Barcode.Accepted = false;
  QDialog::reject();
}

gdi::Bitmap BarcodePicture(const EditorState& state) {
  const BarcodeChoice& c = MergeVariables(state).Barcode;
  const barcode::Encoded e = EncodeChoice(c);
  if (!e.symbol) return {};
  return barcode::RenderBitmap(*e.symbol, c.ModulePixels, c.Color);
}

void InsertBarcodeCommand(EditorState& state, BarcodeDialog& dialog) {
  MergeVariables(state).Barcode.Accepted = false;
  {
    DialogOverCanvas over(state);
    platform::ShowModal(dialog);
  }
  if (!MergeVariables(state).Barcode.Accepted) return;
  PrepareFloat(state, BarcodePicture(state));
}

}  // namespace vellix
