#include "templates/template_chooser_dialog.h"

namespace vellix {

Tpickone::Tpickone(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle("Choose Label Type");
  setFixedSize(kClientWidth, kClientHeight);
}

}  // namespace vellix
