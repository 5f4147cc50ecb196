/*
 * Distance and outline helpers for the canvas; the drawing ones set only the pen position, so the
 * caller selects pen and raster mode beforehand.
 */
#include "canvas/canvas_geometry.h"

#include <climits>
#include <cmath>
#include <cstdlib>

namespace vellix {

int Distance(int x1, int y1, int x2, int y2) {
  // The differences in 64 bits: far-apart points outside the canvas cannot
  // overflow them.
  const float dx = static_cast<float>(std::llabs(static_cast<long long>(x2) - x1));
  const float dy = static_cast<float>(std::llabs(static_cast<long long>(y2) - y1));
  const float length = std::nearbyint(std::sqrt(dx * dx + dy * dy));
  // INT_MAX as a float rounds up to 2147483648, so a length below it still fits an int.
  return length < static_cast<float>(INT_MAX) ? static_cast<int>(length) : INT_MAX;
}

void DrawLine(gdi::DeviceContext& dc, int x1, int y1, int x2, int y2) {
  dc.MoveTo(x1, y1);
  dc.LineTo(x2, y2);
}

// Each side leaves out its end pixel and the next side starts there, so a XOR pen does not cancel
// the corners.
void DrawFrame(gdi::DeviceContext& dc, int x1, int y1, int x2, int y2) {
  dc.MoveTo(x1, y1);
  dc.LineTo(x2, y1);
  dc.LineTo(x2, y2);
  dc.LineTo(x1, y2);
  dc.LineTo(x1, y1);
}

}  // namespace vellix
