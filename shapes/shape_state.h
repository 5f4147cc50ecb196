#pragma once
#include "editor/canvas_state.h"
#include "platform/gdi/color.h"

namespace vellix {

// The ink of every rubber-band outline: XOR with white inverts each pixel the
// outline crosses, so drawing it twice leaves the canvas as it was.
inline constexpr gdi::Color PreviewInk = 0xFFFFFF;

}  // namespace vellix
