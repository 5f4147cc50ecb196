#include "platform/codecs/bmp_rle.h"

#include <algorithm>

namespace codecs {

namespace {

constexpr const char* kOverrun = "The BMP file's compressed pixel data runs past the end of the picture.";
constexpr const char* kTruncated = "The BMP file's compressed pixel data is truncated.";

// Where the expansion stands: the next pixel to write, counting rows in the
// order they are stored. Positions are kept within one past the last column
// and row, so no amount of data can overflow them.
class RleCursor {
 public:
  RleCursor(gdi::Bitmap& bitmap, bool topDown, const BmpPalette& palette)
      : bitmap_(bitmap), topDown_(topDown), palette_(palette) {}

  // Pixels may be written only on the picture's rows.
  bool onPicture() const { return y_ < bitmap_.height(); }
  // How many of `count` pixels fall inside the current row; encoders commonly
  // run on into the row's padding, and those pixels are dropped.
  int visible(int count) const { return std::min(count, bitmap_.width() - x_); }
  gdi::Color* run() { return bitmap_.row(topDown_ ? y_ : bitmap_.height() - 1 - y_) + x_; }
  void advance(int count) { x_ = std::min(x_ + count, bitmap_.width()); }
  void endLine() {
    x_ = 0;
    y_ = std::min(y_ + 1, bitmap_.height());
  }
  void move(int dx, int dy) {
    advance(dx);
    y_ = std::min(y_ + dy, bitmap_.height());
  }
  // Whether data may end here without an end-of-bitmap escape: every row reached.
  bool complete() const {
    return y_ >= bitmap_.height() || (y_ == bitmap_.height() - 1 && x_ == bitmap_.width());
  }
  gdi::Color color(int index) const { return palette_[index]; }

 private:
  gdi::Bitmap& bitmap_;
  bool topDown_;
  const BmpPalette& palette_;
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

bool ExpandBmpRle(std::span<const std::uint8_t> data, bool fourBit, bool topDown, const BmpPalette& palette,
                  gdi::Bitmap& bitmap, std::string& error) {
  enum Escape { kEndOfLine = 0, kEndOfBitmap = 1, kDelta = 2 };
  RleCursor at(bitmap, topDown, palette);
  std::size_t pos = 0;
  for (;;) {
    if (data.size() - pos < 2) {
      if (pos == data.size() && at.complete()) return true;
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
