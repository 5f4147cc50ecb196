#pragma once
#include <optional>
#include <span>

#include "platform/gdi/geometry.h"
#include "platform/gdi/region.h"

namespace vellix {

// The shape codes the region fills take.
enum ShapeCode : int {
  kShapeRectangle = 31,
  kShapeRoundRect = 32,
  kShapeEllipse = 33,
  kShapeOctagon = 37,
  kShapeDiamond = 41,
};

// The area a gradient or texture fill covers: the shape's code, its box
// (corners in any order), the corner ellipse sizes of a rounded rectangle and
// the vertices of a polygon shape.
struct FillArea {
  ShapeCode shapeCode = kShapeRectangle;
  gdi::Rect box;
  int cornerWidth = 0;
  int cornerHeight = 0;
  std::span<const gdi::Point> polygon;
};

// The box with left <= right and top <= bottom.
gdi::Rect OrderedBox(int x1, int y1, int x2, int y2);

// The shape's pixels as a clip region: the rectangle, the rounded rectangle
// (corner ellipse min(corner width, corner height) both ways), the ellipse,
// or the polygon under the alternate rule. An unknown code has no region.
std::optional<gdi::Region> ShapeRegion(const FillArea& area);

}  // namespace vellix
