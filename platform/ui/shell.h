#pragma once
#include <functional>
#include <string>

namespace platform {

// Opens a file or web address with the desktop's handler. Returns false if
// nothing could open it.
bool ShellOpen(const std::string& fileOrUrl);

using ShellHandler = std::function<bool(const std::string& fileOrUrl)>;
// Installs a stand-in (tests); an empty function restores the real one.
ShellHandler SetShellHandler(ShellHandler handler);

}  // namespace platform
