#pragma once
#include <optional>
#include <string>

class QWidget;

namespace platform {

// Asks for a file to write, starting at `start` (a file or a folder), with
// the desktop's save dialog shown through ShowModal (so tests script it).
// Gives the chosen path, or none when the user cancels.
std::optional<std::string> ChooseFileToSave(QWidget* parent, const std::string& caption,
                                            const std::string& start, const std::string& filter);

}  // namespace platform
