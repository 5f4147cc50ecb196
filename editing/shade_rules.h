#pragma once
#include "platform/gdi/color.h"

namespace vellix {

// The pixel rules of the Edit operations. Lighten and darken act on each of
// red, green and blue separately in steps of 10. Inside the marked area a
// component too close to the end of its range stays as it is; on the
// tool-bar colours it goes to the end (255 or 0).
enum class ShadeRule { Grey, LightenArea, DarkenArea, LightenColour, DarkenColour };

// One component under one of the four shading rules (Grey is not per component).
constexpr int ShadeComponent(ShadeRule rule, int c) {
  switch (rule) {
    case ShadeRule::LightenArea: return c < 245 ? c + 10 : c;
    case ShadeRule::DarkenArea: return c > 10 ? c - 10 : c;
    case ShadeRule::LightenColour: return c < 245 ? c + 10 : 255;
    case ShadeRule::DarkenColour: return c > 10 ? c - 10 : 0;
    case ShadeRule::Grey: break;
  }
  return c;
}

// A colour under a rule; Grey gives every component (r + g + b) div 3.
constexpr gdi::Color ApplyShadeRule(ShadeRule rule, gdi::Color c) {
  const int r = gdi::RedOf(c), g = gdi::GreenOf(c), b = gdi::BlueOf(c);
  if (rule == ShadeRule::Grey) {
    const int grey = (r + g + b) / 3;
    return gdi::Rgb(grey, grey, grey);
  }
  return gdi::Rgb(ShadeComponent(rule, r), ShadeComponent(rule, g), ShadeComponent(rule, b));
}

}  // namespace vellix
