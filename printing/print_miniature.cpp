/*
 * Draws a scaled-down sheet with its labels, shading the marked ones. MiniaturePageFor picks an
 * upright or sideways page and its scale from the template's width, and DrawPrintMiniature turns
 * the template's inches into pixels with that scale. The strip is repainted from the background up
 * on each call, so nothing of an earlier drawing remains.
 */
#include "printing/print_miniature.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/dc.h"

namespace vellix {
namespace {

// Nearest, ties to even; sizes far beyond the strip stay far beyond it.
int Round(float v) {
  // With the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
  const float r = std::nearbyint(v);
  // Converting NaN or a value outside int's range to int is undefined, hence this test and the
  // clamp below.
  if (std::isnan(r)) return 0;
  return static_cast<int>(std::clamp(r, -1.0e6f, 1.0e6f));
}

// Uses the pen and brush selected by the caller. A shape outside the three known ones draws
// nothing.
void DrawLabel(gdi::DeviceContext& dc, int shape, int x, int y, int lw, int lh) {
  switch (shape) {
    case kShapeSquared: dc.Rectangle(x, y, x + lw, y + lh); break;
    case kShapeRound: dc.Ellipse(x, y, x + lw, y + lh); break;
    case kShapeRounded: dc.RoundRect(x, y, x + lw, y + lh, lw / 4, lh / 4); break;
    default: break;
  }
}

}  // namespace

MiniaturePage MiniaturePageFor(const LabelTemplate& t) {
  const float columns = static_cast<float>(t.Columns);
  // Two columns of 4 inches with a 0.25 inch margin and a 0.5 inch gap give 8 + 0.25 + 0.5 = 8.75,
  // so the page lies on its side. There is one gap fewer than columns.
  const float sheetWidth = columns * t.Width + t.LeftMargin + (columns - 1) * t.HSpace;
  // An 8.5 x 11 inch page: round(170 / 8.5) = round(220 / 11) = 20 pixels per
  // inch upright; on its side round(220 / 11) = 20 across and
  // round(140 / 8.5) = 16 down.
  if (sheetWidth > 8.5f) return {0, 56, 220, 140, 20.0f, 16.0f, true};
  return {28, 25, 170, 220, 20.0f, 20.0f, false};
}

void DrawPrintMiniature(gdi::Bitmap& strip, const LabelTemplate& t, const SelectionGrid& marks,
                        gdi::Color face) {
  gdi::DeviceContext dc(strip);
  // A pen in the face colour keeps the strip's background free of a visible outline.
  dc.SelectPen(gdi::Pen::Solid(1, face));
  dc.SelectBrush(gdi::Brush::Solid(face));
  dc.Rectangle(0, 0, kMiniatureWidth, strip.height());

  const MiniaturePage page = MiniaturePageFor(t);
  dc.SelectPen(gdi::Pen::Solid(1, gdi::kBlack));
  dc.SelectBrush(gdi::Brush::Solid(gdi::kWhite));
  dc.Rectangle(page.originX, page.originY, page.originX + page.width, page.originY + page.height);

  // Sizes and gaps are rounded once and then multiplied, so labels come out equally large and
  // evenly spaced. At 20 pixels per inch a 2.63 inch label is 53 pixels and a 0.12 inch gap 2,
  // which puts columns 55 pixels apart.
  const int lm = Round(page.sx * t.LeftMargin);
  const int hs = Round(page.sx * t.HSpace);
  const int lw = Round(page.sx * t.Width);
  const int tm = Round(page.sy * t.TopMargin);
  const int vs = Round(page.sy * t.VSpace);
  const int lh = Round(page.sy * t.Height);
  for (int c = 0; c < t.Columns; ++c) {
    for (int r = 0; r < t.Rows; ++r) {
      const int x = page.originX + lm + (lw + hs) * c;
      const int y = page.originY + tm + (lh + vs) * r;
      dc.SelectBrush(gdi::Brush::Solid(marks.marked(c, r) ? kMarkedLabelColor : gdi::kWhite));
      DrawLabel(dc, t.Shape, x, y, lw, lh);
    }
  }
}

}  // namespace vellix
