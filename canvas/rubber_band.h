#pragma once

namespace vellix {

struct EditorState;

// The XOR rubber band of the scissors and the text effects: a one-pixel
// white frame from DragStart to the pointer, drawn with R2_XORPEN so that
// drawing it again removes it.

// Erases the band to DragLast and draws the one to (x, y); SelectionRect
// becomes (DragStart.x, DragStart.y, x, y). On a press DragLast is DragStart
// and the two frames cancel.
void RubberBand(EditorState& state, int x, int y);

// Draws the frame of SelectionRect once, which removes the last band.
void EraseRubberBand(EditorState& state);

}  // namespace vellix
