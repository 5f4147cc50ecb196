#pragma once
#include <cstdint>
#include <vector>

#include "platform/gdi/bitmap.h"

namespace codecs {

// Builds a picture from its rows as a decoder produces them, reduced by a
// whole factor k on the way: each k x k block of the picture becomes one
// pixel, the average of the block (the blocks at the right and bottom edges
// may be smaller). Only one row of sums is kept, so a picture far larger
// than the result never exists in memory. With k = 1 the rows are stored
// as they come.
class RowShrinker {
 public:
  RowShrinker(int width, int height, int factor);

  int factor() const { return factor_; }
  // Row y of the picture (0 at the top). Every row is given once, and the
  // k rows of a block one after another (top-down or bottom-up).
  void put(int y, const gdi::Color* row);
  // Row y, all of colour c.
  void putFill(int y, gdi::Color c);
  // The reduced picture; the rows of a block left open are finished first.
  gdi::Bitmap finish();

 private:
  void flush();
  int width_;
  int height_;
  int factor_;
  gdi::Bitmap out_;
  int block_ = -1;          // the output row whose sums are held; -1: none
  int rowsInBlock_ = 0;
  std::vector<std::uint64_t> sums_;  // red, green, blue per output column
};

// The largest whole factor after which a picture of width x height still
// covers a box of `showWidth` x `showHeight` (so that drawing it at that
// size loses nothing); 1 when the picture is not larger.
int FactorToShow(std::int64_t width, std::int64_t height, int showWidth, int showHeight);

// The smallest whole factor that brings a picture within `maxPixels`.
int FactorWithin(std::int64_t width, std::int64_t height, std::int64_t maxPixels);

}  // namespace codecs
