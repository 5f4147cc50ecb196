#pragma once
#include <cstdint>

namespace gdi {

// A colour as the program stores it: $00BBGGRR (red in the low byte).
using Color = std::uint32_t;

constexpr Color kInvalidColor = 0xFFFFFFFFu;

constexpr Color Rgb(int r, int g, int b) {
  return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(Color c) { return static_cast<int>((c >> 16) & 0xFF); }

// Pixels keep only the three colour bytes.
constexpr Color PixelOf(Color c) { return c & 0x00FFFFFFu; }

constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;

}  // namespace gdi
