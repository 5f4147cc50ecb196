/*
 * Draws the filled shapes and the plain line, first as an XOR outline during the drag and then as
 * the finished figure. Each filled shape is a FilledShape constant that RenderFilledShape runs
 * through the same two stages. On Final the last outline is erased, then either DrawBrushFigure
 * draws the figure with pen and brush, or a gradient or texture covers the shape's region.
 * DragStart and DragLast in the canvas state tie the stages together, and the caller's
 * ShapePolygon carries polygon vertices to the region fills.
 */
#include "shapes/shape_render.h"

#include <algorithm>
#include <cstdlib>

#include "editor/editor_state.h"
#include "shapes/fill_styles.h"
#include "shapes/gradient_fill.h"
#include "shapes/rubber_band.h"
#include "shapes/shape_region.h"
#include "shapes/texture_fill.h"

namespace vellix {

namespace {

// Equal coordinates count as +1, which has no effect because the distance it multiplies is then 0.
int Sign(int from, int to) { return to >= from ? 1 : -1; }

// Serves as both outline and figure, so the rubber band has the same corners as the finished
// shape.
void RoundRectFigure(gdi::DeviceContext& dc, gdi::Point a, gdi::Point c) {
  const int r = RoundRectCorner(a, c);
  dc.RoundRect(a.x, a.y, c.x, c.y, r, r);
}

void DiamondOutline(gdi::DeviceContext& dc, gdi::Point a, gdi::Point c) {
  // The temporary array lives until the call returns, which is long enough for the span
  // ClosedSegments takes.
  ClosedSegments(dc, DiamondVertices(a, c));
}

void DiamondFigure(gdi::DeviceContext& dc, gdi::Point a, gdi::Point c) {
  dc.Polygon(DiamondVertices(a, c));
}

void OctagonOutline(gdi::DeviceContext& dc, gdi::Point a, gdi::Point c) {
  ClosedSegments(dc, OctagonVertices(a, c));
}

void OctagonFigure(gdi::DeviceContext& dc, gdi::Point a, gdi::Point c) {
  dc.Polygon(OctagonVertices(a, c));
}

// Wrapping the store in a function gives the 4-point and 8-point arrays one signature, so both fit
// the storePoints pointer.
void StoreDiamond(ShapePolygon& polygon, gdi::Point a, gdi::Point c) {
  polygon.store(DiamondVertices(a, c));
}

void StoreOctagon(ShapePolygon& polygon, gdi::Point a, gdi::Point c) {
  polygon.store(OctagonVertices(a, c));
}

// One filled shape: its rubber-band outline, the finished figure drawn with
// the final pen and brush, the region the gradient and texture fills cover,
// and for the polygons the step that keeps their vertices.
struct FilledShape {
  // Has to draw the same pixels for the same two points, since the erase relies on the second XOR
  // pass cancelling the first.
  OutlineFn outline;
  OutlineFn figure;
  ShapeCode region;
  // Null for shapes whose region needs no vertices; FinishFilledShape checks before calling.
  void (*storePoints)(ShapePolygon& polygon, gdi::Point a, gdi::Point c);
};

// Outline and figure can be one function here, because the selected pen and brush alone make the
// difference between band and finished shape.
constexpr FilledShape kRectangle{RectangleOutline, RectangleOutline, kShapeRectangle, nullptr};
constexpr FilledShape kRoundRect{RoundRectFigure, RoundRectFigure, kShapeRoundRect, nullptr};
constexpr FilledShape kEllipse{EllipseOutline, EllipseOutline, kShapeEllipse, nullptr};
constexpr FilledShape kDiamond{DiamondOutline, DiamondFigure, kShapeDiamond, StoreDiamond};
constexpr FilledShape kOctagon{OctagonOutline, OctagonFigure, kShapeOctagon, StoreOctagon};

// The brush fills (none, solid, hatches, patterns): the figure with a
// ToolSize pen in PrimaryColor and the fill's brush; below the patterns the
// background is transparent so hatch gaps show the canvas.
void DrawBrushFigure(const EditorState& state, gdi::DeviceContext& dc, OutlineFn figure, gdi::Point a,
                     gdi::Point c) {
  // The context arrives in XOR mode from EraseLastOutline.
  dc.SetROP2(gdi::Rop2::CopyPen);
  dc.SelectPen(gdi::Pen::Solid(state.ToolSize, state.PrimaryColor));
  // Declared ahead of the brush, so it outlives the brush and the drawing below.
  gdi::Bitmap scratch;
  const std::optional<gdi::Brush> brush =
      MakeFillBrush(state, state.FillStyle, scratch, state.PrimaryColor);
  // Without a brush nothing is drawn, not even the border, and the rubber band is already gone.
  if (!brush) return;
  dc.SelectBrush(*brush);
  ApplyFillBackground(dc, state.FillStyle);
  figure(dc, a, c);
}

void FinishFilledShape(const FilledShape& shape, EditorState& state,
                       ShapePolygon& polygon, gdi::Point to) {
  const CanvasState& canvas = state.Canvas;
  const gdi::Point a = canvas.DragStart;
  // Comes before the fills because they read the vertices from polygon. It runs for every fill
  // style, but only on Final; a preview leaves polygon alone.
  if (shape.storePoints) shape.storePoints(polygon, a, to);
  const std::optional<FillEntry> fill = FindFill(state.FillStyle);
  // A FillStyle that FindFill does not know is treated as None and takes the brush path.
  const FillKind kind = fill ? fill->kind : FillKind::None;
  const bool regionFill = kind == FillKind::Gradient || kind == FillKind::Texture;
  {
    // The block closes this context before a region fill starts, as TextureFill opens its own on
    // the same window.
    CanvasDC dc(state.CanvasWindow);
    EraseLastOutline(*dc, shape.outline, canvas);
    if (!regionFill) {
      DrawBrushFigure(state, *dc, shape.figure, a, to);
      return;
    }
  }
  // Gradients and textures: no outline; the fill covers the shape's region.
  const int cornerW = shape.region == kShapeRoundRect ? std::abs(to.x - a.x) / 4 : 0;
  // ShapeRegion uses the smaller of the two sizes both ways, which matches RoundRectCorner: a box
  // of 80 by 40 gives 20 and 10, and the corner becomes 10.
  const int cornerH = shape.region == kShapeRoundRect ? std::abs(to.y - a.y) / 4 : 0;
  if (kind == FillKind::Gradient)
    GradientFill(state, shape.region, a.x, a.y, to.x, to.y, cornerW, cornerH, polygon);
  else
    TextureFill(state, shape.region, a.x, a.y, to.x, to.y, cornerW, cornerH, polygon);
}

void RenderFilledShape(const FilledShape& shape, EditorState& state,
                       ShapePolygon& polygon, int x, int y, ShapeStage stage) {
  if (stage == ShapeStage::Preview)
    PreviewOutline(state, shape.outline, {x, y});
  else
    FinishFilledShape(shape, state, polygon, {x, y});
}

}  // namespace

// Half spans are truncated, so an odd span puts the middle nearer the anchor: from (10, 10) to
// (31, 20) it is (20, 15), and dragging back from x = 31 to 10 gives 21.
std::array<gdi::Point, 4> DiamondVertices(gdi::Point a, gdi::Point c) {
  const int mx = a.x + Sign(a.x, c.x) * (std::abs(c.x - a.x) / 2);
  const int my = a.y + Sign(a.y, c.y) * (std::abs(c.y - a.y) / 2);
  return {{{a.x, my}, {mx, c.y}, {c.x, my}, {mx, a.y}}};
}

// Vertices go round the outline in order, as neighbours are joined. The remainder of the division
// ends up beside c: from 0 to 32 the cuts lie at 10 and 20, leaving 12. A span below 3 puts both
// cuts on the anchor.
std::array<gdi::Point, 8> OctagonVertices(gdi::Point a, gdi::Point c) {
  const int sx = Sign(a.x, c.x), sy = Sign(a.y, c.y);
  const int tx = std::abs(c.x - a.x) / 3, ty = std::abs(c.y - a.y) / 3;
  // The second cut is twice the first third from the anchor.
  const int x1 = a.x + sx * tx, x2 = a.x + 2 * sx * tx;
  const int y1 = a.y + sy * ty, y2 = a.y + 2 * sy * ty;
  return {{{a.x, y1}, {a.x, y2}, {x1, c.y}, {x2, c.y}, {c.x, y2}, {c.x, y1}, {x2, a.y},
           {x1, a.y}}};
}

// Absolute distances make the result independent of the drag direction; a side shorter than 4
// pixels gives 0.
int RoundRectCorner(gdi::Point a, gdi::Point c) {
  return std::min(std::abs(c.x - a.x) / 4, std::abs(c.y - a.y) / 4);
}

void DrawRectangleShape(EditorState& state, ShapePolygon& polygon, int x, int y,
                        ShapeStage stage) {
  RenderFilledShape(kRectangle, state, polygon, x, y, stage);
}

void DrawRoundRectShape(EditorState& state, ShapePolygon& polygon, int x, int y,
                        ShapeStage stage) {
  RenderFilledShape(kRoundRect, state, polygon, x, y, stage);
}

void DrawEllipseShape(EditorState& state, ShapePolygon& polygon, int x, int y,
                      ShapeStage stage) {
  RenderFilledShape(kEllipse, state, polygon, x, y, stage);
}

void DrawDiamondShape(EditorState& state, ShapePolygon& polygon, int x, int y,
                      ShapeStage stage) {
  RenderFilledShape(kDiamond, state, polygon, x, y, stage);
}

void DrawOctagonShape(EditorState& state, ShapePolygon& polygon, int x, int y,
                      ShapeStage stage) {
  RenderFilledShape(kOctagon, state, polygon, x, y, stage);
}

// Takes no polygon and ignores FillStyle, so it bypasses RenderFilledShape and repeats the two
// stages itself.
void DrawPlainLine(EditorState& state, int x, int y, ShapeStage stage) {
  if (stage == ShapeStage::Preview) {
    PreviewOutline(state, SegmentOutline, {x, y});
    return;
  }
  CanvasDC dc(state.CanvasWindow);
  EraseLastOutline(*dc, SegmentOutline, state.Canvas);
  // Needed after the erase, which leaves XOR and the one-pixel preview pen selected.
  dc->SetROP2(gdi::Rop2::CopyPen);
  dc->SelectPen(gdi::Pen::Solid(state.ToolSize, state.PrimaryColor));
  SegmentOutline(*dc, state.Canvas.DragStart, {x, y});
}

}  // namespace vellix
