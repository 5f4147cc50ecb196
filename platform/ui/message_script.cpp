/*
 * Takes over message boxes for the object's lifetime, logging each request and answering from a
 * first-in, first-out queue.
 */
#include "platform/ui/message_script.h"

namespace platform {

ScriptedMessages::ScriptedMessages()
    : previous_(SetMessageHandler([this](const MessageRequest& r) { return respond(r); })) {}

// Puts back the handler saved at construction, so nested instances must end in reverse order.
ScriptedMessages::~ScriptedMessages() { SetMessageHandler(std::move(previous_)); }

std::vector<std::string> ScriptedMessages::texts() const {
  std::vector<std::string> result;
  for (const MessageRequest& request : shown_) result.push_back(request.text);
  return result;
}

MessageResult ScriptedMessages::respond(const MessageRequest& request) {
  shown_.push_back(request);
  // An OK box leaves queued answers for later Yes/No boxes.
  if (request.buttons == MessageButtons::Ok) return MessageResult::Ok;
  if (answers_.empty()) return MessageResult::Yes;
  const MessageResult result = answers_.front();
  answers_.pop_front();
  return result;
}

}  // namespace platform
