#pragma once
#include <QDialog>

namespace vellix {

// The print dialog: whole sheet (with copies), one column, one row or one
// label.
class Tprnform : public QDialog {
  Q_OBJECT

 public:
  explicit Tprnform(QWidget* parent = nullptr);

  static constexpr int kClientWidth = 434;
  static constexpr int kClientHeight = 342;
};

}  // namespace vellix
