#pragma once
#include <string>

namespace gdi {

// A logical font as CreateFont takes it. A negative height is the character
// (em) height in pixels, a positive one the cell height (ascent + descent).
// Escapement and orientation are in tenths of a degree, counter-clockwise.
struct LogFont {
  int height = 0;
  int width = 0;
  int escapement = 0;
  int orientation = 0;
  int weight = 400;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  std::string faceName = "Arial";
  friend bool operator==(const LogFont&, const LogFont&) = default;
};

// Text alignment flags (SetTextAlign); combine one horizontal and one vertical.
enum TextAlign : unsigned {
  kTaLeft = 0, kTaRight = 2, kTaCenter = 6,
  kTaTop = 0, kTaBottom = 8, kTaBaseline = 24,
  kTaUpdateCp = 1,
};

}  // namespace gdi
