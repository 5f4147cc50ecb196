/*
 * Accepts or refuses a declared width and height, quoting both in the message on refusal.
 */
#include "platform/codecs/picture.h"

namespace codecs {

bool CheckPictureSize(std::int64_t width, std::int64_t height, const PictureLimits& limits, std::string& error) {
  const std::string size = std::to_string(width) + " x " + std::to_string(height) + " pixels";
  if (width <= 0 || height <= 0) {
    error = "The picture has an invalid size (" + size + ").";
    return false;
  }
  // Both limits are inclusive: 16384 x 8192 passes the defaults exactly. Testing the sides first
  // keeps the 64-bit product from overflowing.
  if (width > limits.maxSide || height > limits.maxSide || width * height > limits.maxPixels) {
    error = "The picture is too large (" + size + "; at most " + std::to_string(limits.maxSide) +
            " pixels a side and " + std::to_string(limits.maxPixels) + " pixels in all).";
    return false;
  }
  return true;
}

}  // namespace codecs
