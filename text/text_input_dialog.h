#pragma once
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <cstddef>
#include <optional>
#include <string>

#include "text/text_input_job.h"

namespace vellix {

struct EditorState;

// The text input dialog: one line of text for the text tools, or a file
// name for Save As. run() shows it modally for one job and returns what was
// entered.
class TextInputDialog : public QDialog {
  Q_OBJECT
  // The editor state the dialog reads (the text offered for a text tool).
  const EditorState& state_;

 public:
  explicit TextInputDialog(const EditorState& state, QWidget* parent = nullptr);

  // Shows the dialog modally for `job`. OK gives the text entered (for a
  // text tool in single-byte characters, at most kMaxTextLength of them);
  // Cancel, Escape and the close box give nothing.
  std::optional<std::string> run(TextInputJob job);

  static constexpr int kClientWidth = 369;
  static constexpr int kClientHeight = 88;
  // The text tools' text holds at most this many single-byte characters.
  static constexpr std::size_t kMaxTextLength = 255;

  // --- handlers ---
  // Text: caption "Enter Text to be Displayed:", textBox shows TextBuffer
  // all selected, focus on textBox. File name: caption "Enter File Name:",
  // textBox empty.
  void onShow();
  // Enter (key code 13) acts as OK.
  void onTextKeyUp(int key);
  // The result is textBox's text (text: cut at 255 characters; file name:
  // textBox emptied). Closes.
  void onOkClicked();
  // No result; textBox emptied. Closes.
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

  TextInputJob job_ = TextInputJob::LabelText;
  std::optional<std::string> result_;
};

}  // namespace vellix
