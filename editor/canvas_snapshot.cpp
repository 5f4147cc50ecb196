#include "editor/canvas_snapshot.h"

#include <utility>

#include "editor/canvas_surface.h"
#include "editor/editor_state.h"
#include "platform/ui/modal.h"

namespace vellix {

void SaveCanvas(EditorState& state) {
  CanvasDC window(state.CanvasWindow);
  gdi::DeviceContext snapshot(state.CanvasBitmap);
  // What lies outside the client area is the panel's black border.
  state.CanvasBitmap.fill(gdi::kBlack);
  snapshot.BitBlt(0, 0, state.CanvasWidth, state.CanvasHeight, window->target(), 0, 0,
                  gdi::Rop3::SrcCopy);
  // The fields join the undo step with the picture.
  state.Merge.UndoFields = state.Merge.Fields;
}

void RestoreCanvas(EditorState& state) {
  CanvasDC window(state.CanvasWindow);
  window->BitBlt(0, 0, state.CanvasWidth, state.CanvasHeight, state.CanvasBitmap, 0, 0,
                 gdi::Rop3::SrcCopy);
}

void FillCanvasWhite(EditorState& state) {
  CanvasDC window(state.CanvasWindow);
  window->PatBlt(0, 0, state.CanvasWidth, state.CanvasHeight, gdi::Rop3::Whiteness);
}

DialogOverCanvas::DialogOverCanvas(EditorState& state, PendingEvents events,
                                   std::function<void()> repaintPanel)
    : state_(state), events_(events), repaintPanel_(std::move(repaintPanel)) {
  SaveCanvas(state_);
  if (events_ == PendingEvents::Run) platform::ProcessMessages();
}

DialogOverCanvas::~DialogOverCanvas() {
  if (repaintPanel_) {
    repaintPanel_();
  } else {
    state_.CanvasWindow.clearToWhite();
  }
  if (events_ == PendingEvents::Run) platform::ProcessMessages();
  RestoreCanvas(state_);
}

}  // namespace vellix
