#include "text/rotator_dialog.h"

namespace vellix {

Trotator::Trotator(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle("Choose Angle And Text");
  setFixedSize(kClientWidth, kClientHeight);
}

}  // namespace vellix
