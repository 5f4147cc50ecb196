#pragma once
#include "platform/gdi/dc.h"
#include "platform/gdi/geometry.h"

class QWidget;

namespace vellix {

struct EditorState;

// The box the fill panel's swatch is painted over; its outline, where there
// is one, runs through the right and bottom edges too, so a swatch with a pen
// covers 29 x 27 pixels.
inline constexpr gdi::Rect kSwatchBox{0, 0, 28, 26};

// Paints the swatch of `fill` on the fill panel's device context, in the
// current PrimaryColor and SecondaryColor. Values outside 0..40 paint
// nothing. Throws platform::Error, having painted nothing, when a pattern file
// cannot be loaded.
void ShowFillSwatch(const EditorState& state, gdi::DeviceContext& dc, int fill);

// The fill panel widget's form of the above: paints the swatch onto the
// panel's pixels, which the panel then keeps as its background, so the swatch
// survives repaints. The panel's pixels start as its background colour.
void ShowFillSwatch(const EditorState& state, QWidget& panel, int fill);

}  // namespace vellix
