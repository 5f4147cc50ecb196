#pragma once
#include <QDialog>

namespace vellix {

// The picture import dialog: a JPEG, GIF or BMP file picked from the
// drives, with a preview.
class Topenpic : public QDialog {
  Q_OBJECT

 public:
  explicit Topenpic(QWidget* parent = nullptr);

  static constexpr int kClientWidth = 632;
  static constexpr int kClientHeight = 366;
};

}  // namespace vellix
