// Closed-shape behaviour the reference pictures do not show: huge and
// degenerate boxes, shapes cut by the bitmap's edge, each pixel painted once,
// styled outlines, and the ellipse rows against GDI's trace of the outline.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/shape_rows.h"

namespace gdi {
void PrintTo(const RowRange& r, std::ostream* os) { *os << r.x0 << ".." << r.x1; }
}  // namespace gdi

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
    {"ellipse of odd height",  // its middle is a row
     [](DeviceContext& dc, int dx, int dy) { dc.Ellipse(-30 + dx, -20 + dy, 70 + dx, 61 + dy); }},
    {"roundrect", [](DeviceContext& dc, int dx,
                     int dy) { dc.RoundRect(-30 + dx, -20 + dy, 70 + dx, 60 + dy, 41, 30); }},
    {"roundrect with odd corners", [](DeviceContext& dc, int dx, int dy) {
       dc.RoundRect(-30 + dx, -20 + dy, 70 + dx, 60 + dy, 40, 31);
     }},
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

// Clipped to a band of rows (as a metafile's clip region may be), a shape gives in the band the pixels of the whole shape and nothing
// outside it, wherever the band starts and ends.
TEST(ClosedShapes, ClippedToABandLikeTheWholeShape) {
  const Brush brush = Brush::Solid(kBrushColor);
  for (const Shape& shape : kShapes)
    for (const PenCase& p : kPens) {
      const Bitmap whole =
          Render(120, 100, kGrey, p.pen, brush, gdi::Rop2::CopyPen, shape.draw, 40, 30);
      for (int top = 0; top < 100; ++top)
        for (int height : {1, 2, 5}) {
          Bitmap band(120, 100, kGrey);
          DeviceContext dc(band);
          const gdi::Region clip = gdi::Region::FromRect(0, top, 120, top + height);
          dc.SelectClipRgn(&clip);
          dc.SelectPen(p.pen);
          dc.SelectBrush(brush);
          shape.draw(dc, 40, 30);
          for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 120; ++x) {
              const bool inBand = y >= top && y < top + height;
              ASSERT_EQ(band.at(x, y), inBand ? whole.at(x, y) : kGrey)
                  << shape.name << " " << p.name << ", band " << top << "+" << height
                  << ", pixel " << x << "," << y;
            }
        }
    }
}

// Drawn with XOR on black, a shape must look exactly as drawn with COPY:
// a pixel painted by both the brush and the pen, or twice by the pen, would
// show a mixed colour or black. The one exception is GDI's own: under a
// curved shape's one-pixel outline the brush lies too, so those outline
// pixels are the pen (or gap) colour XOR the brush.
TEST(ClosedShapes, PaintEachPixelOnce) {
  for (const Shape& shape : kShapes)
    for (const PenCase& p : kPens) {
      const Brush brush = Brush::Solid(kBrushColor);
      const Bitmap copy = Render(120, 100, 0, p.pen, brush, gdi::Rop2::CopyPen, shape.draw, 40, 30);
      const Bitmap xored = Render(120, 100, 0, p.pen, brush, gdi::Rop2::XorPen, shape.draw, 40, 30);
      const bool brushUnderPen =
          std::string_view(shape.name) != "rectangle" && !p.pen.isNull() && p.pen.width == 1;
      Bitmap expected = copy;
      for (Color& c : expected.pixels())
        if (brushUnderPen && c != 0 && c != kBrushColor) c ^= kBrushColor;
      EXPECT_EQ(expected, xored) << shape.name << " " << p.name;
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

// GDI's trace of an ellipse outline, step by step: from the end of the
// horizontal axis it steps up a row when F(X - 2, Y + 1) + A² <= 0 and in a
// column when F(X - 1, Y + 2) + B² >= 0, until it crosses the vertical axis
// (doubled offsets; see shape_rows.cpp). Returns the half-width X at which it
// reaches each row, indexed by (Y - B % 2) / 2, or -1 for a row it misses.
std::vector<std::int64_t> TraceHalfWidths(std::int64_t A, std::int64_t B) {
  using Wide = __int128;
  const Wide a2 = Wide{A} * A, b2 = Wide{B} * B;
  auto F = [&](Wide X, Wide Y) { return b2 * X * X + a2 * Y * Y - a2 * b2; };
  std::vector<std::int64_t> widths(static_cast<std::size_t>(B / 2 + 1), -1);
  for (std::int64_t X = A, Y = B % 2; X >= 0;) {
    auto& w = widths[static_cast<std::size_t>(Y / 2)];
    if (w < 0) w = X;
    const bool up = F(X - 2, Y + 1) + a2 <= 0, in = F(X - 1, Y + 2) + b2 >= 0;
    if (!up && !in) break;  // cannot happen; keeps a broken rule from hanging
    Y += up ? 2 : 0;
    X -= in ? 2 : 0;
  }
  return widths;
}

// The rows of an ellipse, computed row by row, are those the trace reaches,
// for every box up to 90 pixels a side and for large boxes whose products
// need more than 64 bits; the tips of narrow, tall boxes stay empty.
TEST(EllipseRows, AreTheRowsTheOutlineTraceReaches) {
  std::vector<gdi::Rect> boxes;
  for (int w = 3; w <= 90; ++w)
    for (int h = 3; h <= 90; ++h) boxes.push_back({-3, 7, w - 3, h + 7});
  for (const gdi::Rect& b : {gdi::Rect{0, 0, 1'000'001, 777'778}, gdi::Rect{-5, 0, -2, 400'000},
                             gdi::Rect{10, -9, 2'000'010, -4}, gdi::Rect{0, 0, 12, 900'001}})
    boxes.push_back(b);
  int emptyRows = 0;
  for (const gdi::Rect& box : boxes) {
    const std::int64_t A = box.width() - 1, B = box.height() - 1;
    const std::int64_t cx2 = std::int64_t{box.left} + box.right - 1;
    const std::int64_t cy2 = std::int64_t{box.top} + box.bottom - 1;
    const auto trace = TraceHalfWidths(A, B);
    constexpr int kChunk = 1 << 16;  // rows computed at a time
    for (int from = box.top; from < box.bottom; from += kChunk) {
      const gdi::ShapeRows rows = gdi::EllipseRows(box, from, from + kChunk);
      for (int y = from; y < std::min(from + kChunk, box.bottom); ++y) {
        const std::int64_t X = trace[static_cast<std::size_t>(std::abs(2 * y - cy2) / 2)];
        const gdi::RowRange want = X < 0 ? gdi::RowRange{}
                                         : gdi::RowRange{static_cast<int>((cx2 - X) / 2),
                                                         static_cast<int>((cx2 + X) / 2)};
        ASSERT_EQ(rows.at(y), want) << box.width() << "x" << box.height() << " row " << y;
        emptyRows += want.empty();
      }
    }
  }
  EXPECT_GT(emptyRows, 0);
}

// Rows computed for a band of the shape (the rows a clip region or the
// bitmap's edge leaves) are the rows the whole shape has there, whichever rows
// the band starts and ends on.
TEST(ShapeRows, ABandHasTheWholeShapesRows) {
  // Every band of rows [from, to) of the box, row by row against the whole.
  auto expectBandsLikeWhole = [](const gdi::Rect& b, const auto& rows, const std::string& what) {
    const gdi::ShapeRows whole = rows(b.top, b.bottom);
    for (int from = b.top - 1; from <= b.bottom; ++from)
      for (int to = from; to <= b.bottom + 1; ++to) {
        const gdi::ShapeRows band = rows(from, to);
        for (int y = std::max(from, b.top); y < std::min(to, b.bottom); ++y)
          ASSERT_EQ(band.at(y), whole.at(y))
              << what << ", rows " << from << ".." << to << ", row " << y;
      }
  };
  for (int h = 3; h <= 24; ++h) {
    const gdi::Rect b{2, -5, 30, h - 5};
    expectBandsLikeWhole(
        b, [&](int from, int to) { return gdi::EllipseRows(b, from, to); },
        "ellipse " + std::to_string(h) + " high");
    for (int ch : {3, 4, 5, 8, 11, h})
      expectBandsLikeWhole(
          b, [&](int from, int to) { return gdi::RoundRectRows(b, ch + 1, ch, from, to); },
          std::to_string(h) + " high, corner " + std::to_string(ch));
  }
}

}  // namespace
