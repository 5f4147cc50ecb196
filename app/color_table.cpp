/*
 * Builds a fixed table of 225 colours and copies it into a palette. BuildColorTable fills the
 * entries in ascending order, taking some from the listed arrays through PutRamps and computing
 * the others by formula. BuildLabelPalette then splits each colour into its channels at the same
 * index, so a table index is also a palette index.
 */
#include "app/color_table.h"

namespace vellix {

namespace {

struct Rgb3 {
  int r, g, b;
};

// The ramps given colour by colour, ten entries each, starting at entry 0.
constexpr Rgb3 kListedRamps[][10] = {
    // 0..9
    {{229, 186, 255}, {218, 159, 255}, {208, 127, 255}, {202, 95, 255}, {191, 64, 255},
     {181, 32, 255}, {154, 0, 229}, {128, 0, 207}, {117, 0, 181}, {96, 0, 159}},
    // 10..19
    {{255, 186, 255}, {255, 159, 255}, {255, 127, 255}, {255, 95, 255}, {255, 64, 255},
     {255, 32, 255}, {224, 0, 224}, {202, 0, 202}, {181, 0, 181}, {159, 0, 159}},
    // 20..29
    {{184, 252, 252}, {124, 252, 252}, {64, 252, 252}, {32, 252, 252}, {0, 228, 228},
     {0, 204, 204}, {0, 180, 180}, {0, 156, 156}, {0, 132, 132}, {0, 112, 112}},
    // 30..39
    {{0, 0, 255}, {0, 0, 231}, {0, 0, 218}, {0, 0, 205}, {0, 0, 192},
     {0, 0, 179}, {0, 0, 166}, {0, 0, 153}, {0, 0, 140}, {0, 0, 127}},
    // 40..49
    {{202, 127, 79}, {191, 122, 74}, {181, 112, 69}, {170, 106, 64}, {160, 101, 63},
     {159, 96, 58}, {144, 95, 53}, {138, 90, 48}, {120, 80, 47}, {117, 79, 42}},
    // 50..59
    {{255, 218, 197}, {255, 213, 191}, {255, 207, 176}, {255, 197, 165}, {255, 191, 159},
     {255, 186, 144}, {255, 176, 128}, {255, 165, 112}, {255, 159, 96}, {240, 149, 95}},
};

// Entries 80..159, given colour by colour, except 120..129 which is a formula.
constexpr Rgb3 kRamps80[][10] = {
    // 80..89
    {{252, 252, 216}, {252, 252, 184}, {252, 252, 156}, {252, 252, 124}, {252, 244, 96},
     {252, 244, 64}, {252, 244, 32}, {252, 244, 0}, {228, 244, 0}, {204, 244, 0}},
    // 90..99
    {{255, 186, 186}, {255, 159, 159}, {255, 127, 127}, {255, 64, 64}, {255, 32, 32},
     {255, 0, 0}, {239, 0, 0}, {215, 0, 0}, {200, 0, 0}, {185, 0, 0}},
    // 100..109
    {{255, 186, 229}, {255, 159, 218}, {255, 127, 208}, {255, 95, 202}, {255, 64, 191},
     {255, 32, 181}, {229, 0, 154}, {207, 0, 128}, {181, 0, 117}, {159, 0, 96}},
    // 110..119
    {{168, 255, 168}, {128, 255, 128}, {32, 255, 32}, {0, 255, 0}, {0, 225, 0},
     {0, 195, 0}, {0, 165, 0}, {0, 135, 0}, {0, 105, 0}, {0, 90, 0}},
};

// Kept apart from kRamps80 because the computed entries 120..129 lie between them; a row's place
// in its array decides its entry numbers.
constexpr Rgb3 kRamps130[][10] = {
    // 130..139
    {{156, 212, 252}, {124, 200, 252}, {92, 188, 252}, {64, 176, 252}, {32, 168, 252},
     {0, 156, 252}, {0, 140, 228}, {0, 124, 204}, {0, 108, 180}, {0, 92, 156}},
    // 140..149
    {{252, 184, 124}, {252, 168, 92}, {252, 152, 64}, {252, 136, 32}, {252, 132, 16},
     {252, 120, 0}, {228, 108, 0}, {204, 96, 0}, {180, 84, 0}, {156, 76, 0}},
    // 150..159
    {{208, 252, 92}, {196, 252, 92}, {180, 252, 32}, {164, 252, 0}, {148, 240, 0},
     {140, 230, 0}, {130, 220, 0}, {120, 210, 0}, {110, 200, 0}, {100, 190, 0}},
};

// 210..224.
constexpr Rgb3 kSingles[] = {
    {43, 199, 183}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255}, {255, 0, 0},
    {255, 0, 255},  {255, 255, 0}, {0, 255, 0},   {0, 0, 128},   {0, 128, 0},
    {0, 128, 128},  {128, 0, 0},   {128, 0, 128}, {128, 128, 0}, {0, 128, 0},
};

// N is deduced from the array, so adding a row writes ten more entries; first + 10 * N must not
// exceed the table size, as nothing checks it here.
template <std::size_t N>
void PutRamps(ColorTableColors& table, int first, const Rgb3 (&ramps)[N][10]) {
  for (std::size_t r = 0; r < N; ++r)
    for (int i = 0; i < 10; ++i) {
      const Rgb3& c = ramps[r][i];
      // With first = 80, row 2 and i = 3 this is entry 103, colour (255, 95, 202).
      table[first + 10 * r + i] = gdi::Rgb(c.r, c.g, c.b);
    }
}

}  // namespace

ColorTableColors BuildColorTable() {
  ColorTableColors table{};
  PutRamps(table, 0, kListedRamps);
  // 60..69: greys from white down, then black.
  for (int k = 0; k < 9; ++k) table[60 + k] = gdi::Rgb(255 - 25 * k, 255 - 25 * k, 255 - 25 * k);
  // The greys step down by 25 and end at 55 for k = 8; one more step would give 30, so black is
  // set by hand.
  table[69] = gdi::Rgb(0, 0, 0);
  // Runs from (228, 216, 0) down to (138, 126, 0).
  for (int k = 0; k < 10; ++k) table[70 + k] = gdi::Rgb(228 - 10 * k, 216 - 10 * k, 0);
  PutRamps(table, 80, kRamps80);
  for (int k = 0; k < 9; ++k) table[120 + k] = gdi::Rgb(30 - 2 * k, 200 - 10 * k, 180 - 10 * k);
  // Set by hand because the formula would give a green of 110 at k = 9.
  table[129] = gdi::Rgb(12, 100, 90);
  PutRamps(table, 130, kRamps130);
  // 160..209: near-whites.
  for (int k = 0; k < 50; ++k) {
    // g is the group of ten (0..4) and j the place within it.
    const int g = k / 10;
    const int j = k % 10;
    // Blue falls by one every second entry while j % 2 moves red or green, which keeps all fifty
    // colours distinct. For k = 27, g = 2 and j = 7 give (250, 255, 251); for k = 35, g = 3 and j
    // = 5 give (255, 253, 252).
    const int blue = 254 - j / 2;
    if (g <= 2)
      table[160 + k] = gdi::Rgb(255 - 2 * g - j % 2, 255, blue);
    else
      table[160 + k] = gdi::Rgb(255, 254 - 2 * (g - 3) - j % 2, blue);
  }
  // Some of these repeat, such as 212 and 217, and others equal ramp colours (211 is the same as
  // 30), so a colour does not identify its entry.
  for (int i = 0; i < 15; ++i)
    table[210 + i] = gdi::Rgb(kSingles[i].r, kSingles[i].g, kSingles[i].b);
  return table;
}

gdi::Palette BuildLabelPalette(const ColorTableColors& colors) {
  gdi::Palette palette;
  palette.version = 0x300;
  palette.declaredEntries = kLabelPaletteEntries;
  // Sized before the loop, which assigns by index and leaves the last 15 entries, 225..239, as
  // resize made them.
  palette.entries.resize(kLabelPaletteEntries);
  for (int i = 0; i < kColorTableSize; ++i) {
    const gdi::Color c = colors[i];
    palette.entries[i] = {static_cast<unsigned char>(gdi::RedOf(c)),
                          static_cast<unsigned char>(gdi::GreenOf(c)),
                          static_cast<unsigned char>(gdi::BlueOf(c)), 0};
  }
  return palette;
}

}  // namespace vellix
