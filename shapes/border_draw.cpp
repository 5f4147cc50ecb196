/*
 * Draws a decorative frame along a dragged box, as an ellipse, rectangle or rounded rectangle. The
 * three public functions pair a figure with the outline used for its rubber band and pass both to
 * RenderBorder, which either previews the band or finishes the border. Finishing erases the band
 * and draws concentric rings, as plain lines or as a shaded bevel, with DrawBorderRing drawing one
 * ring at a given inset. Line styles, counts, kind and colour come from the editor state.
 */
#include "shapes/border_draw.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "editor/editor_state.h"
#include "platform/ui/message_box.h"
#include "shapes/line3d.h"
#include "shapes/rubber_band.h"

namespace vellix {

namespace {

enum class BorderFigure { Ellipse, Rectangle, RoundRect };
// Rectangle rings of line frames and bevel inner lines are four line
// segments; the bevel's own rings use the rectangle primitive.
enum class RingLines { Segments, Primitive };

// FinishBorder sorts the corners, so left <= right and top <= bottom whichever way the drag went.
struct BorderBox {
  int left, top, right, bottom;
};

void RoundRectBorderOutline(gdi::DeviceContext& dc, gdi::Point a, gdi::Point c) {
  // The two points come unsorted from the drag, hence abs. The finished rings take their corners
  // from BorderCorner instead, which differs for sides of 5 pixels or less.
  const int r = std::min(std::abs(c.x - a.x) / 3, std::abs(c.y - a.y) / 3);
  dc.RoundRect(a.x, a.y, c.x, c.y, r, r);
}

// A third of a side above 5 pixels, the side itself otherwise.
int BorderCorner(int side) { return side > 5 ? side / 3 : side; }

void DrawBorderRing(gdi::DeviceContext& dc, BorderFigure figure, RingLines lines,
                    const BorderBox& box, int i) {
  // Each ring is 2 * i pixels narrower and lower than the box: at i = 10 a box 100 wide gives a
  // ring 80 wide. An inset beyond half a side makes the corners cross, and the abs calls below
  // keep the round corner sizes from going negative.
  const gdi::Point a{box.left + i, box.top + i}, c{box.right - i, box.bottom - i};
  switch (figure) {
    case BorderFigure::Ellipse:
      EllipseOutline(dc, a, c);
      break;
    case BorderFigure::Rectangle:
      if (lines == RingLines::Segments)
        FrameOutline(dc, a, c);
      else
        RectangleOutline(dc, a, c);
      break;
    case BorderFigure::RoundRect: {
      // A ring of 90 x 4 gives w = 30 and h = 4, and the smaller, 4, rounds both directions.
      const int w = BorderCorner(std::abs(c.x - a.x)), h = BorderCorner(std::abs(c.y - a.y));
      if (w == 0 || h == 0)
        dc.RoundRect(a.x, a.y, c.x, c.y, w, h);
      else
        dc.RoundRect(a.x, a.y, c.x, c.y, std::min(w, h), std::min(w, h));
      break;
    }
  }
}

gdi::Pen LinePen(int style, gdi::Color colour) {
  constexpr std::array<gdi::PenStyle, 3> kStyles{gdi::PenStyle::Solid, gdi::PenStyle::Dash,
                                                 gdi::PenStyle::Dot};
  // A style outside 1 to 3 draws solid. The pen is one unit wide because GDI's dashed and dotted
  // pens need that width.
  const gdi::PenStyle penStyle = style >= 1 && style <= 3 ? kStyles[style - 1] : kStyles[0];
  return {penStyle, 1, colour};
}

// Rings at insets first .. first + count - 1 with the pen of a line style.
void DrawLineRings(gdi::DeviceContext& dc, gdi::Color colour, BorderFigure figure, const BorderBox& box,
                   int style, int first, int count) {
  dc.SelectPen(LinePen(style, colour));
  for (int i = first; i < first + count; ++i)
    DrawBorderRing(dc, figure, RingLines::Segments, box, i);
}

void DrawLineFrame(const EditorState& state, gdi::DeviceContext& dc, BorderFigure figure, const BorderBox& box) {
  const gdi::Color ink = state.PrimaryColor;
  DrawLineRings(dc, ink, figure, box, state.OuterLineStyle, 0, state.OuterLineCount);
  // Inner lines start five insets after the outer count: three outer lines take insets 0 to 2 and
  // the inner ones begin at 8. A box of 20 pixels or less on either side gets the outer lines
  // alone.
  if (box.right - box.left > 20 && box.bottom - box.top > 20)
    DrawLineRings(dc, ink, figure, box, state.InnerLineStyle, state.OuterLineCount + 5,
                  state.InnerLineCount);
}

// The pen index of each bevel ring, outermost first.
std::vector<int> BevelPens(bool wide) {
  // Indexes into the ten-colour ramp, so they must stay within 0 to 9. The second half mirrors the
  // first; the narrow bevel has 10 rings and uses just the odd indexes, the wide one has 20 and
  // uses each index twice.
  if (!wide) return {9, 7, 5, 3, 1, 1, 3, 5, 7, 9};
  std::vector<int> pens;
  for (int k = 0; k < 10; ++k) pens.push_back(9 - k);
  for (int k = 0; k < 10; ++k) pens.push_back(k);
  return pens;
}

void DrawBevel(const EditorState& state, gdi::DeviceContext& dc, BorderFigure figure, const BorderBox& box,
               bool wide) {
  const std::array<gdi::Color, 10> ramp = ShadeRamp(state.PrimaryColor);
  const std::vector<int> pens = BevelPens(wide);
  for (std::size_t i = 0; i < pens.size(); ++i) {
    // The pen is 2 wide while rings are 1 apart, so neighbouring rings overlap and a later ring
    // covers part of the one before. Drawing order therefore affects the shading.
    dc.SelectPen(gdi::Pen::Solid(2, ramp[pens[i]]));
    DrawBorderRing(dc, figure, RingLines::Primitive, box, static_cast<int>(i));
  }
  // Starts five insets after the last place a bevel ring could follow: 10 rings lead to 15, 20
  // rings to 25. The outer style and count play no part in a bevel.
  if (!state.BevelLinesOff)
    DrawLineRings(dc, state.PrimaryColor, figure, box, state.InnerLineStyle, wide ? 25 : 15, state.InnerLineCount);
}

void FinishBorder(OutlineFn outline, BorderFigure figure, EditorState& state, int x,
                  int y) {
  const CanvasState& canvas = state.Canvas;
  const gdi::Point a = canvas.DragStart;
  const BorderBox box{std::min(a.x, x), std::min(a.y, y), std::max(a.x, x), std::max(a.y, y)};
  // Kind 2 is the wide bevel and 3 the narrow one; other values draw a line frame.
  const bool bevel = state.BorderKind == 2 || state.BorderKind == 3;
  // Only the width is checked; a wide bevel needs 60 pixels, a narrow one 40.
  const bool tooSmall = bevel && box.right - box.left < (state.BorderKind == 2 ? 60 : 40);
  {
    CanvasDC dc(state.CanvasWindow);
    // The band goes first, even when the box proves too small, so that it does not stay on the
    // canvas. Erasing after the border was drawn would run over the new rings.
    EraseLastOutline(*dc, outline, canvas);
    dc->SetROP2(gdi::Rop2::CopyPen);
    if (!tooSmall) {
      if (bevel)
        DrawBevel(state, *dc, figure, box, state.BorderKind == 2);
      else
        DrawLineFrame(state, *dc, figure, box);
    }
  }
  // Shown after the canvas context is released; the rubber band is gone.
  if (tooSmall) platform::MessageBox(platform::MessageKind::Information, kBorderTooSmall);
}

void RenderBorder(OutlineFn outline, BorderFigure figure, EditorState& state, int x,
                  int y, ShapeStage stage) {
  // Both stages must be given the same outline function, since finishing uses it to erase what the
  // preview drew. Stages other than Preview finish the border.
  if (stage == ShapeStage::Preview)
    PreviewOutline(state, outline, {x, y});
  else
    FinishBorder(outline, figure, state, x, y);
}

}  // namespace

void DrawEllipseBorder(EditorState& state, int x, int y, ShapeStage stage) {
  RenderBorder(EllipseOutline, BorderFigure::Ellipse, state, x, y, stage);
}

void DrawRectangleBorder(EditorState& state, int x, int y, ShapeStage stage) {
  RenderBorder(FrameOutline, BorderFigure::Rectangle, state, x, y, stage);
}

void DrawRoundRectBorder(EditorState& state, int x, int y, ShapeStage stage) {
  RenderBorder(RoundRectBorderOutline, BorderFigure::RoundRect, state, x, y, stage);
}

}  // namespace vellix
