#pragma once
#include "platform/barcode/barcode.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/color.h"
#include "platform/gdi/dc.h"

namespace barcode {

// The symbol drawn `modulePixels` pixels to the module (at least 1): bars
// and text in `ink` on white, quiet zones included. Bar edges fall on whole
// pixels, so every module of a bar is the same width.
gdi::Bitmap RenderBitmap(const Symbol& symbol, int modulePixels, gdi::Color ink = gdi::kBlack);

// The size RenderBitmap gives.
gdi::Size BitmapSize(const Symbol& symbol, int modulePixels);

}  // namespace barcode
