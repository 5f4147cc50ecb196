#pragma once
#include "platform/gdi/bitmap.h"
#include "platform/gdi/geometry.h"

namespace vellix {

struct EditorState;

// The marked area as the Edit operations use it: the rectangle from
// SelectionRect's (left, top) to (right, bottom), right and bottom edges
// excluded, as Copy, Cut, Flip and Mirror take it. Empty when right is not
// past left or bottom not past top.
gdi::Rect SelectedArea(const EditorState& state);

// Takes a shown marquee off the canvas and ends it. Lighten and Darken steps
// made inside it stay on the canvas (the marquee is XORed away rather than
// the snapshot restored); they are not taken into the snapshot, so Undo still
// returns to the canvas from when the marquee was drawn. Without a marquee
// the canvas is left as it is.
void TakeOffMarquee(EditorState& state);

// The canvas pixels of `area`; pixels outside the canvas's client area read
// as the panel's black border.
gdi::Bitmap CopyCanvasArea(EditorState& state, const gdi::Rect& area);

}  // namespace vellix
