/*
 * Draws a dragged line as an XOR rubber band and, on Final, as a shaded tube of parallel segment
 * pairs. DrawTube takes its colours from ShadeRamp, each pass's pen from Line3DPenIndices and the
 * sideways shift from Classify and Offset. Passes run from the outside inwards, so the lighter
 * inner ones paint over the darker edges.
 */
#include "shapes/line3d.h"

#include <algorithm>

#include "editor/editor_state.h"
#include "shapes/rubber_band.h"

namespace vellix {

namespace {

enum class LineDirection { Vertical, Horizontal, Falling, Rising };

// Vertical is tested first, so a click without movement counts as vertical and the sign test only
// sees non-zero differences.
LineDirection Classify(gdi::Point a, gdi::Point p) {
  if (p.x == a.x) return LineDirection::Vertical;
  if (p.y == a.y) return LineDirection::Horizontal;
  const bool sameSign = (p.x - a.x > 0) == (p.y - a.y > 0);
  return sameSign ? LineDirection::Falling : LineDirection::Rising;
}

// The offset of the two segments of pass n across the line, one each side.
gdi::Point Offset(LineDirection direction, int n) {
  switch (direction) {
    case LineDirection::Vertical: return {n, 0};
    case LineDirection::Horizontal: return {0, n};
    case LineDirection::Falling: return {n, -n};
    case LineDirection::Rising: return {n, n};
  }
  return {};
}

// How far the pen index falls per pass.
int PenStep(int toolSize) {
  if (toolSize <= 1) return 3;
  if (toolSize <= 3) return 2;
  return 1;
}

int Darker(int channel) { return std::max(channel - 10, 0); }

void DrawTube(gdi::DeviceContext& dc, gdi::Point a, gdi::Point p, int toolSize,
              gdi::Color colour) {
  const std::array<gdi::Color, 10> pens = ShadeRamp(colour);
  const LineDirection direction = Classify(a, p);
  const std::vector<int> indices = Line3DPenIndices(toolSize);
  // Must start at the same n as Line3DPenIndices, so that the last index meets n = 0, where both
  // segments fall on the dragged line.
  int n = toolSize + 1;
  for (const int index : indices) {
    dc.SelectPen(gdi::Pen::Solid(2, pens[index]));
    const gdi::Point d = Offset(direction, n);
    SegmentOutline(dc, {a.x + d.x, a.y + d.y}, {p.x + d.x, p.y + d.y});
    SegmentOutline(dc, {a.x - d.x, a.y - d.y}, {p.x - d.x, p.y - d.y});
    --n;
  }
}

}  // namespace

// The cap comes before the darkening: a channel of 250 starts at 255 and ends at 165, while 0
// gives 40, 30, 20, 10 and then stays at 0.
std::array<gdi::Color, 10> ShadeRamp(gdi::Color colour) {
  int r = std::min(gdi::RedOf(colour) + 40, 255);
  int g = std::min(gdi::GreenOf(colour) + 40, 255);
  int b = std::min(gdi::BlueOf(colour) + 40, 255);
  std::array<gdi::Color, 10> pens{};
  for (gdi::Color& pen : pens) {
    pen = gdi::Rgb(r, g, b);
    r = Darker(r), g = Darker(g), b = Darker(b);
  }
  return pens;
}

// Tool size 3 gives 9, 7, 5, 3, 1; size 9 gives 9 down to 0 and then 0 again.
std::vector<int> Line3DPenIndices(int toolSize) {
  const int step = PenStep(toolSize);
  std::vector<int> indices;
  int p = 9;
  for (int n = toolSize + 1; n >= 0; --n) {
    indices.push_back(p);
    if (p > 0) p = std::max(p - step, 0);
  }
  return indices;
}

void Draw3DLine(EditorState& state, int x, int y, ShapeStage stage) {
  if (stage == ShapeStage::Preview) {
    PreviewOutline(state, SegmentOutline, {x, y});
    return;
  }
  CanvasDC dc(state.CanvasWindow);
  EraseLastOutline(*dc, SegmentOutline, state.Canvas);
  // EraseLastOutline leaves XOR selected, which would mix the tube's colours with the canvas.
  dc->SetROP2(gdi::Rop2::CopyPen);
  DrawTube(*dc, state.Canvas.DragStart, {x, y}, state.ToolSize, state.PrimaryColor);
}

}  // namespace vellix
