#pragma once
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "editor/merge_fields.h"
#include "platform/gdi/bitmap.h"

namespace vellix {

struct EditorState;
class CanvasSurface;

// The canvas snapshot, the undo step: the design as it stood after the last
// finished change, its picture and its fields. The picture is what a repaint
// puts back, what Undo returns to and what is printed and saved. Tools draw
// their rubber bands and dialogs cover the panel; both are undone by putting
// the snapshot back. The picture has the canvas's size (CanvasWidth x
// CanvasHeight): the client area and the panel's border past it.
class CanvasSnapshot {
 public:
  CanvasSnapshot() = default;
  // A snapshot whose picture is `picture`, as a design file holds it.
  explicit CanvasSnapshot(gdi::Bitmap picture) : picture_(std::move(picture)) {}

  // A picture of width x height in `fill`, for a canvas of that size.
  void reset(int width, int height, gdi::Color fill = gdi::kWhite);

  // Copies the canvas window into the picture, and the design's fields with
  // it; the pixels past the client area's right and bottom edges read as the
  // panel's black border.
  void save(const CanvasSurface& window, const std::vector<MergeField>& fields);
  // Copies the picture back onto the canvas window.
  void restore(CanvasSurface& window) const;
  // Paints the canvas window white over the area the picture covers.
  void clear(CanvasSurface& window) const;

  const gdi::Bitmap& picture() const { return picture_; }
  gdi::Bitmap& picture() { return picture_; }
  // The fields of the last save (none before the first).
  const std::optional<std::vector<MergeField>>& fields() const { return fields_; }

 private:
  gdi::Bitmap picture_;
  std::optional<std::vector<MergeField>> fields_;
};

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
