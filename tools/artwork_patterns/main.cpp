// Draws the 24 pattern tiles of the fill catalogue (dots, bricks, weave,
// checks, waves, ripples...), black on white, and writes them as 8 x 8 BMP
// files pa00.kdt .. pa23.kdt into the given folder.

#include <array>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>

#include "platform/codecs/bmp.h"
#include "platform/gdi/bitmap.h"

namespace {

// Turns a table of character drawings into bitmaps and saves each under a name built from its
// position in the table. main walks the table in order and draws a tile only after its shape has
// been checked and its rows found to differ from those of every earlier tile. The first failure
// ends the run, and the files written before it stay in the folder.
constexpr int kSize = 8;

// One tile: '#' is a black pixel, '.' a white one, rows top to bottom.
struct Tile {
  std::string_view name;
  // The array fixes the number of rows but not their length. A row left out of the initialiser
  // becomes an empty view, which WellFormed rejects.
  std::array<std::string_view, kSize> rows;
};

// The position here decides the file number, so inserting or reordering tiles renames the output:
// "small dots" at index 0 becomes pa00.kdt and "tiles" at index 23 becomes pa23.kdt.
constexpr std::array<Tile, 24> kTiles = {{
    {"small dots", {"#.......", "........", "........", "........",
                    "....#...", "........", "........", "........"}},
    {"dots", {"#...#...", "........", "..#...#.", "........",
              "#...#...", "........", "..#...#.", "........"}},
    {"large dots", {".##.....", "####....", "####....", ".##.....",
                    ".....##.", "....####", "....####", ".....##."}},
    {"bricks", {"########", "#.......", "#.......", "#.......",
                "########", "....#...", "....#...", "....#..."}},
    {"chevrons", {"#.......", ".#......", "..#.....", "...#....",
                         "....####", "...#....", "..#.....", ".#......"}},
    {"weave", {"####.#.#", ".....#.#", "####.#.#", ".....#.#",
               ".#.#####", ".#.#....", ".#.#####", ".#.#...."}},
    {"checks", {"####....", "####....", "####....", "####....",
                "....####", "....####", "....####", "....####"}},
    {"small checks", {"##..##..", "##..##..", "..##..##", "..##..##",
                      "##..##..", "##..##..", "..##..##", "..##..##"}},
    {"fine checks", {"#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#",
                     "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#"}},
    {"waves", {"........", "...##...", "..#..#..", "##....##",
               "........", "........", "........", "........"}},
    {"ripples", {"#......#", ".#....#.", "..####..", "........",
                "...##...", "..#..#..", "##....##", "........"}},
    {"zigzag", {"#.......", ".#.....#", "..#...#.", "...#.#..",
                "....#...", "........", "........", "........"}},
    {"diamonds", {"...##...", "..####..", ".######.", "########",
                  ".######.", "..####..", "...##...", "........"}},
    {"plaid", {"########", "########", "##.#.#.#", "##......",
               "##.#.#.#", "##......", "##.#.#.#", "##......"}},
    {"trellis", {"#...#...", ".#.#.#.#", "..#...#.", ".#.#.#.#",
                 "#...#...", ".#.#.#.#", "..#...#.", ".#.#.#.#"}},
    {"steps", {"###.....", "..#.....", "..###...", "....#...",
               "....###.", "......#.", "#.....##", "#......."}},
    {"crosses", {"........", "...#....", "..###...", "...#....",
                 "........", ".......#", "#.....##", ".......#"}},
    {"rings", {"..###...", ".#...#..", "#.....#.", "#.....#.",
               "#.....#.", ".#...#..", "..###...", "........"}},
    {"wide diagonals", {"###.....", "##.....#", "#.....##", ".....###",
                        "....###.", "...###..", "..###...", ".###...."}},
    {"dashes", {"###.....", "........", "........", "........",
                "....###.", "........", "........", "........"}},
    {"upright bricks", {"#####...", "#...#...", "#...#...", "#...#...",
                        "#...####", "#...#...", "#...#...", "#...#..."}},
    {"mesh", {"#.#.#.#.", "........", "#.#.#.#.", "........",
              "#.#.#.#.", "........", "#.#.#.#.", "........"}},
    {"confetti", {"#.....#.", "...#....", ".......#", ".#......",
                  "....#...", "#.......", "......#.", "..#....."}},
    {"tiles", {"########", "########", "##......", "##......",
               "##......", "##......", "##......", "##......"}},
}};

bool WellFormed(const Tile& tile) {
  for (std::string_view row : tile.rows)
    if (row.size() != kSize || row.find_first_not_of("#.") != std::string_view::npos) return false;
  return true;
}

// The bitmap starts white and only '#' pixels are set. Indexing a string_view is unchecked, so
// every row must hold kSize characters, which main ensures by calling WellFormed first.
gdi::Bitmap Draw(const Tile& tile) {
  gdi::Bitmap bitmap(kSize, kSize, gdi::kWhite);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      if (tile.rows[y][x] == '#') bitmap.set(x, y, gdi::kBlack);
  return bitmap;
}

}  // namespace

int main(int argc, char** argv) {
  // Exit status 2 means wrong usage, 1 a rejected tile or a failed write, and 0 that all tiles
  // were written.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  std::string folder = argv[1];
  // The file name is appended as plain text, so "out" must become "out/". An empty argument stays
  // empty, which puts the files in the current directory instead of the root.
  if (!folder.empty() && folder.back() != '/') folder += '/';
  // Compares rows by their characters, not by address or tile name. A shifted copy of a pattern
  // therefore counts as a different one.
  std::set<std::array<std::string_view, kSize>> seen;
  for (std::size_t n = 0; n < kTiles.size(); ++n) {
    const Tile& tile = kTiles[n];
    // insert().second is false when the same rows are already present. The short circuit keeps
    // malformed tiles out of the set.
    if (!WellFormed(tile) || !seen.insert(tile.rows).second) {
      // The name is copied into a std::string because %s needs a terminating null, which a
      // string_view does not promise.
      std::fprintf(stderr, "tile %zu (%s) is malformed or repeats another\n", n,
                   std::string(tile.name).c_str());
      return 1;
    }
    // Pads to two digits: 9 gives pa09.kdt and 10 gives pa10.kdt.
    const std::string name = (n < 10 ? "pa0" : "pa") + std::to_string(n) + ".kdt";
    std::string error;
    if (!codecs::WriteBmpFile(folder + name, Draw(tile), error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
