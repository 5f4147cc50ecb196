#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/codecs/picture.h"
#include "platform/gdi/bitmap.h"

namespace codecs {

// Decodes a picture file of any format we read (JPEG, GIF, PNG, BMP), chosen
// by the file's first bytes, not by its name. With `maxSide` > 0 a JPEG or a
// BMP is decoded scaled down as far as its longer side stays at least
// `maxSide` (GIF and PNG come at their natural size); the natural size is
// reported either way. On failure returns nothing and puts a message for the user in
// `error` (naming the file, for the file forms).
std::optional<DecodedPicture> DecodePicture(std::span<const std::uint8_t> bytes, std::string& error,
                                            int maxSide = 0, const PictureLimits& limits = {});
std::optional<DecodedPicture> DecodePictureFile(const std::string& path, std::string& error, int maxSide);
std::optional<gdi::Bitmap> DecodePictureFile(const std::string& path, std::string& error);

// The program's one call into its picture decoder: the file name is copied
// into a zeroed 256-byte buffer (so at most 255 characters count) and the
// picture comes back at its natural size, or as an empty bitmap when the file
// cannot be decoded. `flag` is always 0.
gdi::Bitmap NViewLibLoad(const std::string& fileName, int flag);

}  // namespace codecs
