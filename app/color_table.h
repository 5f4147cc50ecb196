#pragma once
#include <array>

#include "platform/gdi/color.h"
#include "platform/gdi/palette.h"

namespace vellix {

constexpr int kColorTableSize = 225;
using ColorTableColors = std::array<gdi::Color, kColorTableSize>;

// The fixed colour table: sixteen ramps of ten colours from light to dark
// (0..159), fifty near-whites (160..209) and fifteen single colours
// (210..224). Entry 60 is white, entry 69 black.
ColorTableColors BuildColorTable();

// The label palette: version $300, 240 entries declared, entries 0..224 the
// colour table in order with flags 0, the rest black.
constexpr int kLabelPaletteEntries = 240;
gdi::Palette BuildLabelPalette(const ColorTableColors& colors);

}  // namespace vellix
