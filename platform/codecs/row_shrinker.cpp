/*
 * Averages incoming rows into a smaller bitmap, holding channel sums for a single output row. put
 * and putFill add to the sums and call flush when a row belongs to another block; flush stores the
 * averages and clears the sums. A block returned to after that would be overwritten by its later
 * rows alone. finish flushes what is left and moves the bitmap out, so it must be the last call.
 */
#include "platform/codecs/row_shrinker.h"

#include <algorithm>

namespace codecs {

namespace {

// Rounds up, so a partial block still gets a pixel: 10 by 4 gives 3.
int Reduced(int side, int factor) { return (side + factor - 1) / factor; }

}  // namespace

RowShrinker::RowShrinker(int width, int height, int factor)
    : width_(width), height_(height), factor_(std::max(1, factor)),
      out_(Reduced(width, factor_), Reduced(height, factor_)) {
  if (factor_ > 1) sums_.assign(static_cast<std::size_t>(out_.width()) * 3, 0);
}

void RowShrinker::put(int y, const gdi::Color* row) {
  if (y < 0 || y >= height_) return;
  if (factor_ == 1) {
    std::copy(row, row + width_, out_.row(y));
    return;
  }
  if (y / factor_ != block_) flush();
  block_ = y / factor_;
  ++rowsInBlock_;
  std::uint64_t* sum = sums_.data();
  for (int x = 0; x < width_; ++x) {
    const gdi::Color c = row[x];
    std::uint64_t* s = sum + 3 * (x / factor_);
    s[0] += gdi::RedOf(c), s[1] += gdi::GreenOf(c), s[2] += gdi::BlueOf(c);
  }
}

void RowShrinker::putFill(int y, gdi::Color c) {
  if (y < 0 || y >= height_) return;
  if (factor_ == 1) {
    std::fill(out_.row(y), out_.row(y) + width_, c);
    return;
  }
  if (y / factor_ != block_) flush();
  block_ = y / factor_;
  ++rowsInBlock_;
  for (int ox = 0; ox < out_.width(); ++ox) {
    // The last column may cover fewer pixels: width 10 at factor 4 gives 4, 4 and 2.
    const std::uint64_t n = static_cast<std::uint64_t>(std::min(factor_, width_ - ox * factor_));
    std::uint64_t* s = sums_.data() + 3 * ox;
    s[0] += n * gdi::RedOf(c), s[1] += n * gdi::GreenOf(c), s[2] += n * gdi::BlueOf(c);
  }
}

void RowShrinker::flush() {
  if (block_ < 0 || rowsInBlock_ == 0) return;
  gdi::Color* out = out_.row(block_);
  for (int ox = 0; ox < out_.width(); ++ox) {
    // Divides by the pixels really added, so edge blocks are not darkened. Adding n / 2 rounds to
    // nearest: a sum of 7 over 2 pixels gives 4.
    const std::uint64_t n =
        static_cast<std::uint64_t>(std::min(factor_, width_ - ox * factor_)) * static_cast<std::uint64_t>(rowsInBlock_);
    std::uint64_t* s = sums_.data() + 3 * ox;
    out[ox] = gdi::Rgb(static_cast<int>((s[0] + n / 2) / n), static_cast<int>((s[1] + n / 2) / n),
                       static_cast<int>((s[2] + n / 2) / n));
    s[0] = s[1] = s[2] = 0;
  }
  block_ = -1;
  rowsInBlock_ = 0;
}

gdi::Bitmap RowShrinker::finish() {
  flush();
  return std::move(out_);
}

int FactorToShow(std::int64_t width, std::int64_t height, int showWidth, int showHeight) {
  if (showWidth <= 0 || showHeight <= 0) return 1;
  // The smaller ratio decides, so both sides still cover the box: 1000 x 500 for 300 x 200 gives
  // min(3, 2) = 2, hence 500 x 250.
  return static_cast<int>(std::max<std::int64_t>(1, std::min(width / showWidth, height / showHeight)));
}

int FactorWithin(std::int64_t width, std::int64_t height, std::int64_t maxPixels) {
  // Needs maxPixels of at least 1, because sides rounded up never shrink below 1. For 100 x 100
  // within 3000, k = 1 leaves 10000 and k = 2 leaves 2500, so the answer is 2.
  int k = 1;
  while (((width + k - 1) / k) * ((height + k - 1) / k) > maxPixels) ++k;
  return k;
}

}  // namespace codecs
