#pragma once
#include <QDialog>

namespace vellix {

// The border style dialog: a picture-driven choice of the decorative
// frame's lines or bevel.
class Tbordrwin : public QDialog {
  Q_OBJECT

 public:
  explicit Tbordrwin(QWidget* parent = nullptr);

  static constexpr int kClientWidth = 400;
  static constexpr int kClientHeight = 200;
};

}  // namespace vellix
