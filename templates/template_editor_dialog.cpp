#include "templates/template_editor_dialog.h"

namespace vellix {

Taddme::Taddme(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setWindowTitle("Create New Label");
  setFixedSize(kClientWidth, kClientHeight);
}

}  // namespace vellix
