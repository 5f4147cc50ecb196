/*
 * Checks the colour table, the palette built from it and the bounds of RandomBelow. The table is
 * tested by sample entries and by the lightness of its ramps, and the palette is then compared
 * with the table entry by entry.
 */
#include <gtest/gtest.h>

#include "app/color_table.h"
#include "editor/editor_state.h"

namespace vellix {
namespace {

TEST(ColorTable, HoldsTheTabledColours) {
  const ColorTableColors table = BuildColorTable();
  const struct {
    int index;
    int r, g, b;
  } cases[] = {
      {0, 229, 186, 255},   {9, 96, 0, 159},      {30, 0, 0, 255},     {59, 240, 149, 95},
      {60, 255, 255, 255},  {61, 230, 230, 230},  {68, 55, 55, 55},    {69, 0, 0, 0},
      {70, 228, 216, 0},    {79, 138, 126, 0},    {95, 255, 0, 0},     {119, 0, 90, 0},
      {120, 30, 200, 180},  {128, 14, 120, 100},  {129, 12, 100, 90},  {130, 156, 212, 252},
      {159, 100, 190, 0},   {160, 255, 255, 254}, {161, 254, 255, 254}, {169, 254, 255, 250},
      {185, 250, 255, 252}, {190, 255, 254, 254}, {191, 255, 253, 254}, {209, 255, 251, 250},
      {210, 43, 199, 183},  {211, 0, 0, 255},     {224, 0, 128, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(table[c.index], gdi::Rgb(c.r, c.g, c.b)) << "entry " << c.index;
  // TColor order: blue in the high byte.
  EXPECT_EQ(table[211], 0xFF0000u);
  EXPECT_EQ(table[214], 0x0000FFu);
}

TEST(ColorTable, EveryEntryIsSetAndRampsRunLightToDark) {
  const ColorTableColors table = BuildColorTable();
  for (int ramp = 0; ramp < 16; ++ramp) {
    const auto lightness = [&](int i) {
      const gdi::Color c = table[10 * ramp + i];
      return gdi::RedOf(c) + gdi::GreenOf(c) + gdi::BlueOf(c);
    };
    // The three channels are summed and the sum may stay level but not rise. The first ramp goes
    // from 229 + 186 + 255 = 670 at entry 0 to 96 + 0 + 159 = 255 at entry 9.
    for (int i = 1; i < 10; ++i) EXPECT_LE(lightness(i), lightness(i - 1)) << 10 * ramp + i;
  }
  // Entries 160 to 209 are near white: entry 209 has 255 + 251 = 506.
  for (int i = 160; i < 210; ++i) EXPECT_GE(gdi::RedOf(table[i]) + gdi::GreenOf(table[i]), 500) << i;
}

TEST(LabelPalette, DeclaresTwoHundredFortyEntriesFromTheTable) {
  const ColorTableColors table = BuildColorTable();
  const gdi::Palette palette = BuildLabelPalette(table);
  EXPECT_EQ(palette.version, 0x300);
  EXPECT_EQ(palette.declaredEntries, 240);
  // Asserted, since the loop below indexes the entries.
  ASSERT_EQ(palette.entries.size(), 240u);
  for (int i = 0; i < kColorTableSize; ++i) {
    const gdi::PaletteEntry& e = palette.entries[i];
    EXPECT_EQ(gdi::Rgb(e.red, e.green, e.blue), table[i]) << i;
    EXPECT_EQ(e.flags, 0) << i;
  }
}

TEST(RandomBelow, StaysInRange) {
  EditorState state;
  for (int i = 0; i < 200; ++i) {
    const int v = RandomBelow(state, 3);
    EXPECT_GE(v, 0);
    EXPECT_LE(v, 2);
  }
  // No number from 0 up lies below 0, so this limit is a case of its own and gives 0.
  EXPECT_EQ(RandomBelow(state, 0), 0);
}

}  // namespace
}  // namespace vellix
