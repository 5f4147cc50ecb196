/*
 * Paints gradients as bands of parallel lines, each band in one shade of a ramp made by lightening
 * the base colour. A sweep is measured in offsets from its starting edge or corner, which are
 * split into bands and drawn line by line. The canvas form finds the shape's region, clips to it,
 * draws over the whole box and lifts the clip again. The swatch painter calls the band drawing
 * directly, with its own ramp.
 */
#include "shapes/gradient_fill.h"

#include <algorithm>
#include <cmath>

#include "editor/canvas_surface.h"
#include "editor/editor_state.h"

namespace vellix {
namespace {

int Channel(int value) { return std::clamp(value, 0, 255); }

GradientRamp Ramp(gdi::Color base, int first, int step) {
  GradientRamp ramp{};
  for (int k = 0; k < kGradientBands; ++k) ramp[k] = RaiseColor(base, first + step * k);
  return ramp;
}

int SweepExtent(GradientSweep sweep, int w, int h) {
  switch (sweep) {
    case GradientSweep::LeftToRight: return w;
    case GradientSweep::TopToBottom: return h;
    case GradientSweep::DownDiagonal:
    case GradientSweep::UpDiagonal: break;
  }
  // A diagonal line needs w + h offsets to travel from one corner to the opposite one.
  return w + h;
}

// The line of offset o of a sweep over box b.
void DrawBandLine(gdi::DeviceContext& dc, GradientSweep sweep, const gdi::Rect& b, int o) {
  const int h = b.height();
  switch (sweep) {
    case GradientSweep::LeftToRight:
      dc.MoveTo(b.left + o, b.top);
      dc.LineTo(b.left + o, b.bottom);
      return;
    case GradientSweep::TopToBottom:
      dc.MoveTo(b.left, b.top + o);
      dc.LineTo(b.right, b.top + o);
      return;
    // Joins the points whose distances from the left and top edges add up to o, so offset 0
    // touches the top-left corner and w + h the bottom-right. The line ends can lie outside the
    // box.
    case GradientSweep::DownDiagonal:
      dc.MoveTo(b.left + o, b.top);
      dc.LineTo(b.left + o - h, b.bottom);
      return;
    case GradientSweep::UpDiagonal:
      dc.MoveTo(b.left + o, b.bottom);
      dc.LineTo(b.left + o - h, b.top);
      return;
  }
}

}  // namespace

// Channels are limited one by one: (250, 100, 0) raised by 8 gives (255, 108, 8), so the hue can
// shift.
gdi::Color RaiseColor(gdi::Color c, int amount) {
  return gdi::Rgb(Channel(gdi::RedOf(c) + amount), Channel(gdi::GreenOf(c) + amount),
                  Channel(gdi::BlueOf(c) + amount));
}

GradientRamp CanvasGradientRamp(gdi::Color base) { return Ramp(base, 8, 8); }
// Starts at the base colour itself, while the canvas ramp starts 8 above it.
GradientRamp SwatchGradientRamp(gdi::Color base) { return Ramp(base, 0, 10); }

int GradientBandStart(int extent, int band) {
  // For extent 25 the step is 2.5; in the default rounding mode ties go to even, so band 1 starts
  // at 2 and band 3, from 7.5, at 8.
  const float step = static_cast<float>(extent * 0.1);
  // band * step is exact in double, so only the final rounding happens.
  return static_cast<int>(std::nearbyint(static_cast<double>(band) * step));
}

void DrawGradientBands(gdi::DeviceContext& dc, const FillEntry& gradient, const gdi::Rect& box,
                       const GradientRamp& ramp) {
  const gdi::Rect b = box.normalized();
  const int extent = SweepExtent(gradient.sweep, b.width(), b.height());
  for (int band = 0; band < kGradientBands; ++band) {
    // Shade 0 is the darkest, so counting down puts it where the sweep ends.
    const int shade = gradient.darkestFirst ? band : kGradientBands - 1 - band;
    dc.SelectPen(gdi::Pen::Solid(kGradientPenWidth, ramp[shade]));
    const int last = GradientBandStart(extent, band + 1);
    // The end is inclusive: neighbouring bands share an offset, where the later one paints over,
    // and no gap is left between them.
    for (int o = GradientBandStart(extent, band); o <= last; ++o)
      DrawBandLine(dc, gradient.sweep, b, o);
  }
}

void GradientFill(gdi::DeviceContext& dc, int fill, gdi::Color base, const FillArea& area) {
  const std::optional<FillEntry> entry = FindFill(fill);
  // Other fills are ignored, so callers need not check the kind first.
  if (!entry || entry->kind != FillKind::Gradient) return;
  const std::optional<gdi::Region> region = ShapeRegion(area);
  if (!region) return;
  // Needed because the bands cover the whole box and diagonal lines run past it.
  dc.SelectClipRgn(&*region);
  DrawGradientBands(dc, *entry, area.box, CanvasGradientRamp(base));
  dc.SelectClipRgn(nullptr);
}

void GradientFill(EditorState& state, ShapeCode shapeCode, int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight,
                  const ShapePolygon& polygon) {
  CanvasDC dc(state.CanvasWindow);
  GradientFill(*dc, state.FillStyle, state.PrimaryColor,
               {shapeCode, OrderedBox(x1, y1, x2, y2), cornerWidth, cornerHeight,
                polygon.vertices()});
}

}  // namespace vellix
