/*
 * Draws freehand strokes straight onto the canvas as separate solid segments.
 */
#include "canvas/pencil.h"

#include "editor/canvas_surface.h"
#include "editor/editor_state.h"

namespace vellix {

void StrokeLine(EditorState& state, int x1, int y1, int x2, int y2) {
  CanvasDC dc(state.CanvasWindow);
  dc->SelectPen(gdi::Pen::Solid(state.ToolSize, state.PrimaryColor));
  dc->MoveTo(x1, y1);
  dc->LineTo(x2, y2);
}

void PencilPress(EditorState& state, int x, int y) { StrokeLine(state, x, y, x + 1, y); }

// DragLast is read here but not advanced; unless the caller moves it after each drag, segments fan
// out from one point.
void PencilDrag(EditorState& state, int x, int y) {
  StrokeLine(state, state.Canvas.DragLast.x, state.Canvas.DragLast.y, x, y);
}

}  // namespace vellix
