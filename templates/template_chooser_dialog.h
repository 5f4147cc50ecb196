#pragma once
#include <QDialog>

namespace vellix {

// The template chooser: one catalogue template, with a sketch of its sheet.
class Tpickone : public QDialog {
  Q_OBJECT

 public:
  explicit Tpickone(QWidget* parent = nullptr);

  static constexpr int kClientWidth = 437;
  static constexpr int kClientHeight = 232;
};

}  // namespace vellix
