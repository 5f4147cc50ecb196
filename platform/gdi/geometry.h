/*
 * Integer points and rectangles, with the overlap and bounding operations that clipping needs; the
 * operations return new values and leave their operands unchanged.
 */
#pragma once
#include <algorithm>

namespace gdi {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// A rectangle with exclusive right and bottom edges, as GDI has them.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  // Reversed edges count as empty too, although width() or height() is then negative.
  bool empty() const { return right <= left || bottom <= top; }
  bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  // Same rectangle with left <= right and top <= bottom.
  Rect normalized() const {
    return {std::min(left, right), std::min(top, bottom), std::max(left, right),
            std::max(top, bottom)};
  }
  Rect intersected(const Rect& o) const {
    Rect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
           std::min(bottom, o.bottom)};
    // Ranges 0..10 and 20..30 would give left 20 and right 10; such a result becomes all zeros.
    if (r.empty()) return {};
    return r;
  }
  Rect united(const Rect& o) const {
    // Empty operands are skipped, since their coordinates would otherwise stretch the union.
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
            std::max(bottom, o.bottom)};
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace gdi
