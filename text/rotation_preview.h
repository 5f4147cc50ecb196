#pragma once
#include <string>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/color.h"

namespace vellix {

// The preview panel of the rotated-text dialog.
constexpr int kPreviewWidth = 125;
constexpr int kPreviewHeight = 100;

// Paints the preview on `panel` (kPreviewWidth x kPreviewHeight): white
// ground, a black cross on the anchor (62, 50) and "Example" in 10-point
// Arial turned `angle` degrees about the anchor, in `colour`.
void PaintRotationPreview(gdi::Bitmap& panel, int angle, gdi::Color colour);

// The angle as angleLabel shows it: decimal digits and the degree sign (code-page byte 176).
std::string AngleCaption(int angle);

}  // namespace vellix
