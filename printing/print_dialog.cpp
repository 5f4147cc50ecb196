#include "printing/print_dialog.h"

namespace vellix {

Tprnform::Tprnform(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setWindowTitle("Printer Control");
  setFixedSize(kClientWidth, kClientHeight);
}

}  // namespace vellix
