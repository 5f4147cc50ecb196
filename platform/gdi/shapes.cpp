// Rectangle, Ellipse and RoundRect: each shape is one run of pixels per row;
// the brush fills its interior and the pen draws its outline (see
// shape_outline.h), both through the context's ROP2.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/gdi/dc.h"
#include "platform/gdi/shape_outline.h"
#include "platform/gdi/shape_rows.h"

namespace gdi {

namespace {

enum class ShapeKind { Rectangle, Ellipse, RoundRect };

struct ShapeCall {
  ShapeKind kind;
  Rect box;
  int cornerW = 0;
  int cornerH = 0;

  // A one-pixel pen's trace starts on the middle row of the top right
  // corner's ellipse (the whole box's for an ellipse, the top row for a
  // rectangle); a curved shape's brush lies under its pen.
  ThinOutline thinOutline(const Rect& b) const {
    switch (kind) {
      case ShapeKind::Rectangle: return {false, b.top};
      case ShapeKind::Ellipse: return {true, b.top + (b.height() - 1) / 2};
      case ShapeKind::RoundRect: {
        const int ch = std::min(std::abs(cornerH), b.height());
        return {true, b.top + std::max(0, ch - 1) / 2};
      }
    }
    return {};
  }

  ShapeRows rows(const Rect& b, int yFrom, int yTo) const {
    switch (kind) {
      case ShapeKind::Rectangle: return RectangleRows(b, yFrom, yTo);
      case ShapeKind::Ellipse: return EllipseRows(b, yFrom, yTo);
      case ShapeKind::RoundRect: return RoundRectRows(b, cornerW, cornerH, yFrom, yTo);
    }
    return {};
  }
};

// The part of the bitmap the context may paint.
Rect VisibleBounds(const DeviceContext& dc) {
  Rect r = dc.target().bounds();
  if (dc.clipRegion()) r = r.intersected(dc.clipRegion()->bounds());
  return r;
}

// On / off lengths of the one-pixel styled pens.
std::span<const int> StylePattern(PenStyle style) {
  static constexpr std::array<int, 2> kDash{18, 6};
  static constexpr std::array<int, 2> kDot{3, 3};
  static constexpr std::array<int, 4> kDashDot{9, 6, 3, 6};
  static constexpr std::array<int, 6> kDashDotDot{9, 3, 3, 3, 3, 3};
  switch (style) {
    case PenStyle::Dash: return kDash;
    case PenStyle::Dot: return kDot;
    case PenStyle::DashDot: return kDashDot;
    case PenStyle::DashDotDot: return kDashDotDot;
    default: return {};
  }
}

// A shape taller than this gets its style counter started at the first
// visible row instead of at the top.
constexpr int kStyledFullRows = 1 << 16;

void DrawShape(DeviceContext& dc, const ShapeCall& call) {
  const Rect vis = VisibleBounds(dc);
  Rect box = ClampShapeBox(call.box);
  if (vis.empty() || box.empty()) return;
  const Pen& pen = dc.pen();
  if (pen.isNull()) {
    // Without a pen a rectangle (and a shape that comes out as one) is one
    // pixel smaller in width and height; a curved shape keeps its pixels.
    ShapeRows rows = call.rows(box, vis.top, vis.bottom);
    if (rows.rectangle) rows = RectangleRows({box.left, box.top, box.right - 1, box.bottom - 1},
                                             vis.top, vis.bottom);
    PaintShapeFilled(dc, rows, vis);
    return;
  }
  const int width = std::max(1, pen.width);
  if (width == 1) {
    const auto pattern = StylePattern(pen.style);
    if (pattern.empty()) {
      PaintShapeThinOutline(dc, call.rows(box, vis.top - 1, vis.bottom + 1), vis,
                            call.thinOutline(box));
      return;
    }
    const bool full = box.height() <= kStyledFullRows;
    const ShapeRows rows = call.rows(box, full ? box.top : vis.top - 1,
                                     full ? box.bottom : vis.bottom + 1);
    PaintShapeStyledOutline(dc, rows, vis, pattern, call.thinOutline(box));
    return;
  }
  if (pen.style == PenStyle::InsideFrame) {
    // Keep the whole pen inside the box.
    const int before = width / 2, after = width - before;
    const Rect inner{box.left + before, box.top + before, box.right - after + 1,
                     box.bottom - after + 1};
    if (!inner.empty()) box = inner;
  }
  PaintShapeWideOutline(dc, call.rows(box, vis.top - width - 2, vis.bottom + width + 2), vis,
                        width);
}

}  // namespace

void DeviceContext::Rectangle(int l, int t, int r, int b) {
  DrawShape(*this, {ShapeKind::Rectangle, {l, t, r, b}});
}

void DeviceContext::Ellipse(int l, int t, int r, int b) {
  DrawShape(*this, {ShapeKind::Ellipse, {l, t, r, b}});
}

void DeviceContext::RoundRect(int l, int t, int r, int b, int cornerW, int cornerH) {
  DrawShape(*this, {ShapeKind::RoundRect, {l, t, r, b}, cornerW, cornerH});
}

}  // namespace gdi
