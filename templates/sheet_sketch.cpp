#include "templates/sheet_sketch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vellix {
namespace {

// The box a Letter page fills, upright and on its side.
constexpr int kPortraitWidth = 170;
constexpr int kPortraitHeight = 220;
constexpr int kLandscapeWidth = 220;
constexpr int kLandscapeHeight = 140;

// Measures beyond this many pixels are cut to it; nothing that far shows.
constexpr double kMaxPixels = 1 << 24;

int ScaleRound(double pixels) { return static_cast<int>(std::nearbyint(pixels)); }

int Pixels(int scale, float inches) {
  // The product of a float and a small whole number is exact in a double.
  const double v = std::nearbyint(static_cast<double>(scale) * inches);
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::clamp(v, -kMaxPixels, kMaxPixels));
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// The indexes 0 .. count - 1 of a row of boxes at origin + step x i, each
// `extent` long, that can touch [lo, hi); `first` > `last` when none can.
// Boxes that coincide (step 0) are drawn once: drawing the same box again
// paints the same pixels.
struct IndexRange {
  std::int64_t first = 0;
  std::int64_t last = -1;
};

IndexRange VisibleIndexes(std::int64_t origin, std::int64_t step, std::int64_t extent, int count,
                          std::int64_t lo, std::int64_t hi) {
  // One pixel of slack either side for the outline.
  const std::int64_t near = std::min<std::int64_t>(0, extent) - 1;
  const std::int64_t far = std::max<std::int64_t>(0, extent) + 1;
  if (count <= 0) return {};
  if (step == 0) {
    const bool shows = origin + far >= lo && origin + near < hi;
    return shows ? IndexRange{0, 0} : IndexRange{};
  }
  // origin + step*i + far >= lo and origin + step*i + near < hi.
  std::int64_t a = lo - far - origin;      // step*i >= a
  std::int64_t b = hi - 1 - near - origin;  // step*i <= b
  std::int64_t first;
  std::int64_t last;
  if (step > 0) {
    first = -FloorDiv(-a, step);
    last = FloorDiv(b, step);
  } else {
    first = -FloorDiv(b, -step) ;
    last = FloorDiv(-a, -step);
  }
  return {std::max<std::int64_t>(first, 0), std::min<std::int64_t>(last, count - 1)};
}

void DrawPage(gdi::DeviceContext& dc, int areaHeight, const SketchStyle& style, gdi::Point offset,
              int width, int height) {
  dc.SelectPen(gdi::Pen::Solid(1, style.ground));
  dc.SelectBrush(gdi::Brush::Solid(style.ground));
  dc.Rectangle(0, 0, kSketchAreaWidth, areaHeight);
  dc.SelectPen(gdi::Pen::Solid(1, style.pageOutline));
  dc.SelectBrush(gdi::Brush::Solid(gdi::kWhite));
  dc.Rectangle(offset.x, offset.y, offset.x + width, offset.y + height);
}

// A disc `diameter` inches across centred on the label's box.
void DrawCentredDisc(gdi::DeviceContext& dc, const LabelTemplate& t, float diameter, int x, int y, int lw,
                     int lh) {
  if (!(t.Width > 0) || !(t.Height > 0)) return;
  const double rx = 0.5 * lw * diameter / t.Width, ry = 0.5 * lh * diameter / t.Height;
  const double cx = x + 0.5 * lw, cy = y + 0.5 * lh;
  dc.Ellipse(ScaleRound(cx - rx), ScaleRound(cy - ry), ScaleRound(cx + rx), ScaleRound(cy + ry));
}

void DrawLabel(gdi::DeviceContext& dc, const LabelTemplate& t, int x, int y, int lw, int lh) {
  switch (t.Shape) {
    case kShapeSquared: dc.Rectangle(x, y, x + lw, y + lh); break;
    case kShapeRound:
    case kShapeOval: dc.Ellipse(x, y, x + lw, y + lh); break;
    case kShapeRounded: dc.RoundRect(x, y, x + lw, y + lh, lw / 4, lh / 4); break;
    case kShapeDisc:
      // The disc, then its hole in the sketch's ground.
      DrawCentredDisc(dc, t, t.Diameter, x, y, lw, lh);
      DrawCentredDisc(dc, t, t.HoleDiameter, x, y, lw, lh);
      break;
    default: break;
  }
}

// The labels of one grid, those that can touch the target.
void DrawGrid(gdi::DeviceContext& dc, const LabelTemplate& t, const SketchLayout& l) {
  const gdi::Rect target = dc.target().bounds();
  const std::int64_t x0 = std::int64_t{l.offset.x} + l.lx;
  const std::int64_t y0 = std::int64_t{l.offset.y} + l.ty;
  const std::int64_t stepX = std::int64_t{l.lw} + l.hs;
  const std::int64_t stepY = std::int64_t{l.lh} + l.vs;
  const IndexRange columns = VisibleIndexes(x0, stepX, l.lw, t.Columns, target.left, target.right);
  const IndexRange rows = VisibleIndexes(y0, stepY, l.lh, t.Rows, target.top, target.bottom);
  for (std::int64_t c = columns.first; c <= columns.last; ++c) {
    for (std::int64_t r = rows.first; r <= rows.last; ++r) {
      DrawLabel(dc, t, static_cast<int>(x0 + stepX * c), static_cast<int>(y0 + stepY * r), l.lw, l.lh);
    }
  }
}

}  // namespace

float NeededSheetWidth(const LabelTemplate& t) {
  const float columns = static_cast<float>(t.Columns);
  return columns * t.Width + t.LeftMargin + (columns - 1.0f) * t.HSpace;
}

SketchLayout LayoutSheetSketch(const LabelTemplate& t, const SketchStyle& style, PaperInches paper) {
  SketchLayout l;
  float needed = NeededSheetWidth(t);
  for (const LabelLayout& layout : t.MoreLayouts) needed = std::max(needed, NeededSheetWidth(LayoutSheet(t, layout)));
  l.landscape = needed > paper.width;
  l.offset = l.landscape ? style.landscape : style.portrait;
  const SketchPage page = l.landscape ? FitPaperInBox(paper, true, kLandscapeWidth, kLandscapeHeight)
                                      : FitPaperInBox(paper, false, kPortraitWidth, kPortraitHeight);
  l.pageWidth = page.width;
  l.pageHeight = page.height;
  l.sx = page.sx;
  l.sy = page.sy;
  l.lx = Pixels(l.sx, t.LeftMargin);
  l.hs = Pixels(l.sx, t.HSpace);
  l.ty = Pixels(l.sy, t.TopMargin);
  l.vs = Pixels(l.sy, t.VSpace);
  l.lw = Pixels(l.sx, t.Width);
  l.lh = Pixels(l.sy, t.Height);
  return l;
}

void DrawSheetSketch(gdi::DeviceContext& dc, int areaHeight, const LabelTemplate& t,
                     const SketchStyle& style, PaperInches paper) {
  const SketchLayout l = LayoutSheetSketch(t, style, paper);
  DrawPage(dc, areaHeight, style, l.offset, l.pageWidth, l.pageHeight);
  dc.SelectPen(gdi::Pen::Solid(1, gdi::kBlack));
  dc.SelectBrush(gdi::Brush::Solid(gdi::kWhite));
  if (t.MoreLayouts.empty()) {
    DrawGrid(dc, t, l);
    return;
  }
  // Every layout on the one page, turned as the widest needs.
  for (const LabelLayout& layout : SheetLayouts(t)) {
    const LabelTemplate grid = LayoutSheet(t, layout);
    SketchLayout gl = LayoutSheetSketch(grid, style, paper);
    if (gl.landscape != l.landscape) {
      gl = l;
      gl.lx = Pixels(l.sx, grid.LeftMargin);
      gl.hs = Pixels(l.sx, grid.HSpace);
      gl.ty = Pixels(l.sy, grid.TopMargin);
      gl.vs = Pixels(l.sy, grid.VSpace);
    }
    DrawGrid(dc, grid, gl);
  }
}

void DrawBlankSheetSketch(gdi::DeviceContext& dc, int areaHeight, const SketchStyle& style) {
  DrawPage(dc, areaHeight, style, style.portrait, kPortraitWidth, kPortraitHeight);
}

}  // namespace vellix
