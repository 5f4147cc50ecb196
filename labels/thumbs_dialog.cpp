#include "labels/thumbs_dialog.h"

namespace vellix {

Tthumbs::Tthumbs(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle("thumbs");
  setFixedSize(kClientWidth, kClientHeight);
}

}  // namespace vellix
