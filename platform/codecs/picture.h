#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/bitmap.h"

namespace codecs {

// How large a picture any decoder accepts. Headers are checked against these
// before anything is allocated, so a small hostile file cannot make us reserve
// gigabytes: it is the memory that is bounded, so a long banner passes where
// its pixels fit. Fuzz targets pass smaller limits to stay fast.
struct PictureLimits {
  int maxSide = 65535;
  std::int64_t maxPixels = std::int64_t{128} * 1024 * 1024;
};

// The longest picture file read into memory: a 128-megapixel BMP of 32 bits
// a pixel is 512 MiB, and this keeps the file with a reduced picture of it
// under 600 MB.
constexpr std::size_t kMaxPictureFileBytes = std::size_t{544} << 20;

// Reads a whole input file of at most `maxBytes`; a longer one is refused
// before it is read, with its size and the limit in MB in `error`.
std::optional<std::vector<std::uint8_t>> ReadInputFile(const std::string& path, std::size_t maxBytes,
                                                       std::string& error);

// A decoded picture with the size the file declares; `bitmap` is smaller when
// it was decoded scaled down.
struct DecodedPicture {
  gdi::Bitmap bitmap;
  int naturalWidth = 0;
  int naturalHeight = 0;
};

// Checks a declared picture size: false with a message in `error` when a side
// is not positive or the picture is larger than `limits` allow.
bool CheckPictureSize(std::int64_t width, std::int64_t height, const PictureLimits& limits, std::string& error);

}  // namespace codecs
