#include "canvas/tool_dispatch.h"

#include "app/editor_state.h"
#include "canvas/canvas_state.h"
#include "canvas/marquee.h"
#include "canvas/rubber_band.h"
#include "canvas/tool_ids.h"
#include "templates/label_canvas.h"

namespace vellix {
namespace {

// --- scissors: a rubber band while dragging, the marquee on release ---

void RubberBandTo(CanvasContext& c, int x, int y) { RubberBand(c.state, c.canvas, x, y); }

void RubberBandPress(CanvasContext& c, Qt::MouseButton, int x, int y) { RubberBandTo(c, x, y); }

// The snapshot is taken whatever the area, so the marquee never gets into
// it; only a selection with an area is marked.
void ScissorsRelease(CanvasContext& c, int x, int y) {
  EraseRubberBand(c.state, c.canvas);
  SaveCanvas(c.state);
  if (ReleasePasses(ReleaseGuard::Area, c.canvas.DragStart.x, c.canvas.DragStart.y, x, y))
    DrawMarquee(c.state, c.canvas);
}

// Every tool that acts on the canvas. A tool whose drawing is not part of
// the program yet has no row: a press with it does nothing.
constexpr ToolActions kToolActions[] = {
    {tool::kScissors, RubberBandPress, RubberBandTo, ReleaseGuard::None, ScissorsRelease},
};

}  // namespace

const ToolActions* FindToolActions(int tool) {
  for (const ToolActions& a : kToolActions)
    if (a.tool == tool) return &a;
  return nullptr;
}

bool ReleasePasses(ReleaseGuard guard, int startX, int startY, int x, int y) {
  switch (guard) {
    case ReleaseGuard::None: return true;
    case ReleaseGuard::Area: return x != startX && y != startY;
    case ReleaseGuard::Line: return x != startX || y != startY;
  }
  return false;
}

}  // namespace vellix
