/*
 * Gives the Edit commands their marked rectangle, a canvas without the marquee, and a copy of the
 * pixels.
 */
#include "editing/selection_area.h"

#include "canvas/marquee.h"
#include "editor/canvas_snapshot.h"
#include "editor/canvas_surface.h"
#include "editor/editor_state.h"
#include "templates/label_canvas.h"

namespace vellix {

// Left 10 and right 30 give a width of 20: column 30 is outside.
gdi::Rect SelectedArea(const EditorState& state) {
  const SelectionBounds& s = state.Canvas.SelectionRect;
  return {s.left, s.top, s.right, s.bottom};
}

void TakeOffMarquee(EditorState& state) {
  if (state.MarqueeShown) {
    if (state.SelectionEdits > 0)
      DrawMarquee(state);  // XOR removes it; the edited pixels stay
    else
      state.Snapshot.restore(state.CanvasWindow);
  }
  // SelectionRect is kept, so callers can still ask for SelectedArea afterwards.
  state.MarqueeShown = false;
  state.SelectionEdits = 0;
}

gdi::Bitmap CopyCanvasArea(EditorState& state, const gdi::Rect& area) {
  if (area.empty()) return {};
  gdi::Bitmap copy(area.width(), area.height(), gdi::kBlack);
  gdi::DeviceContext dc(copy);
  dc.BitBlt(0, 0, area.width(), area.height(), state.CanvasWindow.pixels(), area.left, area.top,
            gdi::Rop3::SrcCopy);
  return copy;
}

}  // namespace vellix
