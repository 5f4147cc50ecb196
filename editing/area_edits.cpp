#include "editing/area_edits.h"

#include <algorithm>

#include "canvas/marquee.h"
#include "editing/selection_area.h"
#include "editing/shade_rules.h"
#include "editor/canvas_snapshot.h"
#include "editor/canvas_surface.h"
#include "editor/editor_state.h"
#include "editor/merge_state.h"
#include "templates/label_canvas.h"

namespace vellix {
namespace {

// Applies `rule` to every canvas pixel (x, y) with left <= x <= right and
// top <= y <= bottom of SelectionRect. Pixels past the client area cannot
// change, so the loop keeps to it.
void ShadeSelection(EditorState& state, ShadeRule rule) {
  const SelectionBounds& s = state.Canvas.SelectionRect;
  CanvasDC dc(state.CanvasWindow);
  const int x0 = std::max(s.left, 0), x1 = std::min(s.right, state.CanvasWindow.clientWidth() - 1);
  const int y0 = std::max(s.top, 0), y1 = std::min(s.bottom, state.CanvasWindow.clientHeight() - 1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) dc->SetPixel(x, y, ApplyShadeRule(rule, dc->GetPixel(x, y)));
}

enum class Turn { UpsideDown, LeftToRight };

// Flip and Mirror: the area is copied out and drawn back at its place with
// one extent negative, which mirrors it along that axis.
void TurnSelection(EditorState& state, Turn turn) {
  TakeOffMarquee(state);
  const gdi::Rect area = SelectedArea(state);
  if (area.empty()) return;
  const gdi::Bitmap copy = CopyCanvasArea(state, area);
  const int w = area.width(), h = area.height();
  CanvasDC dc(state.CanvasWindow);
  if (turn == Turn::UpsideDown)
    dc->StretchBlt(area.left, area.bottom, w, -h, copy, 0, 0, w, h, gdi::Rop3::SrcCopy);
  else
    dc->StretchBlt(area.right, area.top, -w, h, copy, 0, 0, w, h, gdi::Rop3::SrcCopy);
}

// Lighten and Darken inside the marquee: off, one step, on again.
void StepSelection(EditorState& state, ShadeRule rule) {
  if (!state.MarqueeShown) return;  // no marked area on the canvas
  DrawMarquee(state);
  ShadeSelection(state, rule);
  DrawMarquee(state);
  ++state.SelectionEdits;
}

}  // namespace

// The restore also takes a shown marquee off the canvas, so it ends: left
// marked, the next dismissal would XOR a marquee onto the canvas for good.
void UndoCommand(EditorState& state) {
  state.Snapshot.restore(state.CanvasWindow);
  MergeState& merge = MergeVariables(state);
  if (const auto& saved = state.Snapshot.fields(); saved && *saved != merge.Fields) {
    merge.Fields = *saved;
    merge.SelectedField = -1;
    FieldsChanged(state);
  }
  state.MarqueeShown = false;
  state.SelectionEdits = 0;
}

void ClearCommand(EditorState& state) {
  state.Snapshot.clear(state.CanvasWindow);
  DrawBlankLabel(state);
  state.MarqueeShown = false;
  state.SelectionEdits = 0;
}

void FlipCommand(EditorState& state) { TurnSelection(state, Turn::UpsideDown); }

void MirrorCommand(EditorState& state) { TurnSelection(state, Turn::LeftToRight); }

void MonochromeCommand(EditorState& state) {
  TakeOffMarquee(state);
  ShadeSelection(state, ShadeRule::Grey);
}

void LightenAreaCommand(EditorState& state) { StepSelection(state, ShadeRule::LightenArea); }

void DarkenAreaCommand(EditorState& state) { StepSelection(state, ShadeRule::DarkenArea); }

}  // namespace vellix
