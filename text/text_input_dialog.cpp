#include "text/text_input_dialog.h"

#include <QKeyEvent>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>

#include "editor/editor_state.h"
#include "editor/label_files_state.h"
#include "platform/ui/dialog_frame.h"
#include "platform/ui/error.h"
#include "text/ansi_text.h"

namespace vellix {
namespace {

constexpr char kTextCaption[] = "Enter Text to be Displayed:";
constexpr char kFileNameCaption[] = "Enter File Name:";
constexpr int kEnterKey = 13;

bool TextMode() { return Editor().DialogMode == 0; }

bool IsEnter(const QKeyEvent& key) {
  return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

QString TextOfAnsi(const std::string& text) {
  const std::u32string wide = CodePointsFromAnsi(text);
  return QString::fromUcs4(wide.data(), static_cast<qsizetype>(wide.size()));
}

}  // namespace

Ttextinpt::Ttextinpt(QWidget* parent) : QDialog(parent) {
  platform::SetDialogFrame(*this, platform::DialogButtons::None, platform::DialogPlace::ScreenCentre());
  setWindowTitle(kTextCaption);
  setFixedSize(kClientWidth, kClientHeight);
  placeControls();
  connectHandlers();
}

void Ttextinpt::placeControls() {
  QFont uiFont = font();
  uiFont.setPixelSize(13);
  Edit1.setFont(uiFont);
  Edit1.setGeometry(8, 16, 353, 21);
  Edit1.setFrame(false);
  Edit1.setStyleSheet("QLineEdit { background: white; }");
  BitBtn1.setGeometry(196, 52, 75, 25);
  BitBtn1.setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  BitBtn1.setDefault(true);
  BitBtn2.setGeometry(280, 52, 75, 25);
  BitBtn2.setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
}

void Ttextinpt::connectHandlers() {
  using platform::GuardedSlot;
  connect(&BitBtn1, &QPushButton::clicked, this, GuardedSlot([this] { BitBtn1Click(); }));
  connect(&BitBtn2, &QPushButton::clicked, this, GuardedSlot([this] { BitBtn2Click(); }));
  Edit1.installEventFilter(this);
}

void Ttextinpt::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::Guarded([this] { FormShow(); });
}

// Enter in the edit box is OK once, on its release: the press is kept from
// the default button.
bool Ttextinpt::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &Edit1 && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (IsEnter(key)) {
      if (event->type() == QEvent::KeyRelease && !key.isAutoRepeat())
        platform::Guarded([this] { Edit1KeyUp(kEnterKey); });
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void Ttextinpt::FormShow() {
  if (TextMode()) {
    setWindowTitle(kTextCaption);
    Edit1.setText(TextOfAnsi(Editor().TextBuffer));
    Edit1.setSelection(0, static_cast<int>(Edit1.text().size()));
  } else {
    setWindowTitle(kFileNameCaption);
    Edit1.clear();
  }
  Edit1.setFocus();
}

void Ttextinpt::Edit1KeyUp(int key) {
  if (key == kEnterKey) BitBtn1Click();
}

void Ttextinpt::BitBtn1Click() {
  EditorState& state = Editor();
  if (TextMode()) {
    // Single-byte characters, zero-terminated, at most 255 of them.
    std::string text = AnsiFromCodePoints(Edit1.text().toStdU32String(), kMaxTextLength);
    text.resize(std::min(text.find('\0'), text.size()));
    state.TextBuffer = std::move(text);
  } else {
    LabelFileVariables(state).EnteredFileName = Edit1.text().toStdString();
    Edit1.clear();
  }
  accept();
}

void Ttextinpt::BitBtn2Click() { reject(); }

void Ttextinpt::reject() {
  platform::Guarded([this] { clearResult(); });
  QDialog::reject();
}

void Ttextinpt::clearResult() {
  EditorState& state = Editor();
  if (TextMode()) {
    state.TextBuffer.clear();
  } else {
    LabelFileVariables(state).EnteredFileName.clear();
  }
  Edit1.clear();
}

}  // namespace vellix
