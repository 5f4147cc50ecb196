#pragma once
#include <vector>

#include "platform/gdi/geometry.h"

namespace gdi {

// One row of a filled shape: the pixels x0..x1 (inclusive); empty when x0 > x1.
struct RowRange {
  int x0 = 0;
  int x1 = -1;
  bool empty() const { return x0 > x1; }
  friend bool operator==(const RowRange&, const RowRange&) = default;
};

// The pixels of a closed shape (every one of its rows is one run, or none),
// kept for the rows [first, first + ranges.size()) that a drawing needs. The
// shape itself covers rows [top, bottom).
struct ShapeRows {
  int top = 0;
  int bottom = 0;
  int first = 0;
  std::vector<RowRange> ranges;
  // Every row is the whole width of the box.
  bool rectangle = false;

  // The run of row y; empty outside the shape or the computed rows.
  RowRange at(int y) const {
    if (y < first || y - first >= static_cast<int>(ranges.size())) return {};
    return ranges[y - first];
  }
  // Whether the shape is one pixel (its outline then draws nothing).
  bool singlePixel() const {
    return bottom - top == 1 && at(top).x0 == at(top).x1 && !at(top).empty();
  }
};

// Boxes are normalized with exclusive right and bottom, as GDI takes them;
// only the rows of [yFrom, yTo) are computed. Coordinates are clamped to
// GDI's 27-bit range, so the arithmetic stays exact.
//
// Ellipse: the rows of the ellipse through the centres of the box's
// outermost pixels, as GDI's Bresenham trace of its outline reaches them (see
// shape_rows.cpp); the tips of very narrow, tall boxes are never reached and
// stay empty. A box at most two pixels wide or high is a rectangle.
ShapeRows EllipseRows(const Rect& box, int yFrom, int yTo);
// Rounded rectangle: the quarters of a cornerW x cornerH ellipse (cut down to
// the box) at the corners, straight edges between. Corners at most two
// pixels wide or high leave a rectangle.
ShapeRows RoundRectRows(const Rect& box, int cornerW, int cornerH, int yFrom, int yTo);
ShapeRows RectangleRows(const Rect& box, int yFrom, int yTo);
// The rows of a box with the quarters of an ellipseW x ellipseH ellipse (cut
// down to the box) at its corners, whatever their size; a corner ellipse
// under two pixels wide or high leaves a rectangle. This is the pixel set of
// elliptic and rounded regions.
ShapeRows CorneredRows(const Rect& box, int ellipseW, int ellipseH, int yFrom, int yTo);

// The box clamped to GDI's coordinate range and normalized.
Rect ClampShapeBox(const Rect& box);

}  // namespace gdi
