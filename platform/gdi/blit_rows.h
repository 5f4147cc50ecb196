#pragma once
#include "platform/gdi/brush.h"
#include "platform/gdi/rop.h"

namespace gdi {

// The brush's colour at device pixel (x, y); hatch gaps take `bkColor`.
Color BrushPixel(const Brush& brush, Color bkColor, int x, int y);

// d[i] := op(pattern[i], s[i], d[i]) for n pixels; `pattern` may be null for
// operations that do not use it. The two rows must not overlap.
void CombineRow(Color* d, const Color* s, int n, Rop3 op, const Color* pattern);

}  // namespace gdi
