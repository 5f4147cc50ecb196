#include "platform/ui/error.h"

#include <cstdio>
#include <new>

#include "platform/files/printable_text.h"
#include "platform/files/terminal_lines.h"
#include "platform/ui/message_box.h"

namespace platform {
namespace {

// Names and texts from outside the program are shown escaped: a NUL would
// cut the message off, a byte that is not UTF-8 would become a mark.
std::string Quoted(const std::string& path) { return "\"" + files::PrintableText(path) + "\""; }

std::string WithReason(std::string message, const std::string& reason) {
  return reason.empty() ? message : message + " " + reason;
}

}  // namespace

Error CannotOpenFile(const std::string& path) { return CannotOpenFile(path, {}); }

Error CannotOpenFile(const std::string& path, const std::string& reason) {
  return Error(WithReason("Cannot open file " + Quoted(path) + ".", reason));
}

Error CannotCreateFile(const std::string& path) { return CannotCreateFile(path, {}); }

Error CannotCreateFile(const std::string& path, const std::string& reason) {
  return Error(WithReason("Cannot create file " + Quoted(path) + ".", reason));
}

Error NotAnInteger(const std::string& text) {
  return Error("'" + files::PrintableText(text) + "' is not a valid integer value");
}

Error NotAFloat(const std::string& text) {
  return Error("'" + files::PrintableText(text) + "' is not a valid floating point value");
}

Error ListIndexOutOfBounds(int index) {
  return Error("List index out of bounds (" + std::to_string(index) + ")");
}

void ReportError(const std::exception& e) {
  // The library's own wording of a failed allocation means nothing to a user.
  const bool outOfMemory = dynamic_cast<const std::bad_alloc*>(&e) != nullptr;
  const char* text = outOfMemory ? "Out of memory." : e.what();
  try {
    MessageBox(MessageKind::Error, text, MessageButtons::Ok);
  } catch (...) {
    // The handler of last resort must not fail in turn: say it on the terminal.
    files::WriteErrorLine(text);
  }
}

}  // namespace platform
