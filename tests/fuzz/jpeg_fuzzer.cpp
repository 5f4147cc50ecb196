// Feeds arbitrary bytes to the JPEG decoder, at full size for inputs of odd
// length and scaled down for even ones, so both paths are explored. Smaller
// size limits than the program's keep each run fast.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/codecs/jpeg_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const codecs::PictureLimits limits{.maxSide = 4096, .maxPixels = 1 << 20};
  const int maxSide = (size & 1) ? 0 : 48;
  std::string error;
  const auto picture = codecs::DecodeJpeg(std::span<const std::uint8_t>(data, size), error, maxSide, limits);
  if (picture && (picture->bitmap.empty() || picture->naturalWidth < picture->bitmap.width())) __builtin_trap();
  if (!picture && error.empty()) __builtin_trap();
  return 0;
}
