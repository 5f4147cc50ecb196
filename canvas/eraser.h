#pragma once

namespace vellix {

struct EditorState;

// The eraser's half-size c for a ToolSize: 2, 3, 4, 5, 6, 8, 10, 12, 14, 16
// for sizes 1 to 10; sizes outside that range take the nearest end.
int EraserHalfSize(int toolSize);

// The eraser (tool 57), on the press and on each move with the button held:
// a white square of 2c - 1 pixels a side centred on (x, y), whatever the
// secondary colour. Consecutive squares are not joined.
void EraseAt(EditorState& state, int x, int y);

}  // namespace vellix
