#pragma once
// How GoogleTest shows a picture in a failure message: its size and the first
// pixel that is not white, enough to tell pictures apart.
#include <ostream>

#include "platform/gdi/bitmap.h"

namespace gdi {

inline void PrintTo(const Bitmap& b, std::ostream* os) {
  *os << b.width() << "x" << b.height() << " bitmap";
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x)
      if (b.at(x, y) != kWhite) {
        *os << ", first non-white pixel at " << x << "," << y;
        return;
      }
}

}  // namespace gdi
