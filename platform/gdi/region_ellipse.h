#pragma once
#include <vector>

namespace gdi {

// The outline of the ellipse that runs through the centres of the outermost
// pixels of a w x h box, traced from the top of its right half downwards one
// pixel at a time, always to whichever of the next pixels right, down-right
// or down lies closest to the curve. Returns, for each row i from the top to
// the middle ((h + 1) / 2 rows), how many pixels row i (and row h - 1 - i)
// leaves out at either side of the box. Boxes thinner than two pixels leave
// nothing out.
std::vector<int> EllipseRowInsets(int w, int h);

}  // namespace gdi
