#pragma once
#include <QDialog>

namespace vellix {

// The saved-label browser: the designs of the user folder as thumbnails,
// four at a time; a click opens one.
class Tthumbs : public QDialog {
  Q_OBJECT

 public:
  explicit Tthumbs(QWidget* parent = nullptr);

  static constexpr int kClientWidth = 496;
  static constexpr int kClientHeight = 304;
};

}  // namespace vellix
