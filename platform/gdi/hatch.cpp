#include "platform/gdi/brush.h"

namespace gdi {

// The six hatch cells, 8 x 8, aligned to the device origin: the horizontal
// line is row 3, the vertical line column 4, the diagonals run through the
// cell's corners.
bool HatchBit(HatchStyle h, int x, int y) {
  switch (h) {
    case HatchStyle::Horizontal: return y == 3;
    case HatchStyle::Vertical: return x == 4;
    case HatchStyle::FDiagonal: return x == y;
    case HatchStyle::BDiagonal: return x + y == 7;
    case HatchStyle::Cross: return x == 4 || y == 3;
    case HatchStyle::DiagCross: return x == y || x + y == 7;
  }
  return false;
}

}  // namespace gdi
