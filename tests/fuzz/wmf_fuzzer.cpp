// Feeds arbitrary bytes to the metafile parser and plays what parses onto a
// small bitmap. Smaller bitmap limits than the program's keep runs fast.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/wmf/metafile.h"
#include "platform/wmf/player.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const auto metafile = wmf::ParseMetafile(std::span<const std::uint8_t>(data, size), error);
  if (!metafile) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  wmf::PlayOptions options;
  options.bitmapLimits = {.maxSide = 1024, .maxPixels = 1 << 20};
  options.maxBitmapPixels = 1 << 22;
  gdi::Bitmap bitmap(48, 40);
  gdi::DeviceContext dc(bitmap);
  const wmf::PlayResult result = wmf::PlayMetafile(*metafile, dc, {0, 0, 48, 40}, options);
  if (result.played + result.skipped > metafile->records.size()) __builtin_trap();
  return 0;
}
