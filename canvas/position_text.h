#pragma once
#include <string>

namespace vellix {

struct EditorState;

// The status bar's text for the pointer at (x, y): during a shape or line
// drag "10,20 to 110,70 : 100 x 50" (start, pointer, size), else "x,y".
std::string PositionText(const EditorState& state, int x, int y);

// Whether a tool shows the drag's extent in the status bar.
bool ShowsDragExtent(int tool);

}  // namespace vellix
