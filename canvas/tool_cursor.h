#pragma once
#include <optional>

namespace vellix {

struct EditorState;

// The cursor id a tool shows over the canvas; no value where the eraser's
// size has no cursor, which leaves the cursor as it is.
std::optional<int> ToolCursorId(int tool, int toolSize);

// Sets the application-wide cursor for CurrentTool and ToolSize.
void UpdateCursor(const EditorState& state);

// Sets the application-wide cursor to id 0, the windows' own cursors.
void ResetCursor();

// Sets the application-wide cursor to a registered canvas cursor id (0 for
// the windows' own); the id already in force changes nothing.
void SetCursorId(int id);

}  // namespace vellix
