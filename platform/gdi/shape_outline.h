#pragma once
#include <span>

#include "platform/gdi/dc.h"
#include "platform/gdi/shape_rows.h"

namespace gdi {

// Painters of a closed shape given by its rows, on the rows of `visible`
// (the part of the bitmap the context may paint). Each paints the interior
// with the context's brush and the outline with its pen colour, both
// through its ROP2, and no pixel twice, so an XOR preview drawn twice is
// gone again. `rows` must hold the visible rows and the few around them
// that each painter names.

// No outline: the whole shape takes the brush. Needs the visible rows.
void PaintShapeFilled(DeviceContext& dc, const ShapeRows& rows, const Rect& visible);

// How a one-pixel pen meets the brush and where its trace starts.
struct ThinOutline {
  // A curved shape's brush fills all its rows and the pen combines on top,
  // so under ROP2 the outline pixels get both; a rectangle's brush fills
  // only inside the outline.
  bool brushUnderPen = false;
  // The row whose rightmost pixel starts the trace: the middle row of the
  // top right corner's ellipse (the box's top row for a rectangle). A
  // curved shape that comes out as a rectangle is drawn as one.
  int startRow = 0;
};

// One-pixel solid pen: the outline is the shape's pixels that have a
// four-neighbour outside it; a one-pixel shape has no outline and no
// interior. A shape one pixel wide or high is traced out and back, so its
// inner pixels are combined twice. Needs one row above and below the
// visible ones.
void PaintShapeThinOutline(DeviceContext& dc, const ShapeRows& rows, const Rect& visible,
                           const ThinOutline& how);

// One-pixel styled pen (`pattern` gives alternate on / off lengths): the same
// outline traced counter-clockwise from its start pixel with one style
// counter; off pixels take the background colour when the background mode
// is opaque. Where the trace passes a pixel twice, the second pass is
// painted over the first. Needs every row of the shape for the counter to
// be right.
void PaintShapeStyledOutline(DeviceContext& dc, const ShapeRows& rows, const Rect& visible,
                             std::span<const int> pattern, const ThinOutline& how);

// Pen of `width` > 1 straddling the outline: each outline pixel is a round
// dab of the pen, and each diagonal step of the outline a band as wide as a
// diagonal line of that pen. Needs width + 2 rows above and below the
// visible ones.
void PaintShapeWideOutline(DeviceContext& dc, const ShapeRows& rows, const Rect& visible,
                           int width);

}  // namespace gdi
