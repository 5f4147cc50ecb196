#pragma once
#include <QDialog>

namespace vellix {

// The text input dialog: one line of text for the text tools, or a file
// name for Save As.
class Ttextinpt : public QDialog {
  Q_OBJECT

 public:
  explicit Ttextinpt(QWidget* parent = nullptr);

  static constexpr int kClientWidth = 369;
  static constexpr int kClientHeight = 88;
};

}  // namespace vellix
