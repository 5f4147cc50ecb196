#pragma once
#include <QPainter>

#include "fields/field_layout.h"

namespace vellix {

// Paints a laid-out field with a painter whose coordinates are the design's
// pixels: its rectangles, then its lines of text in their fonts and colour.
void PaintFieldDrawing(QPainter& painter, const FieldDrawing& drawing);

}  // namespace vellix
