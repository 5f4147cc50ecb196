#pragma once
#include <QDialog>

namespace vellix {

// The clip-art import dialog: a metafile picked by hand or from the files
// found on a drive, previewed at a chosen size.
class Twmfimg : public QDialog {
  Q_OBJECT

 public:
  explicit Twmfimg(QWidget* parent = nullptr);

  static constexpr int kClientWidth = 632;
  static constexpr int kClientHeight = 453;
};

}  // namespace vellix
