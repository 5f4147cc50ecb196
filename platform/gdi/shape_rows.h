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

// The pixels of a closed shape (every one of its rows is one run), kept for
// the rows [first, first + ranges.size()) that a drawing needs. The shape
// itself covers rows [top, bottom).
struct ShapeRows {
  int top = 0;
  int bottom = 0;
  int first = 0;
  std::vector<RowRange> ranges;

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
// Ellipse: the pixels whose centres lie within the ellipse through the
// centres of the box's outermost pixels, sampled as a midpoint ellipse does
// (see shape_rows.cpp). A box one pixel wide or high is a line.
ShapeRows EllipseRows(const Rect& box, int yFrom, int yTo);
// Rounded rectangle: quarter ellipses of a cornerW x cornerH ellipse (clamped
// to the box) at the corners, straight edges between.
ShapeRows RoundRectRows(const Rect& box, int cornerW, int cornerH, int yFrom, int yTo);
ShapeRows RectangleRows(const Rect& box, int yFrom, int yTo);

// The box clamped to GDI's coordinate range and normalized.
Rect ClampShapeBox(const Rect& box);

}  // namespace gdi
