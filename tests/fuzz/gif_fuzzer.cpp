// Feeds arbitrary bytes to the GIF decoder. Smaller size limits than the
// program's keep each run fast.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/codecs/gif_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const codecs::PictureLimits limits{.maxSide = 4096, .maxPixels = 1 << 20};
  std::string error;
  const auto bitmap = codecs::DecodeGif(std::span<const std::uint8_t>(data, size), error, limits);
  if (bitmap && bitmap->empty()) __builtin_trap();
  if (!bitmap && error.empty()) __builtin_trap();
  return 0;
}
