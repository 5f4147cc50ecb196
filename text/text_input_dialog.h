#pragma once
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <cstddef>

namespace vellix {

struct EditorState;

// The text input dialog: one line of text for the text tools (DialogMode 0),
// or a file name for Save As (any other DialogMode). The caller sets
// DialogMode, shows it modally and reads TextBuffer or EnteredFileName
// afterwards.
class TextInputDialog : public QDialog {
  Q_OBJECT
  // The editor state the dialog shows and changes.
  EditorState& state_;


 public:
  explicit TextInputDialog(EditorState& state, QWidget* parent = nullptr);

  static constexpr int kClientWidth = 369;
  static constexpr int kClientHeight = 88;
  // TextBuffer holds at most this many single-byte characters.
  static constexpr std::size_t kMaxTextLength = 255;

  // --- handlers ---
  // Text mode: caption "Enter Text to be Displayed:", textBox shows TextBuffer
  // all selected, focus on textBox. File-name mode: caption "Enter File
  // Name:", textBox empty.
  void onShow();
  // Enter (key code 13) acts as OK.
  void onTextKeyUp(int key);
  // Text mode: TextBuffer := textBox's text (cut at 255 characters). File-name
  // mode: EnteredFileName := textBox's text, textBox emptied. Closes.
  void onOkClicked();
  // Text mode: TextBuffer emptied; file-name mode: EnteredFileName emptied;
  // textBox emptied either way. Closes.
  void onCancelClicked();

  // --- controls ---
  QLineEdit textBox{this};
  QPushButton okButton{"OK", this};
  QPushButton cancelButton{"Cancel", this};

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
