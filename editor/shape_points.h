#pragma once
#include <array>
#include <span>

#include "platform/gdi/geometry.h"

namespace vellix {

inline constexpr int kMaxShapePoints = 8;

// The vertices of the last polygon shape drawn for good (a diamond has 4, an
// octagon 8). The region fills read them for the polygon shape codes.
struct ShapePolygon {
  std::array<gdi::Point, kMaxShapePoints> ShapePoints{};
  int ShapePointCount = 0;

  // Keeps the first kMaxShapePoints vertices.
  void store(std::span<const gdi::Point> vertices);
  // The valid vertices (a count outside 0..kMaxShapePoints is clamped).
  std::span<const gdi::Point> vertices() const;
};

}  // namespace vellix
