#pragma once
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <string>

class QWidget;

namespace vellix {

// The print dialog's line for a PDF destination: which file the sheet goes
// to, and a button to choose another. Hidden while a printer is used.
class PdfFileRow {
 public:
  explicit PdfFileRow(QWidget& dialog);

  // Shows `path` (bytes) as the destination; an empty one hides the row.
  void showFile(const std::string& path);
  // Puts the row's top at `y`, under the dialog's buttons.
  void place(int y);
  bool shown() const { return shown_; }

  QLabel fileLabel;
  QPushButton chooseButton{"Choose..."};
  // Runs when the button is clicked: asks for a file and shows it.
  std::function<void()> onChoose;

 private:
  bool shown_ = false;
};

}  // namespace vellix
