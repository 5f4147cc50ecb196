#pragma once
#include <functional>

namespace vellix {

struct EditorState;

// The canvas snapshot, CanvasBitmap: the design as it stood after the last
// finished change. It is what a repaint puts back, what Undo returns to and
// what is printed and saved. Tools draw their rubber bands and dialogs
// cover the panel; both are undone by putting the snapshot back.

// Copies the canvas window (0, 0, CanvasWidth, CanvasHeight) into
// CanvasBitmap; the two pixels past the client area's right and bottom edges
// read as the panel's black border.
void SaveCanvas(EditorState& state);

// Copies CanvasBitmap back onto the canvas window.
void RestoreCanvas(EditorState& state);

// Paints the whole canvas window white.
void FillCanvasWhite(EditorState& state);

// Whether a dialog over the canvas lets pending events run before it shows
// and before the design goes back (commands), or leaves them (a tool's
// dialog, opened from inside a mouse event).
enum class PendingEvents { Run, Leave };

// A modal dialog over the canvas, for as long as the guard lives. On
// construction the design goes into the snapshot (and pending events run,
// so the panel is drawn before the dialog covers it); at the end the panel
// is repainted (`repaintPanel`, white when none is given), events run again
// and the snapshot goes back, on every way out of the scope.
class DialogOverCanvas {
 public:
  explicit DialogOverCanvas(EditorState& state, PendingEvents events = PendingEvents::Run,
                            std::function<void()> repaintPanel = {});
  ~DialogOverCanvas();
  DialogOverCanvas(const DialogOverCanvas&) = delete;
  DialogOverCanvas& operator=(const DialogOverCanvas&) = delete;

 private:
  EditorState& state_;
  PendingEvents events_;
  std::function<void()> repaintPanel_;
};

}  // namespace vellix
