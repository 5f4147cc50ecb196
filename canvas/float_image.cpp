/*
 * Carries a picture over the canvas, keeping its colour and mask side by side in one bitmap.
 * PrepareFloat builds that bitmap and switches the tool, StartFloat takes the snapshot, MoveFloat
 * redraws, and DropFloat or AbandonFloat ends the float by changing the tool again. Every redraw
 * takes its background from the snapshot, so StartFloat has to run before the moves that follow
 * it.
 */
#include "canvas/float_image.h"

#include <algorithm>

#include "editor/canvas_snapshot.h"
#include "editor/canvas_surface.h"
#include "editor/editor_state.h"
#include "editor/tool_ids.h"
#include "platform/gdi/dc.h"
#include "templates/label_canvas.h"

namespace vellix {

bool PrepareFloat(EditorState& state, const gdi::Bitmap& colour, const gdi::Bitmap& mask) {
  if (colour.empty()) return false;
  const int w = colour.width(), h = colour.height();
  gdi::Bitmap image(2 * w, h, gdi::kBlack);
  for (int y = 0; y < h; ++y) {
    std::copy_n(colour.row(y), w, image.row(y));
    if (y < mask.height()) std::copy_n(mask.row(y), std::min(w, mask.width()), image.row(y) + w);
  }
  state.FloatWidth = w;
  state.FloatHeight = h;
  state.FloatImage = std::move(image);
  state.FloatScratch.reset(w, h);
  // A second picture before the first was placed must not make the
  // floating image its own tool to come back to.
  if (state.CurrentTool != tool::kFloatingImage) state.ToolBeforeFloat = state.CurrentTool;
  state.CurrentTool = tool::kFloatingImage;
  return true;
}

bool PrepareFloat(EditorState& state, const gdi::Bitmap& colour) {
  return PrepareFloat(state, colour, colour);
}

void MoveFloat(EditorState& state, int x, int y, int oldX, int oldY) {
  const int w = state.FloatWidth, h = state.FloatHeight;
  if (w <= 0 || h <= 0 || state.FloatImage.empty() || state.FloatScratch.empty()) return;
  const int hw = w / 2, hh = h / 2;
  CanvasDC canvas(state.CanvasWindow);
  gdi::DeviceContext scratch(state.FloatScratch);
  // The old place is restored before the new one is drawn: the two may overlap, and the reverse
  // order would wipe part of the new picture.
  canvas->BitBlt(oldX - hw, oldY - hh, w, h, state.Snapshot.picture(), oldX - hw, oldY - hh,
                 gdi::Rop3::SrcCopy);
  scratch.BitBlt(0, 0, w, h, state.Snapshot.picture(), x - hw, y - hh, gdi::Rop3::SrcCopy);
  // When mask and colour are the same pixel p, a background b becomes (b AND p) OR p, which is p.
  scratch.BitBlt(0, 0, w, h, state.FloatImage, w, 0, gdi::Rop3::SrcAnd);
  scratch.BitBlt(0, 0, w, h, state.FloatImage, 0, 0, gdi::Rop3::SrcPaint);
  canvas->BitBlt(x - hw, y - hh, w, h, state.FloatScratch, 0, 0, gdi::Rop3::SrcCopy);
}

void StartFloat(EditorState& state, int x, int y) {
  state.Snapshot.save(state.CanvasWindow, state.Merge.Fields);
  MoveFloat(state, x, y, x, y);
}

void DropFloat(EditorState& state, int x, int y) {
  MoveFloat(state, x, y, state.Canvas.DragLast.x, state.Canvas.DragLast.y);
  state.CurrentTool = state.ToolBeforeFloat;
}

void AbandonFloat(EditorState& state) {
  state.FloatImage = {};
  state.FloatScratch = {};
  // With the sizes at zero, a later MoveFloat returns without drawing.
  state.FloatWidth = 0;
  state.FloatHeight = 0;
  state.CurrentTool = tool::kNone;
}

}  // namespace vellix
