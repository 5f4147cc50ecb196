#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "platform/gdi/bitmap.h"

namespace codecs {

using BmpPalette = std::array<gdi::Color, 256>;

// Expands the run-length encoded pixels of an RLE8 or RLE4 BMP file into
// `bitmap`, which the caller has filled with the palette's first colour; rows
// come bottom-up unless `topDown`. Pixels past the end of a row are dropped;
// pixels past the last row, or data that ends inside a command or before the
// last row is reached, fail with a message in `error`.
bool ExpandBmpRle(std::span<const std::uint8_t> data, bool fourBit, bool topDown, const BmpPalette& palette,
                  gdi::Bitmap& bitmap, std::string& error);

}  // namespace codecs
