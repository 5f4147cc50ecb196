#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "platform/codecs/row_shrinker.h"
#include "platform/gdi/bitmap.h"

namespace codecs {

using BmpPalette = std::array<gdi::Color, 256>;

// Expands the run-length encoded pixels of an RLE8 or RLE4 BMP file of
// width x height into `out`, a row at a time; rows come bottom-up unless
// `topDown`, and pixels the data never writes are the palette's first
// colour. Pixels past the end of a row are dropped; pixels past the last
// row, or data that ends inside a command or before the last row is
// reached, fail with a message in `error`.
bool ExpandBmpRle(std::span<const std::uint8_t> data, int width, int height, bool fourBit, bool topDown,
                  const BmpPalette& palette, RowShrinker& out, std::string& error);

}  // namespace codecs
