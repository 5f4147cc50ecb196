#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/codecs/picture.h"

namespace codecs {

// Decodes a JPEG file (baseline or progressive; colour, greyscale, or CMYK and
// YCCK as Adobe writes them) with libjpeg-turbo. EXIF orientation is ignored.
// With `maxSide` > 0 the picture is decoded scaled down by a power-of-two
// eighth, as far as its longer side stays at least `maxSide`; the natural size
// is reported either way. A picture larger than `limits` allow is decoded at
// the largest eighth that fits them. A truncated file fails.
std::optional<DecodedPicture> DecodeJpeg(std::span<const std::uint8_t> bytes, std::string& error, int maxSide = 0,
                                         const PictureLimits& limits = {});

}  // namespace codecs
