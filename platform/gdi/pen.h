#pragma once
#include "platform/gdi/color.h"

namespace gdi {

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Null, InsideFrame };

// A logical pen. Width 0 or 1 is the one-pixel cosmetic pen; wider pens have
// round ends and round joins.
struct Pen {
  PenStyle style = PenStyle::Solid;
  int width = 1;
  Color color = kBlack;

  static Pen Solid(int width, Color c) { return {PenStyle::Solid, width, c}; }
  static Pen Null() { return {PenStyle::Null, 1, kBlack}; }
  bool isNull() const { return style == PenStyle::Null; }
  friend bool operator==(const Pen&, const Pen&) = default;
};

}  // namespace gdi
