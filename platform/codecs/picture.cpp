#include "platform/codecs/picture.h"

#include <sys/stat.h>

#include "platform/files/atomic_file.h"

namespace codecs {

namespace {

// "128 megapixels" for a whole number of them (2^20 pixels each), else the count.
std::string PixelCountText(std::int64_t pixels) {
  constexpr std::int64_t kMega = 1 << 20;
  if (pixels >= kMega && pixels % kMega == 0) return std::to_string(pixels / kMega) + " megapixels";
  return std::to_string(pixels) + " pixels";
}

// Sizes in whole MB (2^20 bytes), rounded up, so a file just over the limit
// never reads as equal to it.
std::string Megabytes(std::uintmax_t bytes) { return std::to_string((bytes + (1u << 20) - 1) >> 20) + " MB"; }

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadInputFile(const std::string& path, std::size_t maxBytes,
                                                       std::string& error) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
    error = "Cannot read file \"" + path + "\". It is " + Megabytes(static_cast<std::uintmax_t>(st.st_size)) +
            ", more than the " + Megabytes(maxBytes) + " this program reads.";
    return std::nullopt;
  }
  return files::ReadFileBytes(path, maxBytes, error);
}

bool CheckPictureSize(std::int64_t width, std::int64_t height, const PictureLimits& limits, std::string& error) {
  const std::string size = std::to_string(width) + " x " + std::to_string(height) + " pixels";
  if (width <= 0 || height <= 0) {
    error = "The picture has an invalid size (" + size + ").";
    return false;
  }
  if (width > limits.maxSide || height > limits.maxSide || width * height > limits.maxPixels) {
    error = "The picture is too large (" + size + "; at most " + std::to_string(limits.maxSide) +
            " pixels a side and " + PixelCountText(limits.maxPixels) + " in all).";
    return false;
  }
  return true;
}

}  // namespace codecs
