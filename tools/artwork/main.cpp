// Draws the pictures of the template editor and of the saved-label browser
// with our raster layer and writes them as BMP files:
//  - a701.KDT .. a706.KDT, 200 x 315: the corner of a label sheet with one
//    measure marked by a red arrow (top margin, left margin, label width,
//    label height, horizontal space, vertical space) and its name below;
//  - a920.bmp, 200 x 150: an empty browser slot;
//  - a921.bmp, 128 x 64: a saved label whose template is not in the catalogue.

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/codecs/bmp.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/dc.h"
#include "tools/artwork_support.h"

namespace {

using gdi::Point;

constexpr gdi::Color kArrow = gdi::Rgb(224, 0, 0);
constexpr gdi::Color kLabelEdge = gdi::Rgb(120, 120, 120);
constexpr gdi::Color kPicked = gdi::Rgb(255, 244, 170);
constexpr gdi::Color kGrey = gdi::Rgb(192, 192, 192);

// The sheet corner every illustration shows: the page from (12, 12), labels
// 60 by 36 in two columns and four rows.
constexpr int kPageLeft = 12, kPageTop = 12, kPageRight = 196, kPageBottom = 240;
constexpr int kLabelLeft = 36, kLabelTop = 42;
constexpr int kLabelWidth = 60, kLabelHeight = 36;
constexpr int kHSpace = 21, kVSpace = 18;

int ColumnX(int c) { return kLabelLeft + c * (kLabelWidth + kHSpace); }
int RowY(int r) { return kLabelTop + r * (kLabelHeight + kVSpace); }

struct Illustration {
  const char* file;
  const char* title;
  const char* line1;
  const char* line2;
  bool pickFirstLabel;  // the measured label is tinted
  void (*mark)(gdi::DeviceContext&);
};

using artwork::Text;

// A filled arrow head at `tip`, pointing along (dx, dy), one of the four
// axis directions.
void Head(gdi::DeviceContext& dc, Point tip, int dx, int dy) {
  const int len = 6, half = 4;
  const Point back{tip.x - dx * len, tip.y - dy * len};
  const std::array<Point, 3> points = {tip, Point{back.x + dy * half, back.y + dx * half},
                                       Point{back.x - dy * half, back.y - dx * half}};
  dc.SelectPen(gdi::Pen::Solid(1, kArrow));
  dc.SelectBrush(gdi::Brush::Solid(kArrow));
  dc.Polygon(points);
}

// A two-headed arrow between two points on one axis, heads on the ends.
void Arrow(gdi::DeviceContext& dc, Point from, Point to) {
  const int dx = (to.x > from.x) - (to.x < from.x);
  const int dy = (to.y > from.y) - (to.y < from.y);
  dc.SelectPen(gdi::Pen::Solid(2, kArrow));
  dc.MoveTo(from.x + dx * 3, from.y + dy * 3);
  dc.LineTo(to.x - dx * 3, to.y - dy * 3);
  Head(dc, to, dx, dy);
  Head(dc, from, -dx, -dy);
}

// A thin dotted line that carries an edge out to the arrow.
void Guide(gdi::DeviceContext& dc, Point from, Point to) {
  dc.SelectPen(gdi::Pen{gdi::PenStyle::Dot, 1, kArrow});
  dc.SetBkMode(gdi::BkMode::Transparent);
  dc.MoveTo(from.x, from.y);
  dc.LineTo(to.x, to.y);
}

void MarkTopMargin(gdi::DeviceContext& dc) {
  const int x = ColumnX(0) + kLabelWidth / 2;
  Arrow(dc, {x, kPageTop}, {x, RowY(0)});
}

void MarkLeftMargin(gdi::DeviceContext& dc) {
  const int y = RowY(0) + kLabelHeight / 2;
  Arrow(dc, {kPageLeft, y}, {ColumnX(0), y});
}

void MarkLabelWidth(gdi::DeviceContext& dc) {
  const int y = RowY(0) + kLabelHeight / 2;
  Arrow(dc, {ColumnX(0), y}, {ColumnX(0) + kLabelWidth, y});
}

void MarkLabelHeight(gdi::DeviceContext& dc) {
  const int x = ColumnX(0) + kLabelWidth / 2;
  Arrow(dc, {x, RowY(0)}, {x, RowY(0) + kLabelHeight});
}

void MarkHorizontalSpace(gdi::DeviceContext& dc) {
  const int y = RowY(1) + kLabelHeight / 2;
  const int left = ColumnX(0) + kLabelWidth;
  Guide(dc, {left, RowY(0)}, {left, RowY(1) + kLabelHeight});
  Guide(dc, {ColumnX(1), RowY(0)}, {ColumnX(1), RowY(1) + kLabelHeight});
  Arrow(dc, {left, y}, {ColumnX(1), y});
}

void MarkVerticalSpace(gdi::DeviceContext& dc) {
  const int x = ColumnX(0) + kLabelWidth / 2;
  const int top = RowY(0) + kLabelHeight;
  Guide(dc, {ColumnX(0), top}, {ColumnX(1) + kLabelWidth, top});
  Guide(dc, {ColumnX(0), RowY(1)}, {ColumnX(1) + kLabelWidth, RowY(1)});
  Arrow(dc, {x, top}, {x, RowY(1)});
}

gdi::Bitmap DrawIllustration(const Illustration& picture) {
  gdi::Bitmap bitmap(200, 315, gdi::kBlack);
  gdi::DeviceContext dc(bitmap);
  dc.SelectPen(gdi::Pen::Solid(1, kGrey));
  dc.SelectBrush(gdi::Brush::Solid(gdi::kWhite));
  dc.Rectangle(kPageLeft, kPageTop, kPageRight, kPageBottom);
  for (int c = 0; c < 2; ++c) {
    for (int r = 0; r < 4; ++r) {
      const bool picked = picture.pickFirstLabel && c == 0 && r == 0;
      dc.SelectPen(gdi::Pen::Solid(1, kLabelEdge));
      dc.SelectBrush(gdi::Brush::Solid(picked ? kPicked : gdi::kWhite));
      const int x = ColumnX(c), y = RowY(r);
      // The last row runs off the bottom of the picture's page.
      dc.RoundRect(x, y, x + kLabelWidth, std::min(y + kLabelHeight, kPageBottom - 1), 12, 12);
    }
  }
  picture.mark(dc);
  Text(dc, 100, 252, picture.title, 16, 700, gdi::kWhite);
  Text(dc, 100, 274, picture.line1, 12, 400, kGrey);
  Text(dc, 100, 290, picture.line2, 12, 400, kGrey);
  return bitmap;
}

const std::array<Illustration, 6> kIllustrations = {{
    {"a701.KDT", "Page Top Margin", "from the top of the sheet", "to the first row of labels",
     false, MarkTopMargin},
    {"a702.KDT", "Page Left Margin", "from the left of the sheet", "to the first column of labels",
     false, MarkLeftMargin},
    {"a703.KDT", "Horizontal Size", "the width of one label", "from its left to its right edge",
     true, MarkLabelWidth},
    {"a704.KDT", "Vertical Size", "the height of one label", "from its top to its bottom edge",
     true, MarkLabelHeight},
    {"a705.KDT", "Horizontal Space", "the gap between two labels", "side by side in a row",
     false, MarkHorizontalSpace},
    {"a706.KDT", "Vertical Space", "the gap between two labels", "one above the other",
     false, MarkVerticalSpace},
}};

// An empty browser slot: a grey frame with dashes around "No label".
gdi::Bitmap DrawEmptySlot() {
  gdi::Bitmap bitmap(200, 150, gdi::Rgb(236, 236, 236));
  gdi::DeviceContext dc(bitmap);
  dc.SelectPen(gdi::Pen{gdi::PenStyle::Dash, 1, gdi::Rgb(150, 150, 150)});
  dc.SelectBrush(gdi::Brush::Hollow());
  dc.SetBkMode(gdi::BkMode::Transparent);
  dc.RoundRect(10, 10, 190, 140, 16, 16);
  Text(dc, 100, 58, "No label", 18, 400, gdi::Rgb(150, 150, 150));
  return bitmap;
}

// A design whose template is gone: a pale red card saying so.
gdi::Bitmap DrawTemplateNotFound() {
  gdi::Bitmap bitmap(128, 64, gdi::Rgb(255, 236, 236));
  gdi::DeviceContext dc(bitmap);
  dc.SelectPen(gdi::Pen::Solid(2, kArrow));
  dc.SelectBrush(gdi::Brush::Hollow());
  dc.Rectangle(1, 1, 128, 64);
  Text(dc, 64, 12, "Template", 16, 700, kArrow);
  Text(dc, 64, 32, "not found", 16, 700, kArrow);
  return bitmap;
}

bool Write(const std::filesystem::path& folder, const char* name, const gdi::Bitmap& bitmap) {
  return artwork::Write("artwork", folder, name, bitmap);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: artwork FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  bool ok = true;
  for (const Illustration& picture : kIllustrations)
    ok = Write(folder, picture.file, DrawIllustration(picture)) && ok;
  ok = Write(folder, "a920.bmp", DrawEmptySlot()) && ok;
  ok = Write(folder, "a921.bmp", DrawTemplateNotFound()) && ok;
  return ok ? 0 : 1;
}
