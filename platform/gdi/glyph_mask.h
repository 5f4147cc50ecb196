#pragma once
// Anti-aliased coverage of a piece of text over a rectangle of the device,
// built by rasterising outlines (glyphs, underline and strike-out bars).
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include <cstdint>
#include <vector>

#include "platform/gdi/geometry.h"
#include "platform/gdi/text_layout.h"

namespace gdi {

class CoverageMask {
 public:
  CoverageMask(FT_Library lib, const Rect& area);

  const Rect& area() const { return area_; }
  // Coverage 0..255 of device row y (inside area()), indexed from area().left.
  const std::uint8_t* row(int y) const {
    return cover_.data() + static_cast<std::size_t>(y - area_.top) * area_.width();
  }

  // Adds an outline given in device pixels as 26.6 values with y negated (so
  // y grows upwards, as FreeType has it). Where outlines overlap the larger
  // coverage wins. Parts outside the area are cut off. The outline is moved.
  void add(FT_Outline& outline);
  // Adds another mask moved by (dx, dy), the larger coverage winning.
  void add(const CoverageMask& image, int dx, int dy);
  // Adds a convex quadrilateral given in device pixels.
  void add(const Quad& quad);

 private:
  static void Spans(int y, int count, const FT_Span* spans, void* user);
  FT_Library lib_;
  Rect area_;
  std::vector<std::uint8_t> cover_;
};

// The device pixels that a FreeType box (26.6, y up) touches.
Rect DeviceBoxOf(const FT_BBox& box);

}  // namespace gdi
