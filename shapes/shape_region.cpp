/*
 * Turns a shape code and box into a clip region, ordering the box's corners first so that the
 * direction of the drag doesn't matter.
 */
#include "shapes/shape_region.h"

#include <algorithm>

namespace vellix {

gdi::Rect OrderedBox(int x1, int y1, int x2, int y2) {
  return gdi::Rect{x1, y1, x2, y2}.normalized();
}

std::optional<gdi::Region> ShapeRegion(const FillArea& area) {
  const gdi::Rect b = area.box.normalized();
  switch (area.shapeCode) {
    case kShapeRectangle: return gdi::Region::FromRect(b);
    case kShapeRoundRect: {
      const int corner = std::min(area.cornerWidth, area.cornerHeight);
      return gdi::Region::RoundRect(b.left, b.top, b.right, b.bottom, corner, corner);
    }
    case kShapeEllipse: return gdi::Region::Ellipse(b.left, b.top, b.right, b.bottom);
    case kShapeOctagon:
    // The box plays no part here: the vertices alone set the area, so they must belong to the same
    // drag.
    case kShapeDiamond: return gdi::Region::Polygon(area.polygon, gdi::PolyFillMode::Alternate);
    default: return std::nullopt;
  }
}

}  // namespace vellix
