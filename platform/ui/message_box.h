#pragma once
#include <functional>
#include <string>

namespace platform {

enum class MessageKind { Warning, Information, Confirmation, Error };
enum class MessageButtons { Ok, YesNo };
enum class MessageResult { Ok, Yes, No };

struct MessageRequest {
  MessageKind kind = MessageKind::Information;
  std::string text;
  MessageButtons buttons = MessageButtons::Ok;
  std::string caption;  // empty: the application title
};

// Shows a modal message box and returns the button pressed.
MessageResult MessageBox(MessageKind kind, const std::string& text,
                         MessageButtons buttons = MessageButtons::Ok,
                         const std::string& caption = {});

using MessageHandler = std::function<MessageResult(const MessageRequest& request)>;
// Installs a stand-in for the message box (tests); an empty function restores
// the real one. Returns the previous handler.
MessageHandler SetMessageHandler(MessageHandler handler);

}  // namespace platform
