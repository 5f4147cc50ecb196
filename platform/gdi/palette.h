#pragma once
#include <vector>

#include "platform/gdi/color.h"

namespace gdi {

struct PaletteEntry {
  unsigned char red = 0, green = 0, blue = 0, flags = 0;
};

// A logical palette: only a record of its entries. On true-colour surfaces
// selecting it changes no colour.
struct Palette {
  int version = 0x300;
  int declaredEntries = 0;
  std::vector<PaletteEntry> entries;
};

}  // namespace gdi
