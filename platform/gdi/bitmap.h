#pragma once
#include <cstddef>
#include <vector>

#include "platform/gdi/color.h"
#include "platform/gdi/geometry.h"

namespace gdi {

// A 32-bit picture whose pixels are Color values ($00BBGGRR), rows top-down.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Color fill = kWhite);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }
  Rect bounds() const { return {0, 0, width_, height_}; }

  Color* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const Color* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }

  // Unchecked access; callers keep (x, y) inside the bitmap.
  Color at(int x, int y) const { return row(y)[x]; }
  void set(int x, int y, Color c) { row(y)[x] = c; }

  void fill(Color c);
  // Resizes to width x height; every pixel becomes `fill`.
  void reset(int width, int height, Color fill = kWhite);

  std::vector<Color>& pixels() { return pixels_; }
  const std::vector<Color>& pixels() const { return pixels_; }

  friend bool operator==(const Bitmap&, const Bitmap&) = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Color> pixels_;
};

}  // namespace gdi
