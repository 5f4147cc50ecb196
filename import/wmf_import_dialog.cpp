#include "import/wmf_import_dialog.h"

namespace vellix {

Twmfimg::Twmfimg(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setWindowTitle("Import WMF Clip Art");
  setFixedSize(kClientWidth, kClientHeight);
}

}  // namespace vellix
