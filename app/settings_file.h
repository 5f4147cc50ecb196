#pragma once
#include <string>

namespace vellix {

struct EditorState;

// The settings file AppDir + "Vellix.ini": two lines, MarginMode then
// ShowMarginWarning, in decimal, each ended by CR LF. Lines after the second
// are ignored.
//
// MarginMode: 1 "Compression", 2 "Clipped", 3 "No Print" (any other value
// prints like "No Print"). ShowMarginWarning: 1 warns before printing a sheet
// that reaches outside the printable area, any other value does not.

std::string SettingsFilePath(const std::string& appDir);

// Which items of the "Margin Handling" submenu carry a tick.
struct SettingsMenuTicks {
  bool compression = false;  // compressionItem
  bool clipped = false;      // clippedItem
  bool noPrint = false;      // noPrintItem
  bool showWarning = false;  // showWarningItem
  friend bool operator==(const SettingsMenuTicks&, const SettingsMenuTicks&) = default;
};

// The ticks for the two values: the margin item of that mode (none for a mode
// other than 1..3), and "Show Warning" when the warning value is 1.
SettingsMenuTicks TicksForSettings(int marginMode, int showMarginWarning);

// Reads the file into MarginMode and ShowMarginWarning (first activation).
// A first run without the file creates it with 1 and 1 ("Compression",
// warning on) and takes those values. Failures throw platform::Error with
// the message to show, and no tick should be set then:
//  - the file cannot be read, or is missing and cannot be created;
//  - fewer than two lines ("List index out of bounds (1)");
//  - a line that is not a whole number, spaces included
//    ("'x' is not a valid integer value").
// A value read before the failing line keeps its new value, the others keep
// theirs.
void ReadSettingsFile(EditorState& state);

// Replaces the file with the two current values, atomically. The menu
// commands call it after changing the value and the ticks:
//   onCompressionChosen..onNoPrintChosen: MarginMode = 1..3, tick that item and
//     untick the other two, then WriteSettingsFile;
//   onShowWarningChosen: if "Show Warning" is ticked, ShowMarginWarning = 0 and
//     untick it, else ShowMarginWarning = 1 and tick it; then WriteSettingsFile.
// On failure platform::Error is thrown ("Cannot create file ..."); the new
// values and ticks stay for the rest of the run and the old file stays whole.
void WriteSettingsFile(const EditorState& state);

}  // namespace vellix
