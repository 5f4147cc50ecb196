/*
 * Paints a sample of one fill by looking up its catalogue entry and branching on its kind. Plain,
 * hatched and patterned fills are a polygon over the swatch box with a suitable pen and brush,
 * gradients use the same band painter as the canvas, and the texture is copied from the editor
 * state.
 */
#include "shapes/fill_swatch.h"

#include <array>
#include <optional>

#include "editor/editor_state.h"
#include "shapes/fill_styles.h"
#include "shapes/gradient_fill.h"

namespace vellix {
namespace {

// The polygon through the swatch box's corners.
constexpr std::array<gdi::Point, 4> kSwatchCorners = {
    gdi::Point{kSwatchBox.left, kSwatchBox.top}, gdi::Point{kSwatchBox.right, kSwatchBox.top},
    gdi::Point{kSwatchBox.right, kSwatchBox.bottom},
    gdi::Point{kSwatchBox.left, kSwatchBox.bottom}};

void PaintSwatchPolygon(gdi::DeviceContext& dc, const gdi::Pen& pen, const gdi::Brush& brush) {
  dc.SelectPen(pen);
  dc.SelectBrush(brush);
  dc.Polygon(kSwatchCorners);
}

}  // namespace

void ShowFillSwatch(const EditorState& state, gdi::DeviceContext& dc, int fill) {
  const std::optional<FillEntry> entry = FindFill(fill);
  if (!entry) return;
  const gdi::Color primary = state.PrimaryColor;
  switch (entry->kind) {
    case FillKind::None:
      PaintSwatchPolygon(dc, gdi::Pen::Solid(1, gdi::kWhite), gdi::Brush::Solid(gdi::kWhite));
      return;
    case FillKind::Solid:
      PaintSwatchPolygon(dc, gdi::Pen::Solid(1, primary), gdi::Brush::Solid(primary));
      return;
    case FillKind::Hatch:
      // Opaque on the default white background; outlined in the hatch colour.
      dc.SetBkMode(gdi::BkMode::Opaque);
      // Fixed white between the hatch lines, whatever SecondaryColor is.
      dc.SetBkColor(gdi::kWhite);
      PaintSwatchPolygon(dc, gdi::Pen::Solid(1, primary), gdi::Brush::Hatch(entry->hatch, primary));
      return;
    case FillKind::Pattern: {
      gdi::Bitmap scratch;
      // The tile is loaded before anything is painted, so a throw leaves the device context
      // untouched. The brush can be dereferenced because a Pattern entry either yields one or
      // throws.
      const std::optional<gdi::Brush> brush = MakeFillBrush(state, fill, scratch, primary);
      PaintSwatchPolygon(dc, gdi::Pen::Null(), *brush);
      return;
    }
    case FillKind::Gradient:
      DrawGradientBands(dc, *entry, kSwatchBox, SwatchGradientRamp(primary));
      return;
    case FillKind::Texture:
      // Copied unscaled from the texture's top-left corner.
      dc.BitBlt(0, 0, kSwatchBox.width(), kSwatchBox.height(), state.TextureBitmap, 0, 0,
                gdi::Rop3::SrcCopy);
      return;
  }
}

}  // namespace vellix
