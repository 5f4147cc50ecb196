/*
 * Sizes and fills the pixel array, storing colours as PixelOf returns them.
 */
#include "platform/gdi/bitmap.h"

#include <algorithm>

namespace gdi {

Bitmap::Bitmap(int width, int height, Color fill) { reset(width, height, fill); }

void Bitmap::fill(Color c) { std::fill(pixels_.begin(), pixels_.end(), PixelOf(c)); }

void Bitmap::reset(int width, int height, Color fill) {
  // Negative sides count as zero, which gives an empty bitmap.
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  pixels_.assign(static_cast<std::size_t>(width_) * height_, PixelOf(fill));
}

}  // namespace gdi
