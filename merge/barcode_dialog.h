#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <optional>

#include "editor/merge_state.h"
#include "merge/dialog_parts.h"
#include "platform/barcode/barcode.h"
#include "platform/gdi/bitmap.h"

namespace vellix {

struct EditorState;

// Image > "Insert &Barcode...": the symbology, the data, the human-readable
// text on or off (where the symbology has it), a QR code's error correction
// and GS1 mode, the size (a module width in millimetres on the label, from
// the symbology's standard, and the whole canvas pixels it comes to; or a
// target width), the colour, and a live preview. Data the symbology refuses shows
// its reason and disables OK. It offers MergeState's Barcode, the last
// choice; run() returns the one taken with OK.
class BarcodeDialog : public QDialog {
  Q_OBJECT
  // The editor state the dialog shows and changes.
  EditorState& state_;


 public:
  explicit BarcodeDialog(EditorState& state, QWidget* parent = nullptr);

  // Shows the dialog modally: the choice taken with OK, or nothing.
  std::optional<BarcodeChoice> run();

  static constexpr int kMaxModulePixels = 20;
  static constexpr int kMaxTargetWidth = 2000;

  // --- handlers ---
  // Every showing: the last choice, checked and previewed again.
  void onShow();
  // Another symbology: data that was its predecessor's sample becomes the
  // new one's sample; then the preview.
  void SymbologyChange();
  // Any change: encode, preview, show the size or the reason.
  void UpdatePreview();
  // The module width in millimetres changed: the canvas pixels it comes to.
  void ModuleMmChange();
  // The canvas pixels changed: the millimetres they print at.
  void ModulePixelsChange();
  void OKClick();
  void CancelClick();

  // The canvas pixels to the module the size controls ask for.
  int modulePixels() const;

  // --- controls ---
  QComboBox symbologycombo;
  QLineEdit dataedit;
  QCheckBox readablebox{"Show the &text under the symbol"};
  QRadioButton moduleWidthChoice{"&Module width:"};
  QDoubleSpinBox modulemm;  // on the printed label; the canvas pixels below follow it
  QSpinBox modulespin;
  QRadioButton targetWidthChoice{"Target &width:"};
  QSpinBox targetspin;
  QComboBox ecccombo;
  QCheckBox gs1box{"&GS1 data ([01]...)"};
  ColorButton colorbutton;
  QLabel sizeLabel;
  QLabel printedlabel;  // the module width and the symbol's size on the printed label
  QLabel preview;
  QLabel problemlabel;
  QPushButton okbutton{"OK"};
  QPushButton cancelbutton{"Cancel"};

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  void connectHandlers();
  barcode::Encoded encoded_;
  barcode::Symbology shownSymbology_ = barcode::Symbology::Code128;
  // The symbology's standard module width, in whole canvas pixels that let
  // the symbol fit the canvas.
  void ShowStandardModule();
  // Canvas pixels to a millimetre of the printed label.
  double pixelsPerMm() const;
  std::optional<BarcodeChoice> chosen_;
};

// Image > "Insert &Barcode...": the snapshot saved; the dialog, modally;
// repaint the canvas panel; the snapshot restored. OK keeps the choice in
// MergeState's Barcode and makes the symbol the floating image, as Paste
// does, so the user places it and drops it on the canvas.
void InsertBarcodeCommand(EditorState& state, BarcodeDialog& dialog);

// The symbol of a choice drawn for the canvas: white quiet zones around it.
gdi::Bitmap BarcodePicture(const BarcodeChoice& choice);

}  // namespace vellix
