#include "canvas/flood_fill.h"

#include <optional>

#include "editor/canvas_surface.h"
#include "editor/editor_state.h"
#include "shapes/fill_styles.h"

namespace vellix {

void FloodFillAt(EditorState& state, int x, int y) {
  CanvasDC dc(state.CanvasWindow);
  const gdi::Color target = dc->GetPixel(x, y);
  gdi::Bitmap scratch;
  const std::optional<gdi::Brush> brush = MakeFillBrush(state.FillStyle, scratch, state.PrimaryColor);
  if (!brush || target == gdi::PixelOf(state.PrimaryColor)) return;
  dc->SelectBrush(*brush);
  ApplyFillBackground(*dc, state.FillStyle);
  dc->ExtFloodFill(x, y, target, gdi::FloodFillType::Surface);
  dc->SetBkMode(gdi::BkMode::Opaque);
}

}  // namespace vellix
