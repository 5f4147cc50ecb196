#pragma once
#include "editor/shape_points.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/dc.h"
#include "shapes/shape_region.h"

namespace vellix {

struct EditorState;

// Tiles `texture` over the shape's region on `dc`, the grid starting at the
// box's top-left corner. An empty texture has no tile to step by and draws
// nothing; so does a shape without a region.
void TextureFill(gdi::DeviceContext& dc, const gdi::Bitmap& texture, const FillArea& area);

// The texture fill of the canvas: TextureBitmap tiled over the region of the
// shape whose box is (x1, y1)-(x2, y2). The polygon shapes (37, 41) take their
// vertices from `polygon`.
void TextureFill(EditorState& state, ShapeCode shapeCode, int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight,
                 const ShapePolygon& polygon);

}  // namespace vellix
