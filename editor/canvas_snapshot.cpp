/*
 * Moves the design between the canvas window and a stored picture, and wraps that pair around a
 * modal dialog. Saving reads the window's bitmap directly, while restoring and clearing draw
 * through a CanvasDC, whose release reports the touched area for repainting. The copies take their
 * extent from the picture, so it must be given its size first.
 */
#include "editor/canvas_snapshot.h"

#include <utility>

#include "editor/canvas_surface.h"
#include "editor/editor_state.h"
#include "platform/ui/modal.h"

namespace vellix {

void CanvasSnapshot::reset(int width, int height, gdi::Color fill) {
  picture_.reset(width, height, fill);
}

void CanvasSnapshot::save(const CanvasSurface& window, const std::vector<MergeField>& fields) {
  gdi::DeviceContext snapshot(picture_);
  // What lies outside the client area is the panel's black border.
  picture_.fill(gdi::kBlack);
  snapshot.BitBlt(0, 0, picture_.width(), picture_.height(), window.pixels(), 0, 0,
                  gdi::Rop3::SrcCopy);
  fields_ = fields;
}

void CanvasSnapshot::restore(CanvasSurface& window) const {
  CanvasDC target(window);
  target->BitBlt(0, 0, picture_.width(), picture_.height(), picture_, 0, 0, gdi::Rop3::SrcCopy);
}

void CanvasSnapshot::clear(CanvasSurface& window) const {
  CanvasDC target(window);
  target->PatBlt(0, 0, picture_.width(), picture_.height(), gdi::Rop3::Whiteness);
}

DialogOverCanvas::DialogOverCanvas(EditorState& state, PendingEvents events,
                                   std::function<void()> repaintPanel)
    : state_(state), events_(events), repaintPanel_(std::move(repaintPanel)) {
  // Taken before the events run, so what they paint does not enter this copy.
  state_.Snapshot.save(state_.CanvasWindow, state_.Merge.Fields);
  if (events_ == PendingEvents::Run) platform::ProcessMessages();
}

DialogOverCanvas::~DialogOverCanvas() {
  if (repaintPanel_) {
    repaintPanel_();
  } else {
    state_.CanvasWindow.clearToWhite();
  }
  if (events_ == PendingEvents::Run) platform::ProcessMessages();
  // Comes last because the repaint and the events may paint over the canvas. Only the picture goes
  // back; the fields in state_.Merge are not touched.
  state_.Snapshot.restore(state_.CanvasWindow);
}

}  // namespace vellix
