#pragma once
#include <vector>

#include "platform/gdi/geometry.h"

namespace gdi {

// The pixels a drawing touched, kept as a few rectangles that hug them
// instead of one box around everything: a thin outline across a large
// picture (a rubber band, an XOR preview) touches only strips along its
// path, and only those need to be shown again.
class DamageStrips {
 public:
  void add(const Rect& r);
  bool empty() const { return pieces_.empty(); }

  // Rectangles covering every piece added: the pieces are gathered by tiles
  // of kTile x kTile pixels, each tile's share cut to what was touched in
  // it, and neighbouring tiles joined, across and down, where that wastes
  // little.
  std::vector<Rect> rects() const;

  static constexpr int kTile = 32;

 private:
  std::vector<Rect> pieces_;
};

}  // namespace gdi
