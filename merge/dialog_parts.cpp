/*
 * Builds controls for dialogs and passes a symbology through a combo box as its index in
 * Symbologies(). FillSymbologyList stores that index, SymbologyShown turns it back into an id, and
 * ShowSymbology finds the item by it, so the list must be filled first.
 */
#include "merge/dialog_parts.h"

#include "platform/barcode/barcode.h"

#include <QColorDialog>
#include <QPixmap>

#include "platform/ui/error.h"

namespace vellix {
namespace {

// Red sits in the lowest byte, then green, then blue: 0x0000FF becomes QColor(255, 0, 0).
QColor QColorOf(gdi::Color c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace

QLabel* BuddyLabel(const char* text, QWidget& buddy) {
  auto* label = new QLabel(text);
  label->setBuddy(&buddy);
  return label;
}

ColorButton::ColorButton(QWidget* parent) : QPushButton(parent) {
  setFixedWidth(64);
  setToolTip("Choose the colour");
  setColor(0x000000);
  connect(this, &QPushButton::clicked, this, platform::GuardedSlot([this] { choose(); }));
}

void ColorButton::setColor(gdi::Color c) {
  color_ = c & 0xFFFFFF;
  QPixmap swatch(28, 14);
  swatch.fill(QColorOf(color_));
  setIcon(swatch);
  setIconSize(swatch.size());
}

void ColorButton::choose() {
  const QColor chosen = QColorDialog::getColor(QColorOf(color_), this, "Colour");
  // A cancelled colour dialog returns an invalid colour, so the swatch stays and nothing is
  // emitted. setColor() emits no colorChanged, so setting the colour from code does not look like
  // a user's choice.
  if (!chosen.isValid()) return;
  setColor(gdi::Rgb(chosen.red(), chosen.green(), chosen.blue()));
  emit colorChanged();
}

void FillErrorCorrectionList(QComboBox& combo) {
  combo.addItem("Zint's choice", static_cast<int>(barcode::ErrorCorrection::Default));
  for (const auto& [name, level] : {std::pair{"L (7 %)", barcode::ErrorCorrection::L},
                                    std::pair{"M (15 %)", barcode::ErrorCorrection::M},
                                    std::pair{"Q (25 %)", barcode::ErrorCorrection::Q},
                                    std::pair{"H (30 %)", barcode::ErrorCorrection::H}})
    combo.addItem(name, static_cast<int>(level));
}

void FillSymbologyList(QComboBox& combo) {
  combo.clear();
  int index = 0;
  for (const barcode::SymbologyInfo& info : barcode::Symbologies())
    combo.addItem(QString::fromUtf8(info.title.data(), static_cast<qsizetype>(info.title.size())), index++);
}

barcode::Symbology SymbologyShown(const QComboBox& combo) {
  const auto all = barcode::Symbologies();
  // An empty list has no current data, which reads as 0 and gives the first symbology; an index
  // outside the table gives Code128.
  const int i = combo.currentData().toInt();
  return i >= 0 && static_cast<std::size_t>(i) < all.size() ? all[static_cast<std::size_t>(i)].id
                                                             : barcode::Symbology::Code128;
}

void ShowSymbology(QComboBox& combo, barcode::Symbology s) {
  const auto all = barcode::Symbologies();
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i].id == s) combo.setCurrentIndex(combo.findData(static_cast<int>(i)));
}

}  // namespace vellix
