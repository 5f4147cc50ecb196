#include "canvas/canvas_mouse.h"

#include "canvas/float_image.h"
#include "canvas/marquee.h"
#include "canvas/position_text.h"
#include "canvas/tool_cursor.h"
#include "editor/canvas_state.h"
#include "editor/editor_state.h"
#include "editor/tool_ids.h"
#include "text/pending_text.h"

namespace vellix {
namespace {

// The tools whose press already puts ink on the canvas; every other tool
// changes it on the release, if at all.
bool PressChangesDesign(int tool) {
  constexpr int kDrawingOnPress[] = {tool::kPencil, tool::kEraser, tool::kFloodFill, tool::kSpray};
  for (int t : kDrawingOnPress)
    if (t == tool) return true;
  return false;
}

}  // namespace

void CanvasPress(CanvasContext& c, Qt::MouseButton button, int x, int y) {
  // A second button during a gesture joins it. The same button pressed
  // again means its release never came (the mouse was taken away): that
  // gesture is over and a new one starts.
  if (c.canvas.ButtonDown && button != c.canvas.GestureButton) return;
  c.canvas.ButtonDown = false;

  DismissMarquee(c.state, kKeepSelectionEdits | kRemoveMarquee);
  if (c.state.TextPending) {
    CommitPendingText(c.state);
    return;
  }
  const ToolActions* actions = FindToolActions(c.hooks, c.state.CurrentTool);
  if (c.state.CurrentTool == tool::kDropper) {
    if (actions && actions->press) actions->press(c, button, x, y);
    return;
  }
  c.canvas.ButtonDown = true;
  c.canvas.GestureButton = button;
  c.canvas.DragStart = c.canvas.DragLast = {x, y};
  if (actions && actions->press) actions->press(c, button, x, y);
  if (PressChangesDesign(c.state.CurrentTool)) c.state.CanvasDirty = true;
}

void CanvasMove(CanvasContext& c, int x, int y) {
  UpdateCursor(c.state);
  ShowPosition(c, x, y);
  if (!c.canvas.ButtonDown) return;
  if (const ToolActions* actions = FindToolActions(c.hooks, c.state.CurrentTool); actions && actions->drag)
    actions->drag(c, x, y);
  c.canvas.DragLast = {x, y};
  c.state.CanvasDirty = true;
}

// Only the release of the button that began the gesture ends it: a release
// without a gesture (after a press that only committed text or picked a
// colour, or of a second button) would otherwise run the release action on
// a stale gesture. DragLast stays, so a final drawing still finds the last
// preview between DragStart and DragLast.
void CanvasRelease(CanvasContext& c, Qt::MouseButton button, int x, int y) {
  if (!c.canvas.ButtonDown || button != c.canvas.GestureButton) return;
  c.canvas.ButtonDown = false;
  const ToolActions* actions = FindToolActions(c.hooks, c.state.CurrentTool);
  if (!actions || !actions->release) return;
  if (!ReleasePasses(actions->guard, c.canvas.DragStart.x, c.canvas.DragStart.y, x, y)) return;
  const int releasedTool = c.state.CurrentTool;  // a dropped picture gives the tool back
  actions->release(c, x, y);
  // A click with no drag (a flood fill, rotated text, a dropped picture)
  // changes the design as much as a drag does; a selection alone does not.
  if (releasedTool != tool::kScissors) c.state.CanvasDirty = true;
}

void PressOutsideCanvas(CanvasContext& c) {
  CommitPendingText(c.state);
  if (c.state.CurrentTool == tool::kFloatingImage) AbandonFloat(c.state);
}

void ShowPosition(CanvasContext& c, int x, int y) {
  if (c.hooks.showStatus) c.hooks.showStatus(PositionText(c.state, x, y));
}

}  // namespace vellix
