#pragma once
#include "platform/gdi/bitmap.h"

namespace vellix {

struct EditorState;

constexpr int kChartWidth = 255;
constexpr int kChartHeight = 160;

// The chooser's chart: on black, 8 columns x 5 rows of 23 x 23 sample
// squares at x = 8 + 31 column, y = 8 + 31 row, one per fill 0..39 in
// catalogue order, painted as the fill panel paints its swatch but in fixed
// sample colours (blue on white). A square whose pattern tile cannot be
// read stays grey.
gdi::Bitmap FillChartPicture(EditorState& state);

}  // namespace vellix
