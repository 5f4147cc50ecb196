/*
 * Sets up a barcode with a live preview and puts the accepted symbol on the canvas as a float.
 * Showing the dialog loads the stored choice from the merge state; edits lead to UpdatePreview,
 * which encodes the controls' values into encoded_, and that decides whether OK is enabled and
 * what a target width means in pixels to the module. The module width is shown in pixels and in
 * millimetres, and the handler of one sets the other with its signals blocked. OK stores the
 * choice with an Accepted flag, and InsertBarcodeCommand renders the symbol from what was stored.
 */
#include "merge/barcode_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPixmap>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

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

// Used for the preview and for the inserted picture alike, so both encode the same options in the
// same way.
barcode::Encoded EncodeChoice(const BarcodeChoice& c) {
  return barcode::Encode(c.Symbology, c.Data, {c.HumanReadable, 0, c.Ecc, c.Gs1});
}

// The symbol at the largest whole number of pixels to the module that fits
// the preview, so that every bar keeps its width; smoothly scaled when not
// even one pixel fits.
QPixmap PreviewPicture(const barcode::Symbol& symbol, int module, gdi::Color ink, QSize room) {
  // Starts at the chosen module width and only goes down, so a small symbol is not enlarged. If a
  // symbol takes 100 pixels of width for each pixel of module, a choice of 6 in a room 356 wide
  // drops to 3.
  int fits = module;
  while (fits > 1 && (barcode::BitmapSize(symbol, fits).cx > room.width() ||
                      barcode::BitmapSize(symbol, fits).cy > room.height()))
    --fits;
  QPixmap shown = QPixmap::fromImage(platform::QImageFromBitmap(barcode::RenderBitmap(symbol, fits, ink)));
  if (shown.width() > room.width() || shown.height() > room.height())
    shown = shown.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  return shown;
}

}  // namespace

BarcodeDialog::BarcodeDialog(EditorState& state, QWidget* parent) : QDialog(parent), state_(state) {
  setWindowTitle("Insert Barcode");
  platform::SetDialogFrame(*this, platform::DialogButtons::Close, platform::DialogPlace::ScreenCentre());
  FillSymbologyList(symbologycombo);
  modulespin.setRange(1, kMaxModulePixels);
  modulespin.setSuffix(" pixels");
  modulemm.setRange(0.05, 5);
  modulemm.setDecimals(3);
  modulemm.setSingleStep(0.01);
  modulemm.setSuffix(" mm");
  modulemm.setToolTip("The width of the narrowest bar on the printed label (the X dimension)");
  FillErrorCorrectionList(ecccombo);
  targetspin.setRange(10, kMaxTargetWidth);
  targetspin.setSuffix(" pixels");
  targetspin.setValue(300);
  moduleWidthChoice.setChecked(true);
  auto* form = new QFormLayout;
  form->addRow("S&ymbology:", &symbologycombo);
  form->addRow("&Data:", &dataedit);
  form->addRow("", &readablebox);
  auto* options = new QHBoxLayout;
  options->addWidget(&ecccombo);
  options->addWidget(&gs1box);
  options->addStretch();
  form->addRow(BuddyLabel("&Error correction:", ecccombo), options);
  auto* module = new QHBoxLayout;
  module->addWidget(&moduleWidthChoice);
  module->addWidget(&modulemm);
  module->addWidget(new QLabel("="));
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
  // A fixed size, so that the dialog keeps its size whatever the symbol.
  printedlabel.setFixedSize(kPreviewWidth, printedlabel.fontMetrics().height() + 2);
  all->addWidget(&printedlabel, 0, Qt::AlignHCenter);
  all->addWidget(&problemlabel);
  all->addLayout(buttons);
  // Connected last, so the ranges and starting values set above run no handler on a half-built
  // dialog.
  connectHandlers();
}

void BarcodeDialog::connectHandlers() {
  using platform::GuardedSlot;
  connect(&symbologycombo, &QComboBox::currentIndexChanged, this, GuardedSlot([this] { SymbologyChange(); }));
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{&readablebox, &moduleWidthChoice, &targetWidthChoice, &gs1box})
    connect(b, &QAbstractButton::toggled, this, GuardedSlot([this] { UpdatePreview(); }));
  connect(&dataedit, &QLineEdit::textChanged, this, GuardedSlot([this] { UpdatePreview(); }));
  connect(&targetspin, &QSpinBox::valueChanged, this, GuardedSlot([this] { UpdatePreview(); }));
  connect(&modulespin, &QSpinBox::valueChanged, this, GuardedSlot([this] { ModulePixelsChange(); }));
  connect(&modulemm, &QDoubleSpinBox::valueChanged, this, GuardedSlot([this] { ModuleMmChange(); }));
  connect(&ecccombo, &QComboBox::currentIndexChanged, this, GuardedSlot([this] { UpdatePreview(); }));
  connect(&colorbutton, &ColorButton::colorChanged, this, GuardedSlot([this] { UpdatePreview(); }));
  connect(&okbutton, &QPushButton::clicked, this, GuardedSlot([this] { OKClick(); }));
  connect(&cancelbutton, &QPushButton::clicked, this, GuardedSlot([this] { CancelClick(); }));
}

void BarcodeDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::Guarded([this] { onShow(); });
}

void BarcodeDialog::onShow() {
  // A reference into the merge state, which stays as it is while the controls are filled: the
  // handlers these setters run write to the controls and encoded_, and the choice itself changes
  // on OK.
  const BarcodeChoice& c = MergeVariables(state_).Barcode;
  {
    // Unblocked, this would run SymbologyChange, which may replace the data text and sets the
    // standard module width over the stored one.
    const QSignalBlocker quiet(&symbologycombo);
    ShowSymbology(symbologycombo, c.Symbology);
  }
  // Has to match the list before the user changes it, since SymbologyChange compares the data with
  // the sample of this symbology.
  shownSymbology_ = c.Symbology;
  dataedit.setText(c.Data.empty() ? Q(barcode::InfoOf(c.Symbology).sample) : QString::fromStdString(c.Data));
  readablebox.setChecked(c.HumanReadable);
  // findData gives -1 for a value not in the list; the first entry is shown then.
  ecccombo.setCurrentIndex(std::max(0, ecccombo.findData(static_cast<int>(c.Ecc))));
  gs1box.setChecked(c.Gs1);
  colorbutton.setColor(c.Color);
  {
    // Blocked so that the millimetres are worked out once, by the call below.
    const QSignalBlocker quiet(&modulespin);
    modulespin.setValue(c.ModulePixels);
  }
  // The first time, the module width of the symbology's standard.
  if (c.Data.empty()) ShowStandardModule();
  else ModulePixelsChange();
  dataedit.setFocus();
  // With everything selected, typing replaces the sample or the previous data.
  dataedit.selectAll();
}

void BarcodeDialog::SymbologyChange() {
  const barcode::Symbology now = SymbologyShown(symbologycombo);
  // Only an empty field or the untouched sample of the previous symbology is replaced; data the
  // user typed is carried over to the new one.
  if (dataedit.text().isEmpty() || dataedit.text() == Q(barcode::InfoOf(shownSymbology_).sample))
    dataedit.setText(Q(barcode::InfoOf(now).sample));
  shownSymbology_ = now;
  ShowStandardModule();
}

void BarcodeDialog::ShowStandardModule() {
  modulemm.setValue(static_cast<double>(barcode::InfoOf(SymbologyShown(symbologycombo)).moduleMm));
  // setValue signals only when the value changes, so the handler is called here for the case where
  // two symbologies share a standard width. It ends in UpdatePreview, which makes encoded_ current
  // for the fitting below.
  ModuleMmChange();
  // A symbol wider than the label at its standard size gets the widest
  // whole number of pixels to the module that fits.
  const int canvas = state_.CanvasWidth;
  if (!encoded_.symbol || canvas <= 0) return;
  int pixels = modulespin.value();
  while (pixels > 1 && barcode::BitmapSize(*encoded_.symbol, pixels).cx > canvas) --pixels;
  // Left unblocked on purpose of the handler: ModulePixelsChange then brings the millimetres and
  // the preview into line with the reduced width.
  if (pixels != modulespin.value()) modulespin.setValue(pixels);
}

double BarcodeDialog::pixelsPerMm() const {
  const EditorState& state = state_;
  const double labelMm = static_cast<double>(state.CurrentTemplate.Width) * 25.4;
  // A label 4 inches wide is 101.6 mm, so a canvas of 800 pixels gives about 7.87 pixels to the
  // mm. Without a usable label or canvas width, 96 pixels to the inch stands in, which also keeps
  // callers from dividing by zero.
  return labelMm > 0 && state.CanvasWidth > 0 ? state.CanvasWidth / labelMm : 96 / 25.4;
}

void BarcodeDialog::ModuleMmChange() {
  // At 7.87 pixels to the mm, 0.33 mm comes to 2.6 and is rounded to 3 pixels. The printed size
  // shown by UpdatePreview is worked back from those whole pixels, so it reads 0.38 mm.
  const int pixels = std::clamp(static_cast<int>(std::lround(modulemm.value() * pixelsPerMm())), 1,
                                kMaxModulePixels);
  if (pixels != modulespin.value()) {
    // Without the block, ModulePixelsChange would overwrite the millimetres being typed with the
    // rounded value, 0.381 in place of 0.33.
    const QSignalBlocker quiet(&modulespin);
    modulespin.setValue(pixels);
  }
  UpdatePreview();
}

void BarcodeDialog::ModulePixelsChange() {
  {
    // Blocked so that the millimetres, rounded to the field's decimals, are not turned back into
    // pixels.
    const QSignalBlocker quiet(&modulemm);
    modulemm.setValue(modulespin.value() / pixelsPerMm());
  }
  UpdatePreview();
}

int BarcodeDialog::modulePixels() const {
  // With no symbol there is no width to divide by, so the pixel field serves in both modes.
  if (moduleWidthChoice.isChecked() || !encoded_.symbol) return modulespin.value();
  const float modules = encoded_.symbol->width;
  // Cut down, not rounded, so the modules stay within the target: 300 pixels over 95 modules gives
  // 3, or 285 pixels. A target narrower than the module count still gets 1 pixel and comes out
  // wider than asked.
  return std::clamp(static_cast<int>(static_cast<float>(targetspin.value()) / modules), 1, kMaxModulePixels);
}

void BarcodeDialog::UpdatePreview() {
  modulespin.setEnabled(moduleWidthChoice.isChecked());
  modulemm.setEnabled(moduleWidthChoice.isChecked());
  targetspin.setEnabled(targetWidthChoice.isChecked());
  BarcodeChoice c;
  c.Symbology = SymbologyShown(symbologycombo);
  c.Data = dataedit.text().toStdString();
  const barcode::SymbologyInfo& info = barcode::InfoOf(c.Symbology);
  // Options the symbology lacks are disabled but keep their ticks, so they return when the user
  // switches back.
  readablebox.setEnabled(info.humanReadable);
  ecccombo.setEnabled(info.errorCorrection);
  gs1box.setEnabled(info.gs1);
  c.HumanReadable = readablebox.isChecked();
  c.Ecc = static_cast<barcode::ErrorCorrection>(ecccombo.currentData().toInt());
  // A disabled box can still be ticked, so the symbology's own support is tested too.
  c.Gs1 = gs1box.isChecked() && info.gs1;
  // Must come before modulePixels, which reads the symbol's width from encoded_.
  encoded_ = EncodeChoice(c);
  okbutton.setEnabled(encoded_.symbol.has_value());
  if (!encoded_.symbol) {
    problemlabel.setText(QString::fromStdString(encoded_.error));
    preview.clear();
    sizeLabel.clear();
    printedlabel.clear();
    return;
  }
  // A symbol zint warns about is shown with the warning: it breaks its standard.
  problemlabel.setText(QString::fromStdString(encoded_.warning));
  const int module = modulePixels();
  const gdi::Bitmap picture = barcode::RenderBitmap(*encoded_.symbol, module, colorbutton.color());
  const double mm = module / pixelsPerMm();
  sizeLabel.setText(QString("%1 x %2 pixels, %3 to the module")
                        .arg(picture.width()).arg(picture.height()).arg(module));
  printedlabel.setText(QString("Printed: %1 mm modules, %2 x %3 mm")
                           .arg(mm, 0, 'f', 2)
                           .arg(picture.width() / pixelsPerMm(), 0, 'f', 1)
                           .arg(picture.height() / pixelsPerMm(), 0, 'f', 1));
  preview.setPixmap(PreviewPicture(*encoded_.symbol, module, colorbutton.color(),
                                   QSize(kPreviewWidth - 4, kPreviewHeight - 4)));
}

void BarcodeDialog::OKClick() {
  // Encodes once more, so the check below and modulePixels work from what the controls hold now.
  UpdatePreview();
  if (!encoded_.symbol) return;
  BarcodeChoice& c = MergeVariables(state_).Barcode;
  c.Symbology = SymbologyShown(symbologycombo);
  c.Data = dataedit.text().toStdString();
  c.HumanReadable = readablebox.isChecked();
  c.Ecc = static_cast<barcode::ErrorCorrection>(ecccombo.currentData().toInt());
  c.Gs1 = gs1box.isChecked() && gs1box.isEnabled();
  // The resolved pixel width is stored, so a target width becomes a plain module width and the
  // dialog shows it as such next time.
  c.ModulePixels = modulePixels();
  c.Color = colorbutton.color();
  c.Accepted = true;
  accept();
}

void BarcodeDialog::CancelClick() { reject(); }

void BarcodeDialog::reject() {
  // Only the flag is cleared; the last accepted settings remain for the next showing.
  MergeVariables(state_).Barcode.Accepted = false;
  QDialog::reject();
}

gdi::Bitmap BarcodePicture(const EditorState& state) {
  const BarcodeChoice& c = MergeVariables(state).Barcode;
  const barcode::Encoded e = EncodeChoice(c);
  // An empty bitmap stands for a choice that cannot be encoded.
  if (!e.symbol) return {};
  return barcode::RenderBitmap(*e.symbol, c.ModulePixels, c.Color);
}

void InsertBarcodeCommand(EditorState& state, BarcodeDialog& dialog) {
  // Cleared first so that an earlier OK cannot count for this showing.
  MergeVariables(state).Barcode.Accepted = false;
  {
    // over lasts for the modal run alone and is gone before the float is prepared.
    DialogOverCanvas over(state);
    platform::ShowModal(dialog);
  }
  if (!MergeVariables(state).Barcode.Accepted) return;
  PrepareFloat(state, BarcodePicture(state));
}

}  // namespace vellix
