/*
 * Collects antialiased coverage, one byte per pixel, over a fixed device rectangle. Outlines go
 * through FreeType's rasteriser, which passes its spans to Spans(); quads are clipped and turned
 * into outlines first, while finished masks are merged directly at an offset. Overlaps keep the
 * larger coverage in each case. Device rows grow downwards and FreeType's upwards, so y changes
 * sign between the two.
 */
#include "platform/gdi/glyph_mask.h"

#include FT_OUTLINE_H
#include FT_IMAGE_H

#include <algorithm>
#include <cmath>

namespace gdi {

// An empty or reversed area is stored as all zeros, so that a negative width cannot turn into a
// huge buffer size.
CoverageMask::CoverageMask(FT_Library lib, const Rect& area)
    : lib_(lib), area_(area.empty() ? Rect{} : area),
      cover_(static_cast<std::size_t>(area_.width()) * area_.height(), 0) {}

void CoverageMask::Spans(int y, int count, const FT_Span* spans, void* user) {
  auto& mask = *static_cast<CoverageMask*>(user);
  // FreeType counts rows upwards from the bottom of the area.
  const int row = mask.area_.height() - 1 - y;
  // Rows outside the area are dropped and columns trimmed, because the writes below index the
  // buffer directly.
  if (row < 0 || row >= mask.area_.height()) return;
  std::uint8_t* p = mask.cover_.data() + static_cast<std::size_t>(row) * mask.area_.width();
  for (int i = 0; i < count; ++i) {
    const int x0 = std::max(0, static_cast<int>(spans[i].x));
    const int x1 = std::min(mask.area_.width(), spans[i].x + static_cast<int>(spans[i].len));
    // Coverages of 200 and 100 on one pixel stay 200 instead of adding up past 255.
    for (int x = x0; x < x1; ++x) p[x] = std::max(p[x], spans[i].coverage);
  }
}

void CoverageMask::add(FT_Outline& outline) {
  if (area_.empty() || outline.n_points == 0) return;
  // Moves the caller's outline in place so that the area's bottom left corner is the origin, at 64
  // units per pixel. With left 10 and bottom 20, the pixel position (12, -19) becomes (2, 1).
  FT_Outline_Translate(&outline, -static_cast<FT_Pos>(area_.left) * 64,
                       static_cast<FT_Pos>(area_.bottom) * 64);
  FT_Raster_Params params{};
  // Direct mode delivers spans to the callback instead of filling a bitmap; the clip box limits
  // them to the area.
  params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
  params.gray_spans = &CoverageMask::Spans;
  params.user = this;
  params.clip_box = {0, 0, area_.width(), area_.height()};
  FT_Outline_Render(lib_, &outline, &params);
}

void CoverageMask::add(const CoverageMask& image, int dx, int dy) {
  const Rect& from = image.area_;
  // Only pixels that both masks cover are visited; the offset is subtracted again to find the
  // source pixel.
  const Rect to =
      Rect{from.left + dx, from.top + dy, from.right + dx, from.bottom + dy}.intersected(area_);
  for (int y = to.top; y < to.bottom; ++y) {
    const std::uint8_t* src = image.row(y - dy);
    std::uint8_t* dst = cover_.data() + static_cast<std::size_t>(y - area_.top) * area_.width();
    for (int x = to.left; x < to.right; ++x) {
      std::uint8_t& d = dst[x - area_.left];
      d = std::max(d, src[x - dx - from.left]);
    }
  }
}

namespace {

// The part of a convex polygon on the inner side of one edge of a box
// (Sutherland-Hodgman), so that only coordinates near the area reach the
// rasteriser however long a bar is.
template <class Inside, class Cut>
std::vector<PointF> ClipEdge(const std::vector<PointF>& in, Inside inside, Cut cut) {
  std::vector<PointF> out;
  // Treats the points as a closed ring, keeping inside points and adding one where an edge
  // crosses. A square with one corner outside comes back with five points.
  for (std::size_t i = 0; i < in.size(); ++i) {
    const PointF& p = in[i];
    const PointF& q = in[(i + 1) % in.size()];
    if (inside(p)) out.push_back(p);
    if (inside(p) != inside(q)) out.push_back(cut(p, q));
  }
  return out;
}

// The cuts divide by the difference of two coordinates, which is not zero because ClipEdge calls
// them only for points on opposite sides.
std::vector<PointF> ClipToBox(std::vector<PointF> poly, double l, double t, double r, double b) {
  const auto atX = [](double x) {
    return [x](const PointF& p, const PointF& q) {
      return PointF{x, p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x)};
    };
  };
  const auto atY = [](double y) {
    return [y](const PointF& p, const PointF& q) {
      return PointF{p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y), y};
    };
  };
  poly = ClipEdge(poly, [l](const PointF& p) { return p.x >= l; }, atX(l));
  poly = ClipEdge(poly, [r](const PointF& p) { return p.x <= r; }, atX(r));
  poly = ClipEdge(poly, [t](const PointF& p) { return p.y >= t; }, atY(t));
  poly = ClipEdge(poly, [b](const PointF& p) { return p.y <= b; }, atY(b));
  return poly;
}

}  // namespace

void CoverageMask::add(const Quad& quad) {
  if (area_.empty()) return;
  // The box is one pixel larger on each side, so edges created by clipping fall outside the
  // visible area.
  const std::vector<PointF> poly = ClipToBox({quad.p[0], quad.p[1], quad.p[2], quad.p[3]}, area_.left - 1, area_.top - 1,
                                             area_.right + 1, area_.bottom + 1);
  if (poly.size() < 3) return;
  std::vector<FT_Vector> points;
  // Converts to 26.6 units with y up: (1.5, 2) becomes (96, -128).
  for (const PointF& p : poly) points.push_back({std::lround(p.x * 64), std::lround(-p.y * 64)});
  std::vector<char> tags(points.size(), FT_CURVE_TAG_ON);
  // A contour is given by the index of its last point. The outline only points at these locals,
  // which must live until add() returns.
  short lastPoint = static_cast<short>(points.size() - 1);
  FT_Outline outline{};
  outline.n_contours = 1;
  outline.n_points = static_cast<short>(points.size());
  outline.points = points.data();
  outline.tags = tags.data();
  outline.contours = &lastPoint;
  add(outline);
}

// Flips y and rounds outwards to include partly covered pixels: yMin -32 and yMax 96 give top -2
// and bottom 1.
Rect DeviceBoxOf(const FT_BBox& box) {
  // Clamped so that a far-away glyph still gives a valid rectangle.
  const auto px = [](double v) { return static_cast<int>(std::clamp(v, -1e9, 1e9)); };
  return {px(std::floor(box.xMin / 64.0)), px(std::floor(-box.yMax / 64.0)),
          px(std::ceil(box.xMax / 64.0)), px(std::ceil(-box.yMin / 64.0))};
}

}  // namespace gdi
