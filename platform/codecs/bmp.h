#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/codecs/picture.h"
#include "platform/codecs/row_shrinker.h"
#include "platform/gdi/bitmap.h"

namespace codecs {

// Decodes the bytes of a BMP file (1, 4, 8, 16, 24 and 32 bits per pixel,
// RLE4, RLE8, bit fields, bottom-up and top-down; the 12-byte OS/2 header and
// the 40-, 52-, 56-, 108- and 124-byte Windows headers). On failure returns
// nothing and puts a message for the user in `error`.
//  - A colour table shorter than the depth allows is used as far as it goes;
//    an index past its end gives black.
//  - Pixels that compressed data never writes (skipped by a delta, or left
//    by an early end of line or of bitmap) are the colour table's first colour.
//  - The alpha byte of 32-bit pixels is ignored.
std::optional<gdi::Bitmap> DecodeBmp(std::span<const std::uint8_t> bytes, std::string& error);
std::optional<gdi::Bitmap> DecodeBmp(std::span<const std::uint8_t> bytes, std::string& error,
                                     const PictureLimits& limits);

// The same, reduced while it is decoded by the whole factor that
// `factorFor(width, height)` chooses for the declared size (FactorToShow,
// FactorWithin in row_shrinker.h): each k x k block becomes its average, and
// no full-size copy is made, so a picture of many megapixels that is shown
// or printed small costs little memory. No function: natural size.
using ReductionFactor = std::function<int(std::int64_t width, std::int64_t height)>;
std::optional<gdi::Bitmap> DecodeBmp(std::span<const std::uint8_t> bytes, std::string& error,
                                     const PictureLimits& limits, const ReductionFactor& factorFor);

// Encodes a bitmap as a 24-bit uncompressed bottom-up BMP file.
std::vector<std::uint8_t> EncodeBmp24(const gdi::Bitmap& bitmap);

// File forms of the two above. Writing goes through a temporary file beside
// the target that is renamed over it, so a failure leaves the old file whole.
std::optional<gdi::Bitmap> ReadBmpFile(const std::string& path, std::string& error);
std::optional<gdi::Bitmap> ReadBmpFile(const std::string& path, std::string& error,
                                       const ReductionFactor& factorFor);
bool WriteBmpFile(const std::string& path, const gdi::Bitmap& bitmap, std::string& error);

}  // namespace codecs
