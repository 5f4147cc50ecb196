// Closed-shape behaviour the reference pictures do not show: huge and
// degenerate boxes, shapes cut by the bitmap's edge, each pixel painted once,
// styled outlines, and the exactness of the ellipse rows at large sizes.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/gdi/dc.h"
#include "platform/gdi/shape_rows.h"

namespace {

using gdi::Bitmap;
using gdi::Brush;
using gdi::Color;
using gdi::DeviceContext;
using gdi::Pen;
using gdi::PenStyle;

constexpr Color kGrey = 0x808080;
constexpr Color kPenColor = 0x0000FF;
constexpr Color kBrushColor = 0x00AA00;

using DrawFn = std::function<void(DeviceContext&, int dx, int dy)>;

struct Shape {
  const char* name;
  DrawFn draw;  // draws the shape moved by (dx, dy)
};

const Shape kShapes[] = {
    {"rectangle",
     [](DeviceContext& dc, int dx, int dy) { dc.Rectangle(-30 + dx, -20 + dy, 70 + dx, 61 + dy); }},
    {"ellipse",
     [](DeviceContext& dc, int dx, int dy) { dc.Ellipse(-30 + dx, -20 + dy, 71 + dx, 60 + dy); }},
    {"roundrect", [](DeviceContext& dc, int dx,
                     int dy) { dc.RoundRect(-30 + dx, -20 + dy, 70 + dx, 60 + dy, 41, 30); }},
};

struct PenCase {
  const char* name;
  Pen pen;
};

const PenCase kPens[] = {
    {"solid1", Pen::Solid(1, kPenColor)},      {"dot1", {PenStyle::Dot, 1, kPenColor}},
    {"dash1", {PenStyle::Dash, 1, kPenColor}}, {"solid2", Pen::Solid(2, kPenColor)},
    {"solid7", Pen::Solid(7, kPenColor)},      {"null", Pen::Null()},
};

Bitmap Render(int w, int h, Color ground, const Pen& pen, const Brush& brush, gdi::Rop2 op,
              const DrawFn& draw, int dx, int dy) {
  Bitmap bmp(w, h, ground);
  DeviceContext dc(bmp);
  dc.SelectPen(pen);
  dc.SelectBrush(brush);
  dc.SetROP2(op);
  dc.SetBkColor(0xFFFFFF);
  draw(dc, dx, dy);
  return bmp;
}

// A shape cut by the bitmap's edges (only the rows near the visible ones are
// computed) must give the same pixels as the whole shape drawn on a larger
// bitmap. The offset is a multiple of 8, so the hatch lines up as well.
TEST(ClosedShapes, CutByTheBitmapEdgeLikeTheWholeShape) {
  const Brush hatch = Brush::Hatch(gdi::HatchStyle::DiagCross, 0xFF0000);
  for (const Shape& shape : kShapes)
    for (const PenCase& p : kPens) {
      const Bitmap cut = Render(40, 30, kGrey, p.pen, hatch, gdi::Rop2::CopyPen, shape.draw, 0, 0);
      const Bitmap whole =
          Render(160, 120, kGrey, p.pen, hatch, gdi::Rop2::CopyPen, shape.draw, 40, 32);
      int differing = 0;
      for (int y = 0; y < cut.height(); ++y)
        for (int x = 0; x < cut.width(); ++x) differing += cut.at(x, y) != whole.at(x + 40, y + 32);
      EXPECT_EQ(differing, 0) << shape.name << " " << p.name;
    }
}

// Drawn with XOR on black, a shape must look exactly as drawn with COPY:
// a pixel painted by both the brush and the pen, or twice by the pen, would
// show a mixed colour or black.
TEST(ClosedShapes, PaintEachPixelOnce) {
  for (const Shape& shape : kShapes)
    for (const PenCase& p : kPens) {
      const Brush brush = Brush::Solid(kBrushColor);
      const Bitmap copy = Render(120, 100, 0, p.pen, brush, gdi::Rop2::CopyPen, shape.draw, 40, 30);
      const Bitmap xored = Render(120, 100, 0, p.pen, brush, gdi::Rop2::XorPen, shape.draw, 40, 30);
      EXPECT_EQ(copy, xored) << shape.name << " " << p.name;
    }
}

// A styled one-pixel outline with an opaque background covers exactly the
// pixels of the solid outline, in the pen colour and in the background colour.
TEST(ClosedShapes, StyledOutlineCoversTheSolidOutline) {
  for (const Shape& shape : kShapes)
    for (PenStyle style : {PenStyle::Dot, PenStyle::Dash, PenStyle::DashDot}) {
      const Brush hollow = Brush::Hollow();
      const Bitmap solid = Render(120, 100, kGrey, Pen::Solid(1, kPenColor), hollow,
                                  gdi::Rop2::CopyPen, shape.draw, 40, 30);
      const Bitmap styled = Render(120, 100, kGrey, {style, 1, kPenColor}, hollow,
                                   gdi::Rop2::CopyPen, shape.draw, 40, 30);
      int on = 0, off = 0, wrong = 0;
      for (std::size_t i = 0; i < solid.pixels().size(); ++i) {
        const Color s = solid.pixels()[i], t = styled.pixels()[i];
        if (s == kGrey)
          wrong += t != kGrey;
        else if (t == kPenColor)
          ++on;
        else if (t == 0xFFFFFF)
          ++off;
        else
          ++wrong;
      }
      EXPECT_EQ(wrong, 0) << shape.name;
      EXPECT_GT(on, 0) << shape.name;
      EXPECT_GT(off, 0) << shape.name;
    }
}

// Boxes far larger than any bitmap are clipped, not walked pixel by pixel:
// a bitmap inside the shape is all brush, a bitmap just inside its edge gets
// the outline, and nothing hangs.
TEST(ClosedShapes, HugeBoxesAreClipped) {
  for (const PenCase& p : kPens) {
    const Brush brush = Brush::Solid(kBrushColor);
    const DrawFn shapes[] = {
        [](DeviceContext& dc, int, int) { dc.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX); },
        [](DeviceContext& dc, int, int) {
          dc.Ellipse(INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2);
        },
        [](DeviceContext& dc, int, int) {
          dc.RoundRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MAX, INT_MAX);
        },
    };
    for (const DrawFn& draw : shapes) {
      const Bitmap bmp = Render(64, 48, kGrey, p.pen, brush, gdi::Rop2::CopyPen, draw, 0, 0);
      for (Color c : bmp.pixels()) ASSERT_EQ(c, kBrushColor) << p.name;
    }
    // The left edge of a 100-million-pixel ellipse runs through the bitmap.
    const int r = 50'000'000;
    const Bitmap edge = Render(
        64, 48, kGrey, p.pen, brush, gdi::Rop2::CopyPen,
        [&](DeviceContext& dc, int, int) { dc.Ellipse(10, 24 - r, 10 + 2 * r, 24 + r); }, 0, 0);
    EXPECT_EQ(edge.at(5, 24), kGrey) << p.name;
    EXPECT_EQ(edge.at(40, 24), kBrushColor) << p.name;
    if (!p.pen.isNull()) {
      const bool styled = p.pen.style != PenStyle::Solid;
      EXPECT_TRUE(edge.at(10, 24) == kPenColor || (styled && edge.at(10, 24) == 0xFFFFFF))
          << p.name;
    }
  }
}

TEST(ClosedShapes, EmptyBoxesDrawNothing) {
  const DrawFn shapes[] = {
      [](DeviceContext& dc, int, int) { dc.Rectangle(10, 10, 10, 30); },
      [](DeviceContext& dc, int, int) { dc.Ellipse(10, 10, 30, 10); },
      [](DeviceContext& dc, int, int) { dc.RoundRect(10, 10, 10, 10, 5, 5); },
  };
  for (const PenCase& p : kPens)
    for (const DrawFn& draw : shapes) {
      const Bitmap bmp =
          Render(40, 40, kGrey, p.pen, Brush::Solid(kBrushColor), gdi::Rop2::CopyPen, draw, 0, 0);
      EXPECT_EQ(bmp, Bitmap(40, 40, kGrey)) << p.name;
    }
}

// The per-row solution of the ellipse is exact even where the products need
// more than 64 bits: the last pixel of each row passes the pixel rule and
// the next one fails it.
TEST(EllipseRows, RowEndsAreExactForLargeBoxes) {
  using Wide = __int128;
  auto inside = [](Wide X, Wide Y, Wide A, Wide B) {
    if ((X == A % 2 && Y == B) || (X == A && Y == B % 2)) return true;
    const Wide flat = X * X * B * B + (Y - 1) * (Y - 1) * A * A;
    const Wide steep = (X - 1) * (X - 1) * B * B + Y * Y * A * A;
    return flat < A * A * B * B || steep < A * A * B * B;
  };
  const gdi::Rect boxes[] = {{0, 0, 16, 16},
                             {-3, 7, 38, 20},
                             {0, 0, 100'000'001, 77'777'778},
                             {-60'000'000, -5, 60'000'000, 99'999'995}};
  for (const gdi::Rect& box : boxes) {
    const Wide A = box.width() - 1, B = box.height() - 1;
    const Wide cx2 = Wide{box.left} + box.right - 1, cy2 = Wide{box.top} + box.bottom - 1;
    for (int y : {box.top, box.top + 1, box.top + 2, box.top + 1000, (box.top + box.bottom) / 2,
                  box.bottom - 3, box.bottom - 1}) {
      if (y >= box.bottom) continue;
      const gdi::RowRange r = gdi::EllipseRows(box, y, y + 1).at(y);
      ASSERT_FALSE(r.empty());
      const Wide X = 2 * Wide{r.x1} - cx2,
                 Y = 2 * Wide{y} - cy2 < 0 ? cy2 - 2 * Wide{y} : 2 * Wide{y} - cy2;
      EXPECT_TRUE(inside(X, Y, A, B)) << "row " << y;
      EXPECT_TRUE(X == A || !inside(X + 2, Y, A, B)) << "row " << y;
      EXPECT_EQ(Wide{r.x0} + r.x1, cx2) << "row " << y;
    }
  }
}

}  // namespace
