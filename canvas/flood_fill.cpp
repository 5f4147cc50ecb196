#include "canvas/flood_fill.h"

#include <optional>

#include "editor/canvas_surface.h"
#include "editor/editor_state.h"
#include "shapes/fill_styles.h"

namespace vellix {

namespace {

// The brush of the current fill. A pattern tile is read from its file once
// and kept for the next fills with the same pattern and colours.
std::optional<gdi::Brush> FloodBrush(EditorState& state) {
  FillTileCache& cache = state.Canvas.FloodFillTile;
  const std::optional<FillEntry> entry = FindFill(state.FillStyle);
  const bool pattern = entry && entry->kind == FillKind::Pattern;
  if (pattern && cache.fill == state.FillStyle && cache.fore == state.PrimaryColor &&
      cache.back == state.SecondaryColor)
    return gdi::Brush::Pattern(cache.tile);
  gdi::Bitmap scratch;
  std::optional<gdi::Brush> brush = MakeFillBrush(state, state.FillStyle, scratch, state.PrimaryColor);
  if (pattern && brush) cache = {state.FillStyle, state.PrimaryColor, state.SecondaryColor, std::move(scratch)};
  return brush;
}

}  // namespace

void FloodFillAt(EditorState& state, int x, int y) {
  CanvasDC dc(state.CanvasWindow);
  const gdi::Color target = dc->GetPixel(x, y);
  const std::optional<gdi::Brush> brush = FloodBrush(state);
  if (!brush || target == gdi::PixelOf(state.PrimaryColor)) return;
  dc->SelectBrush(*brush);
  ApplyFillBackground(*dc, state.FillStyle);
  dc->ExtFloodFill(x, y, target, gdi::FloodFillType::Surface);
  dc->SetBkMode(gdi::BkMode::Opaque);
}

}  // namespace vellix
