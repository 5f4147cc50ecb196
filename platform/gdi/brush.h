#pragma once
#include "platform/gdi/bitmap.h"
#include "platform/gdi/color.h"

namespace gdi {

enum class BrushStyle { Hollow, Solid, Hatch, Pattern };
enum class HatchStyle { Horizontal, Vertical, FDiagonal, BDiagonal, Cross, DiagCross };

// A logical brush. Hatch and pattern brushes are aligned to the device origin.
struct Brush {
  BrushStyle style = BrushStyle::Solid;
  Color color = kWhite;                      // solid colour or hatch line colour
  HatchStyle hatch = HatchStyle::Horizontal;
  Bitmap pattern;                            // pattern brush tile (usually 8 x 8)

  static Brush Hollow() { return {BrushStyle::Hollow, kBlack, HatchStyle::Horizontal, {}}; }
  static Brush Solid(Color c) { return {BrushStyle::Solid, c, HatchStyle::Horizontal, {}}; }
  static Brush Hatch(HatchStyle h, Color c) { return {BrushStyle::Hatch, c, h, {}}; }
  static Brush Pattern(Bitmap tile) {
    return {BrushStyle::Pattern, kBlack, HatchStyle::Horizontal, std::move(tile)};
  }
  bool isHollow() const { return style == BrushStyle::Hollow; }
};

// Whether pixel (x, y) of an 8 x 8 hatch cell is on the hatch line.
bool HatchBit(HatchStyle h, int x, int y);

}  // namespace gdi
