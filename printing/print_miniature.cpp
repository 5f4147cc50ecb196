#include "printing/print_miniature.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/gdi/dc.h"
#include "printing/sheet_extent.h"

namespace vellix {
namespace {

// Nearest, ties to even; sizes far beyond the strip stay far beyond it.
std::int64_t Round(float v) {
  const float r = std::nearbyint(v);
  if (std::isnan(r)) return 0;
  return static_cast<std::int64_t>(std::clamp(r, -1.0e6f, 1.0e6f));
}

void DrawLabel(gdi::DeviceContext& dc, int shape, int x, int y, int lw, int lh) {
  switch (shape) {
    case kShapeSquared: dc.Rectangle(x, y, x + lw, y + lh); break;
    case kShapeRound:
    case kShapeOval:
    case kShapeDisc: dc.Ellipse(x, y, x + lw, y + lh); break;
    case kShapeRounded: dc.RoundRect(x, y, x + lw, y + lh, lw / 4, lh / 4); break;
    default: break;
  }
}

// One direction of the miniature in whole pixels: the first label's edge,
// the distance from one label to the next and a label's size. Positions are
// 64-bit, so no count of rows or columns overflows them.
struct MiniatureLine {
  std::int64_t start = 0, pitch = 0, size = 0;
  int count = 0;

  std::int64_t at(int i) const { return start + pitch * i; }
  std::int64_t lo() const { return std::min<std::int64_t>(0, size); }
  std::int64_t hi() const { return std::max<std::int64_t>(0, size); }
  // The labels that reach into the strip's `extent` pixels.
  IndexRange visible(int extent) const {
    return IndicesMeeting(static_cast<double>(start), static_cast<double>(pitch),
                          static_cast<double>(lo()), static_cast<double>(hi()), count, 0, extent);
  }
  // The pixels labels first..last cover, cut to a little beyond the strip.
  std::pair<int, int> cover(int first, int last, int extent) const {
    const std::int64_t from = std::min(at(first), at(last)) + lo();
    const std::int64_t to = std::max(at(first), at(last)) + hi();
    const auto cut = [extent](std::int64_t v) {
      return static_cast<int>(std::clamp<std::int64_t>(v, -1, std::int64_t{extent} + 1));
    };
    return {cut(from), cut(to)};
  }
};

// The pixel work the miniature may spend on labels: a few times its size.
// A sheet that needs more (thousands of labels of a pixel or two, or labels
// piled on one another) is drawn as blocks instead.
constexpr double kWorkBudgetPerPixel = 8;
// What drawing one label costs besides its pixels.
constexpr double kWorkPerLabel = 64;

double LabelWork(const MiniatureLine& across, const MiniatureLine& down, const IndexRange& columns,
                 const IndexRange& rows, int width, int height) {
  const double w = static_cast<double>(std::min<std::int64_t>(across.hi() - across.lo(), width)) + 2;
  const double h = static_cast<double>(std::min<std::int64_t>(down.hi() - down.lo(), height)) + 2;
  return static_cast<double>(columns.size()) * static_cast<double>(rows.size()) * (w * h + kWorkPerLabel);
}

// The sheet as one white block outlined in black, and each marked part of it
// as a grey block on it (a marked row may be a single pixel high, so its
// edges are grey too).
void DrawBlocks(gdi::DeviceContext& dc, const MiniatureLine& across, const MiniatureLine& down,
                const SelectionGrid& marks, int width, int height) {
  const auto block = [&](int c0, int c1, int r0, int r1) {
    const auto [left, right] = across.cover(c0, c1, width);
    const auto [top, bottom] = down.cover(r0, r1, height);
    dc.Rectangle(left, top, right, bottom);
  };
  const auto sheet = [&] { block(0, across.count - 1, 0, down.count - 1); };
  dc.SelectBrush(gdi::Brush::Solid(gdi::kWhite));
  sheet();
  dc.SelectPen(gdi::Pen::Solid(1, kMarkedLabelColor));
  dc.SelectBrush(gdi::Brush::Solid(kMarkedLabelColor));
  for (const SelectionGrid::Block& b : marks.blocks())
    block(b.firstColumn, b.lastColumn, b.firstRow, b.lastRow);
  dc.SelectPen(gdi::Pen::Solid(1, gdi::kBlack));
  dc.SelectBrush(gdi::Brush::Hollow());
  sheet();
}

}  // namespace

MiniaturePage MiniaturePageFor(const LabelTemplate& t, PaperInches paper) {
  float sheetWidth = 0;
  for (const LabelLayout& layout : SheetLayouts(t)) {
    const float columns = static_cast<float>(layout.Columns);
    sheetWidth = std::max(sheetWidth, columns * t.Width + layout.LeftMargin + (columns - 1) * layout.HSpace);
  }
  // A product's own page is turned as the product says. A Letter page fills
  // a 170 x 220 box upright, 20 pixels per inch, or a 220 x 140 one on its
  // side, 20 across and 16 down; other papers are fitted into the same box.
  const bool turned = t.Paper ? t.Paper->WidthMm > t.Paper->HeightMm : sheetWidth > paper.width;
  if (turned) {
    const SketchPage page = FitPaperInBox(paper, true, 220, 140);
    return {0, 56, page.width, page.height, static_cast<float>(page.sx), static_cast<float>(page.sy), true};
  }
  const SketchPage page = FitPaperInBox(paper, false, 170, 220);
  return {28, 25, page.width, page.height, static_cast<float>(page.sx), static_cast<float>(page.sy), false};
}

namespace {

// The labels of one grid on the page, grey where `marks` says.
void DrawGrid(gdi::DeviceContext& dc, const LabelTemplate& t, const MiniaturePage& page,
              const SelectionGrid& marks, int height) {
  const std::int64_t lw = Round(page.sx * t.Width);
  const std::int64_t lh = Round(page.sy * t.Height);
  const MiniatureLine across{page.originX + Round(page.sx * t.LeftMargin),
                             lw + Round(page.sx * t.HSpace), lw, t.Columns};
  const MiniatureLine down{page.originY + Round(page.sy * t.TopMargin),
                           lh + Round(page.sy * t.VSpace), lh, t.Rows};
  const int width = kMiniatureWidth;
  const IndexRange columns = across.visible(width);
  const IndexRange rows = down.visible(height);
  if (columns.empty() || rows.empty()) return;
  if (LabelWork(across, down, columns, rows, width, height) >
      kWorkBudgetPerPixel * width * height) {
    DrawBlocks(dc, across, down, marks, width, height);
    return;
  }
  // Every label drawn here lies at least partly in the strip, so its
  // corners fit an int.
  for (int c = columns.first; c <= columns.last; ++c) {
    for (int r = rows.first; r <= rows.last; ++r) {
      dc.SelectBrush(gdi::Brush::Solid(marks.marked(c, r) ? kMarkedLabelColor : gdi::kWhite));
      DrawLabel(dc, t.Shape, static_cast<int>(across.at(c)), static_cast<int>(down.at(r)),
                static_cast<int>(lw), static_cast<int>(lh));
    }
  }
}

}  // namespace

void DrawPrintMiniature(gdi::Bitmap& strip, const LabelTemplate& t, const SelectionGrid& marks,
                        gdi::Color face, PaperInches paper) {
  DrawPrintMiniature(strip, t, {marks, 0, false}, face, paper);
}

void DrawPrintMiniature(gdi::Bitmap& strip, const LabelTemplate& t, const MiniatureMarks& marks,
                        gdi::Color face, PaperInches paper) {
  gdi::DeviceContext dc(strip);
  dc.SelectPen(gdi::Pen::Solid(1, face));
  dc.SelectBrush(gdi::Brush::Solid(face));
  dc.Rectangle(0, 0, kMiniatureWidth, strip.height());

  const MiniaturePage page = MiniaturePageFor(t, paper);
  dc.SelectPen(gdi::Pen::Solid(1, gdi::kBlack));
  dc.SelectBrush(gdi::Brush::Solid(gdi::kWhite));
  dc.Rectangle(page.originX, page.originY, page.originX + page.width, page.originY + page.height);
  if (ShapeName(t.Shape).empty()) return;
  if (t.MoreLayouts.empty()) {
    DrawGrid(dc, t, page, marks.marks, strip.height());
    return;
  }
  const std::vector<LabelLayout> layouts = SheetLayouts(t);
  for (std::size_t i = 0; i < layouts.size(); ++i) {
    const LabelTemplate grid = LayoutSheet(t, layouts[i]);
    if (i == marks.layout) {
      DrawGrid(dc, grid, page, marks.marks, strip.height());
      continue;
    }
    SelectionGrid others(grid.Columns, grid.Rows);
    if (marks.othersMarked) others.markAll();
    DrawGrid(dc, grid, page, others, strip.height());
  }
}

}  // namespace vellix
