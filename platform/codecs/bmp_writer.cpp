/*
 * Encodes a bitmap as an uncompressed 24-bit BMP and writes it to disk. The complete file image is
 * built in memory, headers first and then rows from the bottom up, before WriteFileBytes gets it
 * in one piece. Empty pictures are turned away in WriteBmpFile, not in the encoder.
 */
#include "platform/codecs/bmp.h"
#include "platform/files/atomic_file.h"

namespace codecs {

namespace {

void Put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  out[at] = static_cast<std::uint8_t>(v);
  out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// Two little-endian halves; `out` must already be large enough.
void Put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  Put16(out, at, v);
  Put16(out, at + 2, v >> 16);
}

// Also the offset of the pixels, since 24-bit files carry no colour table here.
constexpr std::uint32_t kHeadersSize = 14 + 40;
constexpr std::uint32_t kPixelsPerMetre = 3780;  // 96 pixels per inch

}  // namespace

std::vector<std::uint8_t> EncodeBmp24(const gdi::Bitmap& bmp) {
  const int w = bmp.width(), h = bmp.height();
  // Width 2 needs 6 bytes and is padded to 8.
  const std::size_t stride = (static_cast<std::size_t>(w) * 3 + 3) & ~std::size_t{3};
  // Zeroing covers the padding and the header fields left unset below.
  std::vector<std::uint8_t> out(kHeadersSize + stride * h, 0);
  out[0] = 'B';
  out[1] = 'M';
  Put32(out, 2, static_cast<std::uint32_t>(out.size()));
  Put32(out, 10, kHeadersSize);
  Put32(out, 14, 40);
  Put32(out, 18, static_cast<std::uint32_t>(w));
  Put32(out, 22, static_cast<std::uint32_t>(h));
  Put16(out, 26, 1);
  Put16(out, 28, 24);
  Put32(out, 34, static_cast<std::uint32_t>(stride * h));
  Put32(out, 38, kPixelsPerMetre);
  Put32(out, 42, kPixelsPerMetre);
  for (int y = 0; y < h; ++y) {
    // A positive height means bottom-up, so with h = 3 picture row 0 lands in stored row 2.
    std::uint8_t* dst = out.data() + kHeadersSize + stride * (h - 1 - y);
    const gdi::Color* src = bmp.row(y);
    for (int x = 0; x < w; ++x) {
      dst[3 * x] = static_cast<std::uint8_t>(gdi::BlueOf(src[x]));
      dst[3 * x + 1] = static_cast<std::uint8_t>(gdi::GreenOf(src[x]));
      dst[3 * x + 2] = static_cast<std::uint8_t>(gdi::RedOf(src[x]));
    }
  }
  return out;
}

bool WriteBmpFile(const std::string& path, const gdi::Bitmap& bitmap, std::string& error) {
  // A file of no pixels could never be read back, so it is not written.
  if (bitmap.empty()) {
    error = "Cannot create file \"" + path + "\". The picture is empty.";
    return false;
  }
  return files::WriteFileBytes(path, EncodeBmp24(bitmap), error);
}

}  // namespace codecs
