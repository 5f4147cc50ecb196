#include "import/picture_import_dialog.h"

namespace vellix {

Topenpic::Topenpic(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMaximizeButtonHint);
  setWindowTitle("Import Picture (JPG, GIF, BMP)");
  setFixedSize(kClientWidth, kClientHeight);
}

}  // namespace vellix
