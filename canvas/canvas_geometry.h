#pragma once
#include "platform/gdi/dc.h"

namespace vellix {

// The distance of two canvas points, in whole pixels: the single-precision
// length of (|x2 - x1|, |y2 - y1|) rounded to the nearest integer, ties to
// even.
int Distance(int x1, int y1, int x2, int y2);

// A line from (x1, y1) to (x2, y2) with the selected pen; the end pixel is
// left out, as lines go.
void DrawLine(gdi::DeviceContext& dc, int x1, int y1, int x2, int y2);

// The outline from (x1, y1) through (x2, y1), (x2, y2), (x1, y2) back to
// (x1, y1) with the selected pen; nothing is filled.
void DrawFrame(gdi::DeviceContext& dc, int x1, int y1, int x2, int y2);

}  // namespace vellix
