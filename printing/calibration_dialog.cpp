/*
 * Lets the user edit one printer's offsets and scales and try them on paper before keeping them.
 * RunCalibrationCommand loads the stored values into the dialog, ties the alignment button to
 * PrintAlignmentSheet, shows the dialog modally and stores the result only if there is one. The
 * dialog touches no file itself: its result travels through chosen_, which OK fills and reject()
 * clears.
 */
#include "printing/calibration_dialog.h"

#include "editor/canvas_snapshot.h"
#include "editor/editor_state.h"
#include "platform/ui/dialog_frame.h"
#include "platform/ui/error.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal.h"
#include "printing/alignment_sheet.h"
#include "templates/label_canvas.h"

namespace vellix {
namespace {

void SetUpBox(QDoubleSpinBox& box, double low, double high, double step, int decimals) {
  box.setRange(low, high);
  box.setSingleStep(step);
  box.setDecimals(decimals);
}

}  // namespace

CalibrationDialog::CalibrationDialog(QWidget* parent) : QDialog(parent) {
  platform::SetDialogFrame(*this, platform::DialogButtons::Close, platform::DialogPlace::ScreenCentre());
  setWindowTitle("Printer Calibration");
  SetUpBox(OffsetXEdit, -kMaxCalibrationOffset, kMaxCalibrationOffset, 0.1, 1);
  SetUpBox(OffsetYEdit, -kMaxCalibrationOffset, kMaxCalibrationOffset, 0.1, 1);
  SetUpBox(ScaleXEdit, kMinCalibrationScale, kMaxCalibrationScale, 0.01, 2);
  SetUpBox(ScaleYEdit, kMinCalibrationScale, kMaxCalibrationScale, 0.01, 2);
  placeControls();
  OkButton.setDefault(true);
  connect(&AlignButton, &QPushButton::clicked, this,
          platform::GuardedSlot([this](bool) { AlignButtonClick(); }));
  connect(&OkButton, &QPushButton::clicked, this,
          platform::GuardedSlot([this](bool) { OkButtonClick(); }));
  connect(&CancelButton, &QPushButton::clicked, this,
          platform::GuardedSlot([this](bool) { CancelButtonClick(); }));
}

void CalibrationDialog::placeControls() {
  setFixedSize(330, 220);
  PrinterLabel.setGeometry(12, 10, 306, 20);
  // The two arrays run in parallel, so a label and its box must have the same index.
  QLabel* labels[] = {&OffsetXLabel, &OffsetYLabel, &ScaleXLabel, &ScaleYLabel};
  QDoubleSpinBox* boxes[] = {&OffsetXEdit, &OffsetYEdit, &ScaleXEdit, &ScaleYEdit};
  for (int i = 0; i < 4; ++i) {
    // Rows are 32 pixels apart; the last box ends at 40 + 3 * 32 + 24 = 160, which leaves 20
    // pixels above the buttons.
    labels[i]->setGeometry(12, 42 + i * 32, 170, 22);
    boxes[i]->setGeometry(190, 40 + i * 32, 90, 24);
  }
  AlignButton.setGeometry(12, 180, 140, 26);
  OkButton.setGeometry(162, 180, 75, 26);
  CancelButton.setGeometry(243, 180, 75, 26);
}

void CalibrationDialog::setPrinter(const std::string& printerName, const PrinterCalibration& v) {
  PrinterLabel.setText(QString::fromStdString("Printer: " + printerName));
  // A spin box rounds to its decimals and clamps to its range. A stored value outside these limits
  // is therefore shown changed, and OK returns the changed one.
  OffsetXEdit.setValue(v.OffsetX);
  OffsetYEdit.setValue(v.OffsetY);
  ScaleXEdit.setValue(v.ScaleX);
  ScaleYEdit.setValue(v.ScaleY);
  // A dialog shown a second time must not report the choice of the first.
  chosen_.reset();
}

PrinterCalibration CalibrationDialog::values() const {
  return {static_cast<float>(OffsetXEdit.value()), static_cast<float>(OffsetYEdit.value()),
          static_cast<float>(ScaleXEdit.value()), static_cast<float>(ScaleYEdit.value())};
}

void CalibrationDialog::AlignButtonClick() {
  // Passes the values as edited, not yet accepted; the dialog stays open and chosen_ is untouched,
  // so the user can print, correct and print again.
  if (onPrintAlignment) onPrintAlignment(values());
}

void CalibrationDialog::OkButtonClick() {
  chosen_ = values();
  accept();
}

void CalibrationDialog::CancelButtonClick() { reject(); }

// Qt also routes Escape and the close box through reject(), so clearing here covers those ways out
// as well as the Cancel button.
void CalibrationDialog::reject() {
  chosen_.reset();
  QDialog::reject();
}

bool RunCalibrationCommand(EditorState& state, platform::Printer& printer,
                           const std::string& printerName, QWidget* parent) {
  if (printerName.empty()) {
    platform::MessageBox(platform::MessageKind::Warning,
                         "This printer has no name to keep a calibration under.");
    return false;
  }
  CalibrationDialog dialog(parent);
  dialog.setPrinter(printerName, ReadCalibration(state.AppDir, printerName));
  // Capturing by reference is sound because the dialog that holds the callback is a local of this
  // function and dies before the captured arguments do.
  dialog.onPrintAlignment = [&](const PrinterCalibration& values) {
    PrintAlignmentSheet(state, printer, values, printerName);
  };
  {
    // The scope ends as soon as the dialog closes, so the canvas is restored before the values are
    // written, even if writing throws.
    DialogOverCanvas over(state);
    platform::ShowModal(dialog);
  }
  if (!dialog.chosen()) return false;
  WriteCalibration(state.AppDir, printerName, *dialog.chosen());
  return true;
}

}  // namespace vellix
