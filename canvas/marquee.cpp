#include "canvas/marquee.h"

#include <algorithm>

#include "canvas/canvas_geometry.h"
#include "editor/canvas_snapshot.h"
#include "editor/canvas_state.h"
#include "editor/canvas_surface.h"
#include "editor/editor_state.h"
#include "templates/label_canvas.h"
#include "text/pending_text.h"

namespace vellix {
namespace {

constexpr gdi::Color kMarqueeInk = 0xFF0000;  // pure blue
constexpr int kMarqueeFrames = 5;

}  // namespace

void DrawMarquee(EditorState& state) {
  SelectionBounds& s = state.Canvas.SelectionRect;
  s = {std::min(s.left, s.right), std::min(s.top, s.bottom), std::max(s.left, s.right),
       std::max(s.top, s.bottom)};
  // Clamped before drawing, not after: the bottom and left sides are drawn
  // from their right and bottom ends, so their dots would fall differently
  // the second time and leave dots behind. Past the right and bottom edges
  // nothing shows either way.
  if (s.right >= state.CanvasWidth) s.right = state.CanvasWidth - 1;
  if (s.bottom >= state.CanvasHeight) s.bottom = state.CanvasHeight - 1;
  {
    CanvasDC dc(state.CanvasWindow);
    dc->SetROP2(gdi::Rop2::XorPen);
    dc->SelectPen({gdi::PenStyle::Dot, 1, kMarqueeInk});
    for (int i = 0; i < kMarqueeFrames; ++i)
      DrawFrame(*dc, s.left - i, s.top - i, s.right + i, s.bottom + i);
    dc->SetROP2(gdi::Rop2::CopyPen);
  }
  state.MarqueeShown = true;
}

void DismissMarquee(EditorState& state, unsigned steps) {
  if ((steps & kKeepSelectionEdits) && state.SelectionEdits > 0 && state.MarqueeShown) {
    // XOR takes the marquee off and leaves the edited pixels; they become
    // the snapshot.
    DrawMarquee(state);
    state.Snapshot.save(state.CanvasWindow, state.Merge.Fields);
    state.MarqueeShown = false;
    state.SelectionEdits = 0;
  }
  if ((steps & kRemoveMarquee) && state.MarqueeShown) {
    state.Snapshot.restore(state.CanvasWindow);
    state.MarqueeShown = false;
  }
  if (steps & kCommitPendingText) CommitPendingText(state);
}

}  // namespace vellix
