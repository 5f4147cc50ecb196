#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/ui/message_box.h"

namespace platform {

// A stand-in for the user in front of message boxes (tests). While it lives it
// records every box shown and answers it: an OK box with OK, a Yes/No box
// with the next queued answer, Yes when none is queued. The handler it
// replaced comes back when it is destroyed.
class ScriptedMessages {
 public:
  ScriptedMessages();
  ~ScriptedMessages();
  ScriptedMessages(const ScriptedMessages&) = delete;
  ScriptedMessages& operator=(const ScriptedMessages&) = delete;

  // Queues the answer to the next Yes/No box.
  void answer(MessageResult result) { answers_.push_back(result); }

  const std::vector<MessageRequest>& shown() const { return shown_; }
  std::vector<std::string> texts() const;
  // The last box shown; an empty request when none was.
  MessageRequest last() const { return shown_.empty() ? MessageRequest{} : shown_.back(); }
  void clear() { shown_.clear(); }

 private:
  MessageResult respond(const MessageRequest& request);

  MessageHandler previous_;
  std::deque<MessageResult> answers_;
  std::vector<MessageRequest> shown_;
};

}  // namespace platform
