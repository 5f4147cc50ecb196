#include "shapes/fill_styles_dialog.h"

namespace vellix {

TFillStyles::TFillStyles(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setWindowTitle("FillStyles");
  setFixedSize(kClientWidth, kClientHeight);
}

}  // namespace vellix
