#pragma once
#include <QDialog>

namespace vellix {

// The rotated-text dialog: the angle and the text of rotated text.
class Trotator : public QDialog {
  Q_OBJECT

 public:
  explicit Trotator(QWidget* parent = nullptr);

  static constexpr int kClientWidth = 377;
  static constexpr int kClientHeight = 222;
};

}  // namespace vellix
