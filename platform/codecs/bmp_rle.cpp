#include "platform/codecs/bmp_rle.h"

#include <algorithm>
#include <vector>

namespace codecs {

namespace {

constexpr const char* kOverrun = "The BMP file's compressed pixel data runs past the end of the picture.";
constexpr const char* kTruncated = "The BMP file's compressed pixel data is truncated.";

// Where the expansion stands: the next pixel to write, counting rows in the
// order they are stored, and the row being filled. Positions are kept within
// one past the last column and row, so no amount of data can overflow them.
// Each row goes to the output once, when the data moves past it.
class RleCursor {
 public:
  RleCursor(int width, int height, bool topDown, const BmpPalette& palette, RowShrinker& out)
      : width_(width), height_(height), topDown_(topDown), palette_(palette), out_(out),
        row_(static_cast<std::size_t>(width), palette[0]) {}

  // Pixels may be written only on the picture's rows.
  bool onPicture() const { return y_ < height_; }
  // How many of `count` pixels fall inside the current row; encoders commonly
  // run on into the row's padding, and those pixels are dropped.
  int visible(int count) const { return std::min(count, width_ - x_); }
  gdi::Color* run() { return row_.data() + x_; }
  void advance(int count) { x_ = std::min(x_ + count, width_); }
  void endLine() {
    x_ = 0;
    down(1);
  }
  void move(int dx, int dy) {
    advance(dx);
    down(dy);
  }
  // Whether data may end here without an end-of-bitmap escape: every row reached.
  bool complete() const { return y_ >= height_ || (y_ == height_ - 1 && x_ == width_); }
  gdi::Color color(int index) const { return palette_[index]; }
  // Sends the rows not sent yet, the rest in the first colour.
  void finish() { down(height_); }

 private:
  int pictureRow(int stored) const { return topDown_ ? stored : height_ - 1 - stored; }
  void down(int dy) {
    if (dy <= 0 || y_ >= height_) return;
    out_.put(pictureRow(y_), row_.data());
    const int next = std::min(y_ + dy, height_);
    for (int r = y_ + 1; r < next; ++r) out_.putFill(pictureRow(r), palette_[0]);
    y_ = next;
    std::fill(row_.begin(), row_.end(), palette_[0]);
  }

  int width_;
  int height_;
  bool topDown_;
  const BmpPalette& palette_;
  RowShrinker& out_;
  std::vector<gdi::Color> row_;
  int x_ = 0;
  int y_ = 0;
};

// One encoded run: `count` pixels of one index (RLE8) or of two alternating
// indices in the byte's high and low halves (RLE4).
void PutEncodedRun(RleCursor& at, int count, std::uint8_t value, bool fourBit) {
  gdi::Color* out = at.run();
  const gdi::Color first = at.color(fourBit ? value >> 4 : value);
  const gdi::Color second = at.color(fourBit ? value & 0x0F : value);
  const int shown = at.visible(count);
  for (int i = 0; i < shown; ++i) out[i] = (i & 1) ? second : first;
  at.advance(count);
}

// One absolute run of `count` literal indices, one a byte (RLE8) or two a byte (RLE4).
void PutAbsoluteRun(RleCursor& at, int count, const std::uint8_t* indices, bool fourBit) {
  gdi::Color* out = at.run();
  const int shown = at.visible(count);
  for (int i = 0; i < shown; ++i) {
    const int index = fourBit ? ((i & 1) ? indices[i / 2] & 0x0F : indices[i / 2] >> 4) : indices[i];
    out[i] = at.color(index);
  }
  at.advance(count);
}

}  // namespace

bool ExpandBmpRle(std::span<const std::uint8_t> data, int width, int height, bool fourBit, bool topDown,
                  const BmpPalette& palette, RowShrinker& out, std::string& error) {
  enum Escape { kEndOfLine = 0, kEndOfBitmap = 1, kDelta = 2 };
  RleCursor at(width, height, topDown, palette, out);
  std::size_t pos = 0;
  for (;;) {
    if (data.size() - pos < 2) {
      if (pos == data.size() && at.complete()) {
        at.finish();
        return true;
      }
      error = kTruncated;
      return false;
    }
    const int count = data[pos];
    const int code = data[pos + 1];
    pos += 2;
    if (count > 0) {
      if (!at.onPicture()) break;
      PutEncodedRun(at, count, static_cast<std::uint8_t>(code), fourBit);
    } else if (code == kEndOfLine) {
      at.endLine();
    } else if (code == kEndOfBitmap) {
      at.finish();
      return true;
    } else if (code == kDelta) {
      if (data.size() - pos < 2) {
        error = kTruncated;
        return false;
      }
      at.move(data[pos], data[pos + 1]);
      pos += 2;
    } else {
      // Absolute run; its bytes are padded to an even count.
      const std::size_t bytes = fourBit ? (code + 1) / 2 : code;
      if (data.size() - pos < bytes) {
        error = kTruncated;
        return false;
      }
      if (!at.onPicture()) break;
      PutAbsoluteRun(at, code, data.data() + pos, fourBit);
      pos += bytes + (bytes & 1);
      if (pos > data.size()) pos = data.size();
    }
  }
  error = kOverrun;
  return false;
}

}  // namespace codecs
