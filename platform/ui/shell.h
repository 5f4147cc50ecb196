#pragma once
#include <functional>
#include <string>

class QUrl;

namespace platform {

// Opens a file or web address with the desktop's handler. Returns false if
// nothing could open it (a missing file among others).
bool ShellOpen(const std::string& fileOrUrl);

// The address ShellOpen hands to the desktop: a web address (with a scheme,
// or starting "www.") as given, anything else as a local file, made absolute.
QUrl ShellUrl(const std::string& fileOrUrl);

using ShellHandler = std::function<bool(const std::string& fileOrUrl)>;
// Installs a stand-in (tests); an empty function restores the real one.
ShellHandler SetShellHandler(ShellHandler handler);

}  // namespace platform
