#pragma once
#include <string>

class QKeyEvent;

namespace vellix {

struct EditorState;

// The single-byte codes a key press types: Backspace 8, Enter 13, else the
// typed characters in the code page (ones it cannot hold left out). Empty
// for keys that type nothing.
std::string TypedBytesOf(const QKeyEvent& event);

// The main window's key preview: each typed byte goes to HandleTypedKey. The
// event is left for the focused control (returns nothing, consumes nothing).
void PreviewTextKey(EditorState& state, const QKeyEvent& event);

}  // namespace vellix
