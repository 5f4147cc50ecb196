// Feeds arbitrary bytes to the settings reader: each input becomes the
// settings file of a private program folder and is read as at first
// activation. Either both values are read from the first two lines or a
// platform::Error says why, and a value read before the failing line is kept.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/settings_file.h"
#include "editor/editor_state.h"
#include "platform/files/atomic_file.h"
#include "platform/ui/error.h"
#include "templates/number_text.h"
#include "templates/text_lines.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

// A folder of our own for the input, in memory where the system has one.
std::string MakeAppDir() {
  const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
  std::string pattern = std::string(base) + "/vellix-fuzz-settings-XXXXXX";
  Check(::mkdtemp(pattern.data()) != nullptr);
  return pattern + "/";
}

std::optional<int> LineValue(const std::vector<std::string>& lines, std::size_t i) {
  return i < lines.size() ? vellix::ParseInteger(lines[i]) : std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static vellix::EditorState state;
  static const std::string appDir = MakeAppDir();
  state.AppDir = appDir;
  const std::string path = vellix::SettingsFilePath(appDir);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  Check(files::WriteFileText(path, text, error));

  const std::vector<std::string> lines = vellix::SplitTextLines(text);
  const std::optional<int> mode = LineValue(lines, 0);
  const std::optional<int> warning = LineValue(lines, 1);
  state.MarginMode = -7;
  state.ShowMarginWarning = -7;
  try {
    vellix::ReadSettingsFile(state);
    Check(mode && warning && state.MarginMode == *mode && state.ShowMarginWarning == *warning);
  } catch (const platform::Error& e) {
    Check(!(mode && warning) && std::string_view(e.what()).size() > 0);
    Check(state.MarginMode == (mode ? *mode : -7));
    Check(state.ShowMarginWarning == -7);
  }
  const vellix::SettingsMenuTicks ticks =
      vellix::TicksForSettings(state.MarginMode, state.ShowMarginWarning);
  Check(ticks.compression + ticks.clipped + ticks.noPrint <= 1);
  return 0;
}
