#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/codecs/picture.h"

namespace codecs {

// Decodes a PNG file of any colour type and bit depth with libpng; 16-bit
// channels are rounded to 8 bits and transparency is composited on white.
// A truncated or damaged file fails.
std::optional<gdi::Bitmap> DecodePng(std::span<const std::uint8_t> bytes, std::string& error,
                                     const PictureLimits& limits = {});

}  // namespace codecs
