/*
 * Keeps a polygon's vertices in a fixed array; extra ones are dropped.
 */
#include "editor/shape_points.h"

#include <algorithm>

namespace vellix {

void ShapePolygon::store(std::span<const gdi::Point> vertices) {
  const std::size_t n = std::min(vertices.size(), ShapePoints.size());
  std::copy_n(vertices.begin(), n, ShapePoints.begin());
  ShapePointCount = static_cast<int>(n);
}

std::span<const gdi::Point> ShapePolygon::vertices() const {
  // The count is a public field, so it is bounded again before it sizes the span.
  const int n = std::clamp(ShapePointCount, 0, kMaxShapePoints);
  return std::span<const gdi::Point>(ShapePoints.data(), static_cast<std::size_t>(n));
}

}  // namespace vellix
