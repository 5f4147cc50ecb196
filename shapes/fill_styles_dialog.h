#pragma once
#include <QDialog>

namespace vellix {

// The fill chooser: the chart of fills and the texture thumbnails.
class TFillStyles : public QDialog {
  Q_OBJECT

 public:
  explicit TFillStyles(QWidget* parent = nullptr);

  static constexpr int kClientWidth = 255;
  static constexpr int kClientHeight = 369;
};

}  // namespace vellix
