#pragma once

namespace vellix {

struct EditorState;

// A solid line of ToolSize pixels in PrimaryColor from (x1, y1) to
// (x2, y2). Wider pens have round ends, so a one-pixel segment shows as a
// round dot of diameter ToolSize.
void StrokeLine(EditorState& state, int x1, int y1, int x2, int y2);

// The pencil (tool 1): a press puts a dot, each move with the button held
// draws on from DragLast to the pointer.
void PencilPress(EditorState& state, int x, int y);
void PencilDrag(EditorState& state, int x, int y);

}  // namespace vellix
