#pragma once
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <optional>
#include <string>

#include "printing/printer_calibration.h"

class QWidget;

namespace platform {
class Printer;
}

namespace vellix {

struct EditorState;

// "Printer Calibration": the offsets (millimetres, -10 to 10 in steps of
// 0.1) and scales (per cent, 95 to 105 in steps of 0.01) of the printer
// currently chosen, with "Print Alignment Sheet", OK and Cancel. OK leaves
// the values in chosen(); Cancel and the close box leave nothing there.
class CalibrationDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CalibrationDialog(QWidget* parent = nullptr);

  // Shows the printer's name and its values; clears chosen().
  void setPrinter(const std::string& printerName, const PrinterCalibration& values);
  // The values the boxes hold now.
  PrinterCalibration values() const;
  const std::optional<PrinterCalibration>& chosen() const { return chosen_; }

  // What "Print Alignment Sheet" does with the values shown.
  std::function<void(const PrinterCalibration&)> onPrintAlignment;

  // --- handlers ---
  void AlignButtonClick();
  void OkButtonClick();
  void CancelButtonClick();

  // --- controls ---
  QLabel PrinterLabel{this};
  QLabel OffsetXLabel{"Horizontal offset (mm):", this};
  QDoubleSpinBox OffsetXEdit{this};
  QLabel OffsetYLabel{"Vertical offset (mm):", this};
  QDoubleSpinBox OffsetYEdit{this};
  QLabel ScaleXLabel{"Horizontal scale (%):", this};
  QDoubleSpinBox ScaleXEdit{this};
  QLabel ScaleYLabel{"Vertical scale (%):", this};
  QDoubleSpinBox ScaleYEdit{this};
  QPushButton AlignButton{"Print Alignment Sheet", this};
  QPushButton OkButton{"OK", this};
  QPushButton CancelButton{"Cancel", this};

 protected:
  void reject() override;

 private:
  void placeControls();

  std::optional<PrinterCalibration> chosen_;
};

// Label Mgmt, "Printer &Calibration...": the snapshot saved; let pending messages
// run; the dialog for the printer's stored values ("Print Alignment Sheet"
// prints the current template's alignment sheet with the values shown);
// repaint the canvas panel; the snapshot restored; on OK the values are stored for
// the printer in calibration.ini. A printer without a name (a stand-in)
// cannot be calibrated and gets a warning. Returns whether values were
// stored; a file that cannot be written throws platform::Error.
bool RunCalibrationCommand(EditorState& state, platform::Printer& printer,
                           const std::string& printerName, QWidget* parent);

}  // namespace vellix
