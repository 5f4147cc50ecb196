// Draws the pictures of the border style dialog with our raster layer and
// writes them as BMP files:
//  - a30.kdt, 400 x 155: the backdrop, with the titles of the two line
//    groups and the labels of the inner lines' style and count controls;
//  - a32.kdt, 430 x 205: the state pictures, each at the place the dialog
//    copies it from: the inner-lines switch on (0, 0) and off (0, 31), both
//    78 x 31; the 11 x 9 marker at (33, 83); the narrow-bevel button chosen
//    (89, 3) and not (143, 3), the wide-bevel button chosen (196, 3) and not
//    (248, 3), each 48 x 99; the line-frame preview (1, 103) and the bevel
//    preview (215, 103), each 212 x 99.
// The dialog is black; the marker tracks are left black, the dialog paints
// them.

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/codecs/bmp.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/dc.h"
#include "tools/artwork_support.h"

namespace {

constexpr gdi::Color kText = gdi::Rgb(220, 220, 220);
constexpr gdi::Color kDim = gdi::Rgb(110, 110, 110);
constexpr gdi::Color kChosen = gdi::Rgb(255, 214, 0);
constexpr gdi::Color kSteel = gdi::Rgb(70, 130, 200);  // the colour the bevel samples shade

// The line-style stops and the line-count stops of the dialog, as x of the
// dialog's client area.
constexpr std::array<int, 3> kStyleStops{103, 130, 160};  // dashed, dotted, solid
constexpr std::array<int, 9> kCountStops{209, 214, 221, 229, 236, 245, 253, 263, 273};

using artwork::Text;

void Line(gdi::DeviceContext& dc, gdi::PenStyle style, gdi::Color color, int x0, int y0, int x1,
          int y1) {
  dc.SelectPen(gdi::Pen{style, 1, color});
  dc.MoveTo(x0, y0);
  dc.LineTo(x1, y1);
}

void Frame(gdi::DeviceContext& dc, gdi::PenStyle style, gdi::Color color, int l, int t, int r,
           int b) {
  dc.SelectPen(gdi::Pen{style, 1, color});
  dc.SelectBrush(gdi::Brush::Hollow());
  dc.Rectangle(l, t, r, b);
}

// The labels of a style control and a count control whose tracks start at
// row `trackY`; x are shifted by `dx` (a picture placed at x = -dx in the
// dialog). Labels sit above the tracks: names and samples of the three
// styles, bars growing with the count.
void DrawControlLabels(gdi::DeviceContext& dc, int dx, int trackY, gdi::Color color) {
  const int nameY = trackY - 22, sampleY = trackY - 6;
  constexpr std::array<const char*, 3> kNames{"dash", "dot", "solid"};
  constexpr std::array<gdi::PenStyle, 3> kStyles{gdi::PenStyle::Dash, gdi::PenStyle::Dot,
                                                 gdi::PenStyle::Solid};
  constexpr std::array<int, 3> kHalfWidths{11, 9, 13};
  dc.SetBkMode(gdi::BkMode::Transparent);
  for (std::size_t i = 0; i < kStyleStops.size(); ++i) {
    const int x = kStyleStops[i] + dx;
    Text(dc, x, nameY, kNames[i], 9, 400, color);
    Line(dc, kStyles[i], color, x - kHalfWidths[i], sampleY, x + kHalfWidths[i] + 1, sampleY);
  }
  dc.SelectPen(gdi::Pen::Solid(1, color));
  dc.SelectBrush(gdi::Brush::Solid(color));
  for (std::size_t i = 0; i < kCountStops.size(); ++i) {
    const int x = kCountStops[i] + dx, height = 3 + 2 * static_cast<int>(i);
    dc.Rectangle(x - 1, sampleY + 2 - height, x + 2, sampleY + 2);
  }
  // The two ends, beside the first and the last bar.
  Text(dc, kCountStops.front() + dx - 7, sampleY - 9, "1", 9, 400, color);
  Text(dc, kCountStops.back() + dx + 8, sampleY - 9, "9", 9, 400, color);
}

gdi::Color Shade(int pen) {  // pen 0 lightest .. 9 darkest, as the bevels shade
  auto channel = [pen](int c) { return std::max(0, std::min(255, c + 40) - 10 * pen); };
  return gdi::Rgb(channel(gdi::RedOf(kSteel)), channel(gdi::GreenOf(kSteel)),
                  channel(gdi::BlueOf(kSteel)));
}

// Rings of one pixel from the box inwards, one shade each.
void Rings(gdi::DeviceContext& dc, int l, int t, int r, int b, const int* pens, int count) {
  for (int i = 0; i < count; ++i) Frame(dc, gdi::PenStyle::Solid, Shade(pens[i]), l + i, t + i, r - i, b - i);
}

gdi::Bitmap DrawBackdrop() {
  gdi::Bitmap b(400, 155, gdi::kBlack);
  gdi::DeviceContext dc(b);
  Text(dc, 40, 10, "Border", 13, 700, kText);
  Text(dc, 40, 26, "Style", 13, 700, kText);
  Text(dc, 40, 66, "Outer", 11, 400, kText);
  Text(dc, 40, 79, "lines", 11, 400, kText);
  Text(dc, 40, 120, "Inner", 11, 400, kText);
  Text(dc, 40, 133, "lines", 11, 400, kText);
  Line(dc, gdi::PenStyle::Solid, kDim, 84, 108, 292, 108);
  DrawControlLabels(dc, 0, 138, kText);
  return b;
}

// The inner-lines switch: a caption over two halves, the chosen one lit.
void DrawSwitch(gdi::DeviceContext& dc, int top, bool on) {
  Frame(dc, gdi::PenStyle::Solid, kDim, 0, top, 78, top + 31);
  Text(dc, 39, top + 2, "Inner lines", 10, 400, kText);
  for (int half = 0; half < 2; ++half) {
    const bool lit = (half == 0) == on;
    const int l = 4 + 36 * half;
    dc.SelectPen(gdi::Pen::Solid(1, lit ? kChosen : kDim));
    dc.SelectBrush(lit ? gdi::Brush::Solid(kChosen) : gdi::Brush::Hollow());
    dc.Rectangle(l, top + 15, l + 34, top + 28);
    Text(dc, l + 17, top + 16, half == 0 ? "On" : "Off", 9, 700, lit ? gdi::kBlack : kDim);
  }
}

// The marker: a small triangle pointing up at column 5.
void DrawMarker(gdi::DeviceContext& dc, int x, int y) {
  dc.SelectPen(gdi::Pen::Solid(1, kChosen));
  dc.SelectBrush(gdi::Brush::Solid(kChosen));
  const std::array<gdi::Point, 3> head{gdi::Point{x + 5, y + 1}, gdi::Point{x + 1, y + 7},
                                       gdi::Point{x + 9, y + 7}};
  dc.Polygon(head);
}

// A bevel button: a framed sample of the bevel and its name.
void DrawBevelButton(gdi::DeviceContext& dc, int x, int y, bool wide, bool chosen) {
  const gdi::Color edge = chosen ? kChosen : kDim;
  Frame(dc, gdi::PenStyle::Solid, edge, x, y, x + 48, y + 99);
  if (chosen) Frame(dc, gdi::PenStyle::Solid, edge, x + 1, y + 1, x + 47, y + 98);
  constexpr int kNarrow[] = {9, 5, 1, 5, 9};
  constexpr int kWide[] = {9, 7, 5, 3, 1, 1, 3, 5, 7, 9};
  if (wide)
    Rings(dc, x + 6, y + 8, x + 42, y + 72, kWide, 10);
  else
    Rings(dc, x + 6, y + 8, x + 42, y + 72, kNarrow, 5);
  Text(dc, x + 24, y + 80, wide ? "Wide" : "Narrow", 10, chosen ? 700 : 400, chosen ? kChosen : kText);
}

// The line-frame preview: nested line rings, and the outer group's controls.
void DrawLinePreview(gdi::DeviceContext& dc, int x, int y) {
  Frame(dc, gdi::PenStyle::Solid, kChosen, x, y, x + 212, y + 99);
  for (int i = 0; i < 3; ++i)
    Frame(dc, gdi::PenStyle::Solid, kText, x + 24 + 2 * i, y + 5 + 2 * i, x + 188 - 2 * i, y + 45 - 2 * i);
  for (int i = 0; i < 2; ++i)
    Frame(dc, gdi::PenStyle::Dash, kText, x + 38 + 2 * i, y + 15 + 2 * i, x + 174 - 2 * i, y + 35 - 2 * i);
  Text(dc, x + 106, y + 20, "Lines", 10, 700, kChosen);
  // The dialog puts this picture at (80, 4); its outer tracks start at row 84.
  DrawControlLabels(dc, x - 80, y - 4 + 84, kText);
}

// The bevel preview: a shaded ridge; the outer controls dimmed, they belong
// to the line frame.
void DrawBevelPreview(gdi::DeviceContext& dc, int x, int y) {
  Frame(dc, gdi::PenStyle::Solid, kDim, x, y, x + 212, y + 99);
  constexpr int kRidge[] = {9, 7, 5, 3, 1, 1, 3, 5, 7, 9};
  Rings(dc, x + 24, y + 5, x + 188, y + 47, kRidge, 10);
  Frame(dc, gdi::PenStyle::Dot, kText, x + 38, y + 18, x + 174, y + 35);
  Text(dc, x + 106, y + 21, "Bevel", 10, 700, kChosen);
  DrawControlLabels(dc, x - 80, y - 4 + 84, kDim);
}

gdi::Bitmap DrawSprites() {
  gdi::Bitmap b(430, 205, gdi::kBlack);
  gdi::DeviceContext dc(b);
  DrawSwitch(dc, 0, true);
  DrawSwitch(dc, 31, false);
  DrawMarker(dc, 33, 83);
  DrawBevelButton(dc, 89, 3, false, true);
  DrawBevelButton(dc, 143, 3, false, false);
  DrawBevelButton(dc, 196, 3, true, true);
  DrawBevelButton(dc, 248, 3, true, false);
  DrawLinePreview(dc, 1, 103);
  DrawBevelPreview(dc, 215, 103);
  return b;
}

bool Write(const std::filesystem::path& folder, const char* name, const gdi::Bitmap& bitmap) {
  return artwork::Write("artwork_border", folder, name, bitmap);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: artwork_border <folder>\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const bool ok = Write(folder, "a30.kdt", DrawBackdrop()) && Write(folder, "a32.kdt", DrawSprites());
  return ok ? 0 : 1;
}
