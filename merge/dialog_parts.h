#pragma once
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "platform/barcode/symbology.h"
#include "platform/gdi/color.h"

namespace vellix {

// Controls the Field, Insert Barcode and Merge dialogs share.

// A button showing a colour; a click opens the colour dialog on it.
class ColorButton : public QPushButton {
  Q_OBJECT

 public:
  explicit ColorButton(QWidget* parent = nullptr);
  gdi::Color color() const { return color_; }
  void setColor(gdi::Color c);

 signals:
  void colorChanged();

 private:
  void choose();
  gdi::Color color_ = 0x000000;
};

// A form's label whose mnemonic (the letter after '&') goes to `buddy`, for
// rows whose field is a layout.
QLabel* BuddyLabel(const char* text, QWidget& buddy);

// Every symbology by its title, each item's data its index in Symbologies().
void FillSymbologyList(QComboBox& combo);
// The QR error-correction levels, zint's choice first; each item's data is
// its barcode::ErrorCorrection.
void FillErrorCorrectionList(QComboBox& combo);
barcode::Symbology SymbologyShown(const QComboBox& combo);
void ShowSymbology(QComboBox& combo, barcode::Symbology s);

}  // namespace vellix
