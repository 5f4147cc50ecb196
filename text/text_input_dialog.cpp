/*
 * Runs a one-line modal prompt and hands back what was entered. run() records the job and drops
 * any old result before the modal loop starts, because the show event reads the job to fill the
 * box. OK, by button or Enter, stores a result and accepts; cancelling goes through reject(),
 * which clears it. run() then collects whatever the handlers left.
 */
#include "text/text_input_dialog.h"

#include <QKeyEvent>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>
#include <utility>

#include "editor/editor_state.h"
#include "platform/ui/dialog_frame.h"
#include "platform/ui/error.h"
#include "platform/ui/modal.h"
#include "text/ansi_text.h"

namespace vellix {
namespace {

constexpr char kTextCaption[] = "Enter Text to be Displayed:";
constexpr char kFileNameCaption[] = "Enter File Name:";
constexpr int kEnterKey = 13;

bool IsEnter(const QKeyEvent& key) {
  return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

QString TextOfAnsi(const std::string& text) {
  const std::u32string wide = CodePointsFromAnsi(text);
  return QString::fromUcs4(wide.data(), static_cast<qsizetype>(wide.size()));
}

}  // namespace

TextInputDialog::TextInputDialog(const EditorState& state, QWidget* parent)
    : QDialog(parent), state_(state) {
  platform::SetDialogFrame(*this, platform::DialogButtons::None, platform::DialogPlace::ScreenCentre());
  setWindowTitle(kTextCaption);
  setFixedSize(kClientWidth, kClientHeight);
  placeControls();
  connectHandlers();
}

std::optional<std::string> TextInputDialog::run(TextInputJob job) {
  job_ = job;
  result_.reset();
  platform::ShowModal(*this);
  // Exchanging leaves result_ empty afterwards; a plain move would leave the optional engaged with
  // a moved-from string.
  return std::exchange(result_, std::nullopt);
}

void TextInputDialog::placeControls() {
  QFont uiFont = font();
  uiFont.setPixelSize(13);
  textBox.setFont(uiFont);
  textBox.setGeometry(8, 16, 353, 21);
  textBox.setFrame(false);
  textBox.setStyleSheet("QLineEdit { background: white; }");
  okButton.setGeometry(196, 52, 75, 25);
  okButton.setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  okButton.setDefault(true);
  cancelButton.setGeometry(280, 52, 75, 25);
  cancelButton.setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
}

void TextInputDialog::connectHandlers() {
  using platform::GuardedSlot;
  connect(&okButton, &QPushButton::clicked, this, GuardedSlot([this] { onOkClicked(); }));
  connect(&cancelButton, &QPushButton::clicked, this, GuardedSlot([this] { onCancelClicked(); }));
  textBox.installEventFilter(this);
}

void TextInputDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::Guarded([this] { onShow(); });
}

// Enter in the edit box is OK once, on its release: the press is kept from
// the default button.
bool TextInputDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &textBox && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (IsEnter(key)) {
      // A held key can send auto-repeat releases; those are swallowed without acting, so only the
      // real release reaches OK.
      if (event->type() == QEvent::KeyRelease && !key.isAutoRepeat())
        platform::Guarded([this] { onTextKeyUp(kEnterKey); });
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TextInputDialog::onShow() {
  if (job_ == TextInputJob::LabelText) {
    // The caption is set on each show, since one dialog object can serve both jobs in turn.
    setWindowTitle(kTextCaption);
    textBox.setText(TextOfAnsi(state_.TextBuffer));
    // With the old text selected, the first character typed replaces it.
    textBox.setSelection(0, static_cast<int>(textBox.text().size()));
  } else {
    setWindowTitle(kFileNameCaption);
    textBox.clear();
  }
  textBox.setFocus();
}

void TextInputDialog::onTextKeyUp(int key) {
  if (key == kEnterKey) onOkClicked();
}

void TextInputDialog::onOkClicked() {
  if (job_ == TextInputJob::LabelText) {
    // Single-byte characters, zero-terminated, at most 255 of them.
    std::string text = AnsiFromCodePoints(textBox.text().toStdU32String(), kMaxTextLength);
    // Cuts at the first zero byte: with one at index 2, two characters stay. With none, find gives
    // npos, the largest size_t, so min keeps the full length.
    text.resize(std::min(text.find('\0'), text.size()));
    result_ = std::move(text);
  } else {
    // The file name is taken as UTF-8, without the length limit. An empty box still yields a
    // result, an empty string, whereas cancelling yields none.
    result_ = textBox.text().toStdString();
    textBox.clear();
  }
  accept();
}

void TextInputDialog::onCancelClicked() { reject(); }

// QDialog sends Escape here as well, so the clearing sits in this override and not in the Cancel
// handler.
void TextInputDialog::reject() {
  platform::Guarded([this] { clearResult(); });
  QDialog::reject();
}

void TextInputDialog::clearResult() {
  result_.reset();
  textBox.clear();
}

}  // namespace vellix
