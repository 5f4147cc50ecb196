#pragma once
// Builds BMP files field by field, so that each test states the bytes it feeds
// the reader.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/gdi/bitmap.h"

namespace codecs::testing {

struct BmpFields {
  std::uint32_t headerSize = 40;  // 12, or 40 and up
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::uint16_t planes = 1;
  std::uint16_t bitsPerPixel = 24;
  std::uint32_t compression = 0;
  std::uint32_t colorsUsed = 0;
  std::vector<std::uint32_t> masks;  // after a 40-byte header, else inside the header
  std::vector<gdi::Color> palette;
  std::vector<std::uint8_t> pixels;
  std::optional<std::uint32_t> pixelsAt;  // the offset field, when it lies
};

inline void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

inline std::vector<std::uint8_t> BuildBmp(const BmpFields& s) {
  std::vector<std::uint8_t> out = {'B', 'M'};
  Put(out, 0, 4);  // file size, which readers ignore
  Put(out, 0, 4);
  Put(out, 0, 4);  // offset, filled in below
  Put(out, s.headerSize, 4);
  if (s.headerSize == 12) {
    Put(out, static_cast<std::uint32_t>(s.width), 2);
    Put(out, static_cast<std::uint32_t>(s.height), 2);
    Put(out, s.planes, 2);
    Put(out, s.bitsPerPixel, 2);
  } else {
    Put(out, static_cast<std::uint32_t>(s.width), 4);
    Put(out, static_cast<std::uint32_t>(s.height), 4);
    Put(out, s.planes, 2);
    Put(out, s.bitsPerPixel, 2);
    Put(out, s.compression, 4);
    Put(out, static_cast<std::uint32_t>(s.pixels.size()), 4);
    Put(out, 3780, 4);
    Put(out, 3780, 4);
    Put(out, s.colorsUsed, 4);
    Put(out, 0, 4);
    std::size_t written = 40;
    if (s.headerSize > 40) {
      for (std::uint32_t mask : s.masks) {
        Put(out, mask, 4);
        written += 4;
      }
    }
    for (; written < s.headerSize; ++written) out.push_back(0);
    if (s.headerSize == 40) {
      for (std::uint32_t mask : s.masks) Put(out, mask, 4);
    }
  }
  for (gdi::Color c : s.palette) {
    out.push_back(static_cast<std::uint8_t>(gdi::BlueOf(c)));
    out.push_back(static_cast<std::uint8_t>(gdi::GreenOf(c)));
    out.push_back(static_cast<std::uint8_t>(gdi::RedOf(c)));
    if (s.headerSize != 12) out.push_back(0);
  }
  const auto offset = static_cast<std::uint32_t>(out.size());
  for (int i = 0; i < 4; ++i) out[10 + i] = static_cast<std::uint8_t>(s.pixelsAt.value_or(offset) >> (8 * i));
  out.insert(out.end(), s.pixels.begin(), s.pixels.end());
  return out;
}

// Stored rows, each padded to a multiple of four bytes.
inline std::vector<std::uint8_t> Rows(const std::vector<std::vector<std::uint8_t>>& rows) {
  std::vector<std::uint8_t> out;
  for (const auto& row : rows) {
    out.insert(out.end(), row.begin(), row.end());
    out.resize((out.size() + 3) & ~std::size_t{3}, 0);
  }
  return out;
}

// A picture from its colours, top row first.
inline gdi::Bitmap Picture(int width, int height, const std::vector<gdi::Color>& colors) {
  gdi::Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) bitmap.set(x, y, colors[static_cast<std::size_t>(y) * width + x]);
  }
  return bitmap;
}

}  // namespace codecs::testing
