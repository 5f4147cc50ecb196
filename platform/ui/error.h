#pragma once
#include <concepts>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace platform {

// A failure the program does not check itself (a file that cannot be opened or
// created, text that is not a number, a list index out of bounds). It carries
// the message the platform's standard handler shows.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The messages of the standard failures, as the platform words them. The
// file errors may carry the system's reason (e.g. "No such file or directory.").
// The name or text is shown escaped (files::PrintableText): a NUL as \0, a
// byte that is not UTF-8 as \xFF.
Error CannotOpenFile(const std::string& path);
Error CannotOpenFile(const std::string& path, const std::string& reason);
Error CannotCreateFile(const std::string& path);
Error CannotCreateFile(const std::string& path, const std::string& reason);
Error NotAnInteger(const std::string& text);
Error NotAFloat(const std::string& text);
Error ListIndexOutOfBounds(int index);

// The standard handler: shows the failure in an error box; the command that
// raised it has stopped. It never throws.
void ReportError(const std::exception& e);

// Runs one event handler; a failure inside it is reported and the program
// goes on. Every handler the windows connect runs through this.
template <class F>
void Guarded(F&& handler) {
  try {
    std::forward<F>(handler)();
  } catch (const std::exception& e) {
    ReportError(e);
  }
}

// A slot that runs `handler` through Guarded, for connecting to signals:
//   connect(button, &QPushButton::clicked, this, GuardedSlot([this] { onOkClicked(); }));
// The signal's arguments are passed on to the handler, as many as it takes.
template <class F>
auto GuardedSlot(F handler) {
  return [handler = std::move(handler)]<class... Args>(Args&&... args)
           requires std::invocable<const F&, Args...>
  { Guarded([&] { handler(std::forward<Args>(args)...); }); };
}

}  // namespace platform
