#include "platform/ui/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <cstdio>
#include <utility>

#include "platform/files/terminal_lines.h"
#include "platform/ui/dialog_frame.h"

namespace platform {
namespace {

MessageHandler& InstalledHandler() {
  static MessageHandler handler;
  return handler;
}

// The application title; the display name falls back to the application name.
std::string ApplicationTitle() { return QGuiApplication::applicationDisplayName().toStdString(); }

QMessageBox::Icon IconOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::Warning: return QMessageBox::Warning;
    case MessageKind::Information: return QMessageBox::Information;
    case MessageKind::Confirmation: return QMessageBox::Question;
    case MessageKind::Error: return QMessageBox::Critical;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ButtonsOf(MessageButtons buttons) {
  return buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                          : QMessageBox::StandardButtons(QMessageBox::Ok);
}

MessageResult ShowQtMessageBox(const MessageRequest& request) {
  const bool yesNo = request.buttons == MessageButtons::YesNo;
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    // No windows to show it in: say it on the terminal and take the safe answer.
    files::WriteErrorLine(request.caption + ": " + request.text);
    return yesNo ? MessageResult::No : MessageResult::Ok;
  }
  QMessageBox box(IconOf(request.kind), QString::fromStdString(request.caption),
                  QString::fromStdString(request.text), ButtonsOf(request.buttons),
                  OwnerWindow());
  SetDialogFrame(box, DialogButtons::Close);
  if (yesNo) box.setDefaultButton(QMessageBox::Yes);
  // Closing a Yes/No box answers No (Qt makes No its escape button).
  const int pressed = box.exec();
  if (!yesNo) return MessageResult::Ok;
  return pressed == QMessageBox::Yes ? MessageResult::Yes : MessageResult::No;
}

}  // namespace

MessageResult MessageBox(MessageKind kind, const std::string& text, MessageButtons buttons,
                         const std::string& caption) {
  const MessageRequest request{kind, text, buttons, caption.empty() ? ApplicationTitle() : caption};
  // A copy, so a handler that installs another one keeps running intact.
  const MessageHandler handler = InstalledHandler();
  return handler ? handler(request) : ShowQtMessageBox(request);
}

MessageHandler SetMessageHandler(MessageHandler handler) {
  return std::exchange(InstalledHandler(), std::move(handler));
}

}  // namespace platform
