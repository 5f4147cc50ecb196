#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/codecs/picture.h"

namespace codecs {

// Decodes the first frame of a GIF file with giflib, at the size of the GIF's
// logical screen. The transparent colour, and the screen outside the frame,
// are white. A truncated frame fails.
std::optional<gdi::Bitmap> DecodeGif(std::span<const std::uint8_t> bytes, std::string& error,
                                     const PictureLimits& limits = {});

}  // namespace codecs
