#include "text/text_input_dialog.h"

namespace vellix {

Ttextinpt::Ttextinpt(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle("Enter Text to be Displayed:");
  setFixedSize(kClientWidth, kClientHeight);
}

}  // namespace vellix
