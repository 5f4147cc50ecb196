// Feeds arbitrary bytes to the BMP reader. Smaller size limits than the
// program's keep each run fast; the checks are the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/codecs/bmp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const codecs::PictureLimits limits{.maxSide = 4096, .maxPixels = 1 << 22};
  std::string error;
  const auto bitmap = codecs::DecodeBmp(std::span<const std::uint8_t>(data, size), error, limits);
  if (bitmap && (bitmap->empty() || !error.empty())) __builtin_trap();
  if (!bitmap && error.empty()) __builtin_trap();
  return 0;
}
