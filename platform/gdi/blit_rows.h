#pragma once
#include <cstdint>

#include "platform/gdi/brush.h"
#include "platform/gdi/rop.h"

namespace gdi {

// The index byte of a ternary operation: bit (4p + 2s + d) is the result for
// pattern bit p, source bit s and destination bit d.
inline unsigned RopIndex(Rop3 op) { return (static_cast<std::uint32_t>(op) >> 16) & 0xFF; }

// Whether the operation's result depends on the source / on the pattern.
bool RopUsesSource(Rop3 op);
bool RopUsesPattern(Rop3 op);

// The brush's colour at device pixel (x, y); hatch gaps take `bkColor`.
Color BrushPixel(const Brush& brush, Color bkColor, int x, int y);

// d[i] := op(pattern[i], s[i], d[i]) for n pixels; `pattern` may be null for
// operations that do not use it. The two rows must not overlap.
void CombineRow(Color* d, const Color* s, int n, Rop3 op, const Color* pattern);

}  // namespace gdi
