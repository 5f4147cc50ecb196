#pragma once
// Shared by the codec tests: cutting a file short, and checking that every cut
// of a valid file still gives the whole picture or fails with a message.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace codec_testing {

inline std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

// `decode(bytes, error)` returns an optional picture.
template <class Decoder>
void ExpectEveryCutWholeOrRefused(const std::vector<std::uint8_t>& file, Decoder decode) {
  std::string error;
  const auto whole = decode(file, error);
  ASSERT_TRUE(whole) << error;
  for (std::size_t size = 0; size < file.size(); ++size) {
    error.clear();
    const auto part = decode(Cut(file, size), error);
    if (part) {
      EXPECT_EQ(*part, *whole) << "cut at " << size;
    } else {
      EXPECT_FALSE(error.empty()) << "cut at " << size;
    }
  }
}

}  // namespace codec_testing
