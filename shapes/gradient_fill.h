#pragma once
#include <array>

#include "editor/shape_points.h"
#include "platform/gdi/color.h"
#include "platform/gdi/dc.h"
#include "shapes/fill_styles.h"
#include "shapes/shape_region.h"

namespace vellix {

struct EditorState;

inline constexpr int kGradientBands = 10;
inline constexpr int kGradientPenWidth = 2;

// The ten band colours of a gradient, darkest first.
using GradientRamp = std::array<gdi::Color, kGradientBands>;

// The colour with `amount` added to each channel, each kept within 0..255.
gdi::Color RaiseColor(gdi::Color c, int amount);

// The canvas ramp: the base raised by 8, 16, .. 80.
GradientRamp CanvasGradientRamp(gdi::Color base);
// The fill panel's ramp: the base raised by 0, 10, .. 90.
GradientRamp SwatchGradientRamp(gdi::Color base);

// The offset at which band `band` (0..10) of a sweep over `extent` pixels
// starts: band * (extent * 0.1 held in single precision), rounded to nearest
// with ties to even. Band 10's start is the sweep's end.
int GradientBandStart(int extent, int band);

// Draws the ten bands of a gradient over `box` with two-pixel pens, through
// the context's current clip: each band is a line at every offset from its
// start to the next band's start, so a later band wins the shared offset.
void DrawGradientBands(gdi::DeviceContext& dc, const FillEntry& gradient, const gdi::Rect& box,
                       const GradientRamp& ramp);

// The gradient fill `fill` (32..39) of the shape's region on `dc`, with the
// canvas ramp of `base`. Other fills and shapes without a region draw nothing.
void GradientFill(gdi::DeviceContext& dc, int fill, gdi::Color base, const FillArea& area);

// The gradient fill of the canvas: FillStyle's gradient in PrimaryColor over
// the region of the shape whose box is (x1, y1)-(x2, y2). The polygon shapes
// (37, 41) take their vertices from `polygon`.
void GradientFill(EditorState& state, ShapeCode shapeCode, int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight,
                  const ShapePolygon& polygon);

}  // namespace vellix
