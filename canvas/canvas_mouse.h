#pragma once
#include <QtCore/qnamespace.h>

#include "canvas/tool_dispatch.h"

namespace vellix {

// The canvas's mouse gesture: press, drag, release, dispatched by
// CurrentTool. Positions are canvas pixels as the panel delivers them; while
// a button is held the panel keeps the mouse, so drag and release positions
// may lie outside the canvas, negative ones included, and are passed on
// unchanged.

// A press on the canvas: removes a marquee (keeping edits made inside it);
// an open text entry is only committed; the dropper picks; any other tool
// starts a gesture at (x, y) and runs its press action.
void CanvasPress(CanvasContext& c, Qt::MouseButton button, int x, int y);

// The mouse over the canvas, or anywhere during a gesture: the tool's
// cursor, the position in the status bar and, during a gesture, the drag
// action, after which (x, y) becomes DragLast and the canvas is dirty (as
// it is after a press that draws and after every release but a selection's).
void CanvasMove(CanvasContext& c, int x, int y);

// A release ends the gesture and runs the tool's release action under its
// guard.
void CanvasRelease(CanvasContext& c, Qt::MouseButton button, int x, int y);

// A press on the bare window outside the canvas: an open text entry is
// committed and a floating image waiting to be placed is abandoned.
void PressOutsideCanvas(CanvasContext& c);

// Writes the position text for (x, y) to the status bar.
void ShowPosition(CanvasContext& c, int x, int y);

}  // namespace vellix
