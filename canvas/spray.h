#pragma once
#include <array>

#include "platform/gdi/color.h"

namespace vellix {

struct EditorState;

// SprayMode values: Standard sprays PrimaryColor; any other value is
// TriColor, which sprays the three shades of it.
inline constexpr int kSprayStandard = 1;
inline constexpr int kSprayTriColor = 3;

using SprayShades = std::array<gdi::Color, 3>;

// The TriColor spray's colours: shade 0 is `primary`, in shade k (1, 2)
// each of red, green and blue is 18 k darker, and 0 where that would be
// negative.
SprayShades ComputeSprayShades(gdi::Color primary);

// One spray burst (tool 9) at (x, y), on the press and on each move with the
// button held: of n + 1 random dots in the square of side 2r round the
// pointer (r = 8 ToolSize; n = 20 ToolSize up to size 1, else 75 ToolSize)
// those within r pixels are set, the rest dropped. The program's random
// source gives dx, then dy, then in TriColor the dot's shade.
void SprayAt(EditorState& state, int x, int y);

}  // namespace vellix
