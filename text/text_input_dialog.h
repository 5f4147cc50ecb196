#pragma once
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <cstddef>

namespace vellix {

// The text input dialog: one line of text for the text tools (DialogMode 0),
// or a file name for Save As (any other DialogMode). The caller sets
// DialogMode, shows it modally and reads TextBuffer or EnteredFileName
// afterwards.
class Ttextinpt : public QDialog {
  Q_OBJECT

 public:
  explicit Ttextinpt(QWidget* parent = nullptr);

  static constexpr int kClientWidth = 369;
  static constexpr int kClientHeight = 88;
  // TextBuffer holds at most this many single-byte characters.
  static constexpr std::size_t kMaxTextLength = 255;

  // --- handlers ---
  // Text mode: caption "Enter Text to be Displayed:", Edit1 shows TextBuffer
  // all selected, focus on Edit1. File-name mode: caption "Enter File
  // Name:", Edit1 empty.
  void FormShow();
  // Enter (key code 13) acts as OK.
  void Edit1KeyUp(int key);
  // Text mode: TextBuffer := Edit1's text (cut at 255 characters). File-name
  // mode: EnteredFileName := Edit1's text, Edit1 emptied. Closes.
  void BitBtn1Click();
  // Text mode: TextBuffer emptied; file-name mode: EnteredFileName emptied;
  // Edit1 emptied either way. Closes.
  void BitBtn2Click();

  // --- controls ---
  QLineEdit Edit1{this};
  QPushButton BitBtn1{"OK", this};
  QPushButton BitBtn2{"Cancel", this};

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Escape and the close box: as Cancel.
  void reject() override;

 private:
  void placeControls();
  void connectHandlers();
  void clearResult();
};

}  // namespace vellix
