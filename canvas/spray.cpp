/*
 * Scatters random single pixels round the pointer, straight onto the canvas, with one device
 * context for the whole burst.
 */
#include "canvas/spray.h"

#include <algorithm>

#include "canvas/canvas_geometry.h"
#include "editor/canvas_surface.h"
#include "editor/editor_state.h"

namespace vellix {

SprayShades ComputeSprayShades(gdi::Color primary) {
  SprayShades shades{};
  for (int k = 0; k < 3; ++k) {
    // Stopped at 0 so that no channel goes negative: 30 gives 30, 12 and 0 in the three shades.
    const auto darker = [k](int channel) { return std::max(channel - 18 * k, 0); };
    shades[k] = gdi::Rgb(darker(gdi::RedOf(primary)), darker(gdi::GreenOf(primary)),
                         darker(gdi::BlueOf(primary)));
  }
  return shades;
}

void SprayAt(EditorState& state, int x, int y) {
  const int s = state.ToolSize;
  const int r = 8 * s;
  // With the inclusive loop below, size 1 makes 21 tries within radius 8 and size 2 makes 151
  // within radius 16.
  const int n = s <= 1 ? 20 * s : 75 * s;
  const bool triColor = state.SprayMode != kSprayStandard;
  const SprayShades shades = ComputeSprayShades(state.PrimaryColor);

  CanvasDC dc(state.CanvasWindow);
  for (int i = 0; i <= n; ++i) {
    const int dx = RandomBelow(state, 2 * r) - r;
    const int dy = RandomBelow(state, 2 * r) - r;
    if (Distance(x, y, x + dx, y + dy) > r) continue;
    const gdi::Color c = triColor ? shades[RandomBelow(state, 3)] : state.PrimaryColor;
    dc->SetPixel(x + dx, y + dy, c);
  }
}

}  // namespace vellix
