#pragma once
#include "platform/gdi/bitmap.h"

namespace vellix::testing_support {

// The smallest rectangle holding every pixel that is not `background`.
inline gdi::Rect InkBounds(const gdi::Bitmap& b, gdi::Color background = gdi::kWhite) {
  gdi::Rect r;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x)
      if (b.at(x, y) != background) r = r.united({x, y, x + 1, y + 1});
  return r;
}

}  // namespace vellix::testing_support
