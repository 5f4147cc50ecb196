#pragma once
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

// The messages of the standard failures, as the platform words them.
Error CannotOpenFile(const std::string& path);
Error CannotCreateFile(const std::string& path);
Error NotAnInteger(const std::string& text);
Error NotAFloat(const std::string& text);
Error ListIndexOutOfBounds(int index);

// The standard handler: shows the failure in an error box; the command that
// raised it has stopped.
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

}  // namespace platform
