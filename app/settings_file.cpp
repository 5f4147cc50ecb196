/*
 * Keeps the margin mode and the warning switch in a small text file and moves them to and from the
 * editor state. Reading goes through LineValue, which turns a missing or malformed line into an
 * exception. The first run and later saves both write through WriteValues, whose line order must
 * match the indexes 0 and 1 used for reading.
 */
#include "app/settings_file.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "editor/editor_state.h"
#include "platform/ui/error.h"
#include "templates/number_text.h"
#include "templates/text_lines.h"

namespace vellix {

namespace {

// First run: the program's defaults, "Compression" with the warning on.
constexpr int kDefaultMarginMode = 1;
constexpr int kDefaultShowMarginWarning = 1;

int LineValue(const std::vector<std::string>& lines, std::size_t index) {
  if (index >= lines.size()) throw platform::ListIndexOutOfBounds(static_cast<int>(index));
  const std::optional<int> value = ParseInteger(lines[index]);
  if (!value) throw platform::NotAnInteger(lines[index]);
  return *value;
}

void WriteValues(const std::string& path, int marginMode, int showMarginWarning) {
  WriteTextLines(path, {std::to_string(marginMode), std::to_string(showMarginWarning)});
}

bool Missing(const std::string& path) {
  std::error_code ec;
  const auto status = std::filesystem::symlink_status(path, ec);
  // A dangling link counts as present, because symlink_status does not follow it, and a refused
  // folder gives a type other than not_found. In both cases no defaults are written and the read
  // is tried instead.
  return status.type() == std::filesystem::file_type::not_found;
}

}  // namespace

std::string SettingsFilePath(const std::string& appDir) { return appDir + "Vellix.ini"; }

SettingsMenuTicks TicksForSettings(int marginMode, int showMarginWarning) {
  return {marginMode == 1, marginMode == 2, marginMode == 3, showMarginWarning == 1};
}

void ReadSettingsFile(EditorState& state) {
  const std::string path = SettingsFilePath(state.AppDir);
  if (Missing(path)) {
    // Written before the state is touched, so a failed write throws with both values as they were.
    WriteValues(path, kDefaultMarginMode, kDefaultShowMarginWarning);
    state.MarginMode = kDefaultMarginMode;
    state.ShowMarginWarning = kDefaultShowMarginWarning;
    return;
  }
  const std::vector<std::string> lines = ReadTextLines(path);
  state.MarginMode = LineValue(lines, 0);
  state.ShowMarginWarning = LineValue(lines, 1);
}

void WriteSettingsFile(const EditorState& state) {
  WriteValues(SettingsFilePath(state.AppDir), state.MarginMode, state.ShowMarginWarning);
}

}  // namespace vellix
