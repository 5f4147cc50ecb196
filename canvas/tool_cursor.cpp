/*
 * Picks the cursor for a tool from its table row and sets it for the whole application, skipping
 * the call when that cursor already shows.
 */
#include "canvas/tool_cursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <array>

#include "canvas/tool_dispatch.h"
#include "editor/editor_state.h"
#include "editor/tool_ids.h"
#include "platform/ui/canvas_cursors.h"
#include "platform/ui/cursor.h"

namespace vellix {
namespace {

// The eraser's square grows with its size: sizes 1 .. 10.
constexpr std::array<int, 10> kEraserCursors = {24, 24, 25, 26, 27, 28, 29, 30, 31, 32};

// Whether the application shows cursor `id` now.
bool InForce(int id) {
  const QCursor* shown = QGuiApplication::overrideCursor();
  // Id 0 means no override at all, so it is in force when Qt reports no override cursor.
  if (id == 0) return shown == nullptr;
  return shown != nullptr && *shown == platform::CanvasCursor(id);
}

}  // namespace

std::optional<int> ToolCursorId(int tool, int toolSize) {
  const ToolRow* row = FindTool(tool);
  if (!row) return kCrossHairCursor;
  if (row->cursor != kCursorBySize) return row->cursor;
  // Checked before indexing: sizes 0 and 11 give no value, while size 3 reads entry 2, cursor 25.
  if (toolSize < 1 || toolSize > static_cast<int>(kEraserCursors.size())) return std::nullopt;
  return kEraserCursors[toolSize - 1];
}

void SetCursorId(int id) {
  // Without a running QGuiApplication there is no cursor to set, so the call does nothing.
  if (!qGuiApp || InForce(id)) return;
  if (id == 0)
    platform::RestoreAppCursor();
  else
    platform::SetAppCursor(platform::CanvasCursor(id));
}

void UpdateCursor(const EditorState& state) {
  if (const std::optional<int> id = ToolCursorId(state.CurrentTool, state.ToolSize))
    SetCursorId(*id);
}

void ResetCursor() { SetCursorId(0); }

}  // namespace vellix
