#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/codecs/picture.h"
#include "platform/gdi/bitmap.h"

namespace wmf {

// A device-independent bitmap taken from a record, with rows top-down.
struct Dib {
  gdi::Bitmap bitmap;
  bool bottomUp = true;  // how the record stored its rows
};

// Decodes a packed DIB (a bitmap info header, its colour table or masks, and
// the pixels, without the 14-byte file header) as metafile records hold it.
// Only colour tables of RGB values are read. On failure returns nothing and
// puts the reason in `error`.
std::optional<Dib> DecodePackedDib(std::span<const std::uint8_t> dib, const codecs::PictureLimits& limits,
                                   std::string& error);

}  // namespace wmf
