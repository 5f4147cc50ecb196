#pragma once
#include <array>
#include <cstdint>

#include "platform/gdi/dc.h"

namespace gdi {

// Draws one-pixel lines with the context's pen, ROP2 and background, as GDI
// draws cosmetic pens: each segment is a Bresenham line that leaves out its
// end pixel; where the line passes exactly between two pixels the one with
// the smaller minor coordinate wins (the diamond rule). Dotted and dashed
// pens paint their gaps in the background colour when the background mode is
// opaque. The dash pattern runs on from segment to segment of one object and
// starts afresh with the next object.
class CosmeticLine {
 public:
  explicit CosmeticLine(DeviceContext& dc);

  // Draws the segment from a to b, leaving out b.
  void Segment(Point a, Point b);

 private:
  struct Walk;
  void Run(int y, int x, std::int64_t count, int step, std::int64_t styleIndex);

  DeviceContext& dc_;
  Rect box_;  // the bitmap and the clip region's bounds
  Color fg_;
  Color bg_;
  Rop2 op_;
  bool styled_ = false;
  bool paintGaps_ = false;
  int period_ = 1;
  std::array<bool, 24> on_{};  // on_[k]: pixel k of the pattern is drawn in the pen colour
  std::int64_t phase_ = 0;     // pattern position of the next segment's first pixel
};

}  // namespace gdi
