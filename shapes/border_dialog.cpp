#include "shapes/border_dialog.h"

#include <QPalette>

namespace vellix {

Tbordrwin::Tbordrwin(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setWindowTitle("Border Style");
  setFixedSize(kClientWidth, kClientHeight);
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
}

}  // namespace vellix
