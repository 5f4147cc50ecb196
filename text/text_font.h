#pragma once
#include "platform/gdi/font.h"

namespace vellix {

struct EditorState;

// Logical pixels per inch of the screen.
constexpr int kPixelsPerInch = 96;
// The longest text TextBuffer holds (one byte is left for the terminator).
constexpr int kTextBufferMax = 255;

// Pixel height of a point size: size * (PixelsPerInch / 72), the factor
// formed first in single precision, rounded half to even.
int PointsToPixels(int size);

// The font every text operation draws with: height as given (negative for a
// character height, positive for a cell height), escapement and orientation
// in tenths of a degree, weight, italic and underline from the style
// buttons, face FontFace.
gdi::LogFont TextFont(EditorState& state, int height, int escapement = 0);

// TextFont for the size shown in sizeList: character height of that size.
gdi::LogFont SizedTextFont(EditorState& state, int escapement = 0);

}  // namespace vellix
