/*
 * Lightens or darkens the current drawing colours, or the texture when that is the fill, and draws
 * the icons for the two buttons. Both commands go through ShadeColours, which changes the state
 * first and then refreshes the swatches from it. The glyphs are drawn as bitmaps on a background
 * colour that IconOf turns transparent.
 */
#include "editing/shade_buttons.h"

#include <QImage>
#include <QPixmap>
#include <array>

#include "canvas/color_swatch.h"
#include "canvas/marquee.h"
#include "editing/shade_rules.h"
#include "editor/editor_state.h"
#include "platform/gdi/dc.h"
#include "platform/ui/qimage_convert.h"

namespace vellix {
namespace {

constexpr int kTextureFill = 40;

void ShadeColours(EditorState& state, ShadeButtonView& view, ShadeRule rule) {
  DismissMarquee(state);
  if (state.FillStyle == kTextureFill) {
    // Rewrites the texture in place, so repeated clicks add up; the primary and secondary colours
    // stay as they are.
    for (gdi::Color& p : state.TextureBitmap.pixels()) p = ApplyShadeRule(rule, p);
  } else {
    state.PrimaryColor = ApplyShadeRule(rule, state.PrimaryColor);
    state.SecondaryColor = ApplyShadeRule(rule, state.SecondaryColor);
  }
  if (view.showFillSwatch) view.showFillSwatch(state.FillStyle);
  view.primarySwatch.setBrushColor(state.PrimaryColor);
  view.secondarySwatch.setBrushColor(state.SecondaryColor);
}

constexpr gdi::Color kInk = gdi::kBlack;
constexpr gdi::Color kSun = gdi::Rgb(255, 224, 64);
constexpr gdi::Color kMoon = gdi::Rgb(72, 72, 96);

// A small solid arrow of 5 rows, pointing up or down, centred on column 7.
void DrawArrow(gdi::DeviceContext& dc, int top, bool up) {
  dc.SelectPen(gdi::Pen::Solid(1, kInk));
  dc.SelectBrush(gdi::Brush::Solid(kInk));
  // With top 1 an up arrow has its tip on row 1 and its base on row 5; a down arrow swaps the two.
  const int tipY = up ? top : top + 4, baseY = up ? top + 4 : top;
  const std::array<gdi::Point, 3> head{gdi::Point{7, tipY}, gdi::Point{3, baseY},
                                       gdi::Point{11, baseY}};
  dc.Polygon(head);
}

QIcon IconOf(const gdi::Bitmap& glyph) {
  // The format needs an alpha channel for the transparent pixels set below. Any glyph pixel of the
  // background colour is cleared, so the drawing itself must not use that colour.
  QImage image = platform::QImageFromBitmap(glyph).convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < glyph.height(); ++y)
    for (int x = 0; x < glyph.width(); ++x)
      if (glyph.at(x, y) == kGlyphBackground) image.setPixel(x, y, qRgba(0, 0, 0, 0));
  return QIcon(QPixmap::fromImage(image));
}

}  // namespace

void LightenButtonCommand(EditorState& state, ShadeButtonView& view) {
  ShadeColours(state, view, ShadeRule::LightenColour);
}

void DarkenButtonCommand(EditorState& state, ShadeButtonView& view) {
  ShadeColours(state, view, ShadeRule::DarkenColour);
}

// Lighten: an arrow up over a sun with four short rays.
gdi::Bitmap LightenGlyph() {
  gdi::Bitmap glyph(kShadeGlyphWidth, kShadeGlyphHeight, kGlyphBackground);
  gdi::DeviceContext dc(glyph);
  DrawArrow(dc, 1, true);
  dc.SelectPen(gdi::Pen::Solid(1, kInk));
  dc.SelectBrush(gdi::Brush::Solid(kSun));
  // The box runs from 4 to 11 across and 9 to 16 down; the rays lie on column 7 and row 12 and
  // meet it at those four edges.
  dc.Ellipse(4, 9, 11, 16);
  for (const auto& [x0, y0, x1, y1] : {std::array{7, 7, 7, 9}, std::array{7, 16, 7, 18},
                                       std::array{1, 12, 4, 12}, std::array{11, 12, 14, 12}}) {
    dc.MoveTo(x0, y0);
    dc.LineTo(x1, y1);
  }
  return glyph;
}

// Darken: a dark disc under an arrow pointing down.
gdi::Bitmap DarkenGlyph() {
  gdi::Bitmap glyph(kShadeGlyphWidth, kShadeGlyphHeight, kGlyphBackground);
  gdi::DeviceContext dc(glyph);
  DrawArrow(dc, 1, false);
  dc.SelectPen(gdi::Pen::Solid(1, kInk));
  dc.SelectBrush(gdi::Brush::Solid(kMoon));
  dc.Ellipse(3, 8, 12, 17);
  return glyph;
}

QIcon LightenIcon() { return IconOf(LightenGlyph()); }
QIcon DarkenIcon() { return IconOf(DarkenGlyph()); }

}  // namespace vellix
