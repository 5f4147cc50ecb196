#include "shapes/texture_fill.h"

#include <algorithm>

#include "editor/canvas_surface.h"
#include "editor/editor_state.h"

namespace vellix {
namespace {

int FloorDiv(int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

// The tile indices 0 .. extent div tile + 1 of one axis whose tiles reach
// into [lo, hi) (positions relative to the box corner).
struct TileRange {
  int first;
  int last;
};
TileRange TilesOver(int extent, int tile, int lo, int hi) {
  return {std::max(0, FloorDiv(lo, tile)), std::min(extent / tile + 1, FloorDiv(hi - 1, tile))};
}

}  // namespace

void TextureFill(gdi::DeviceContext& dc, const gdi::Bitmap& texture, const FillArea& area) {
  if (texture.empty()) return;
  const std::optional<gdi::Region> region = ShapeRegion(area);
  if (!region) return;
  const gdi::Rect b = area.box.normalized();
  // Tiles wholly outside the region or the target would be clipped away
  // entirely, so they are not copied at all.
  const gdi::Rect reach = region->bounds().intersected(dc.target().bounds());
  if (reach.empty()) return;
  const int tw = texture.width(), th = texture.height();
  const TileRange rows = TilesOver(b.height(), th, reach.top - b.top, reach.bottom - b.top);
  const TileRange cols = TilesOver(b.width(), tw, reach.left - b.left, reach.right - b.left);
  dc.SelectClipRgn(&*region);
  for (int r = rows.first; r <= rows.last; ++r)
    for (int c = cols.first; c <= cols.last; ++c)
      dc.BitBlt(b.left + c * tw, b.top + r * th, tw, th, texture, 0, 0, gdi::Rop3::SrcCopy);
  dc.SelectClipRgn(nullptr);
}

void TextureFill(EditorState& state, ShapeCode shapeCode, int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight,
                 const ShapePolygon& polygon) {
  CanvasDC dc(state.CanvasWindow);
  TextureFill(*dc, state.TextureBitmap,
              {shapeCode, OrderedBox(x1, y1, x2, y2), cornerWidth, cornerHeight,
               polygon.vertices()});
}

}  // namespace vellix
