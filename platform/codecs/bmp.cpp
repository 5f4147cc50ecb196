/*
 * Converts between BMP bytes and gdi::Bitmap, in memory and on disk. Reading loads the whole file
 * and hands it to the decoder; writing encodes the whole picture first and only then opens the
 * target. Both directions rest on the same row layout: blue, green, red for each pixel, with each
 * row padded to a multiple of four bytes. Failures put a message in `error` and return an empty
 * optional or false.
 */
#include "platform/codecs/bmp.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace codecs {

namespace {

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t(b[at + 3]) << 24);
}

// Stores the low byte first; `out` must already reach at + 4 bytes, as nothing grows here.
void Put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

}  // namespace

// Minimal reader: 24-bit BI_RGB only, until the full reader lands.
std::optional<gdi::Bitmap> DecodeBmp(std::span<const std::uint8_t> b, std::string& error) {
  // 54 bytes are the 14-byte file header plus the 40-byte info header, so the fixed offsets read
  // below are in range.
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') {
    error = "not a BMP file";
    return std::nullopt;
  }
  const std::uint32_t offset = U32(b, 10);
  const int w = static_cast<int>(U32(b, 18));
  int h = static_cast<int>(U32(b, 22));
  const int bpp = b[28] | (b[29] << 8);
  // A negative height means the first stored row is the top one.
  const bool topDown = h < 0;
  if (topDown) h = -h;
  if (bpp != 24 || w <= 0 || h <= 0 || w > 16384 || h > 16384) {
    error = "unsupported BMP file";
    return std::nullopt;
  }
  // Rounds the row up to four bytes: width 5 gives 15 + 3 = 18, masked down to 16.
  const std::size_t stride = (static_cast<std::size_t>(w) * 3 + 3) & ~std::size_t{3};
  // The last row's padding counts too, so a file that leaves it out is refused.
  if (offset + stride * h > b.size()) {
    error = "truncated BMP file";
    return std::nullopt;
  }
  gdi::Bitmap bmp(w, h);
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* src = b.data() + offset + stride * (topDown ? y : h - 1 - y);
    gdi::Color* dst = bmp.row(y);
    for (int x = 0; x < w; ++x) dst[x] = gdi::Rgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
  }
  return bmp;
}

std::vector<std::uint8_t> EncodeBmp24(const gdi::Bitmap& bmp) {
  const int w = bmp.width(), h = bmp.height();
  const std::size_t stride = (static_cast<std::size_t>(w) * 3 + 3) & ~std::size_t{3};
  // The zero fill supplies the row padding and the header fields not set below, compression among
  // them.
  std::vector<std::uint8_t> out(54 + stride * h, 0);
  out[0] = 'B';
  out[1] = 'M';
  Put32(out, 2, static_cast<std::uint32_t>(out.size()));
  Put32(out, 10, 54);
  Put32(out, 14, 40);
  Put32(out, 18, static_cast<std::uint32_t>(w));
  Put32(out, 22, static_cast<std::uint32_t>(h));
  out[26] = 1;
  out[28] = 24;
  Put32(out, 34, static_cast<std::uint32_t>(stride * h));
  Put32(out, 38, 2835);
  Put32(out, 42, 2835);
  for (int y = 0; y < h; ++y) {
    // Picture row 0 goes last in the file, which matches the positive height written above.
    std::uint8_t* dst = out.data() + 54 + stride * (h - 1 - y);
    const gdi::Color* src = bmp.row(y);
    for (int x = 0; x < w; ++x) {
      dst[3 * x] = static_cast<std::uint8_t>(gdi::BlueOf(src[x]));
      dst[3 * x + 1] = static_cast<std::uint8_t>(gdi::GreenOf(src[x]));
      dst[3 * x + 2] = static_cast<std::uint8_t>(gdi::RedOf(src[x]));
    }
  }
  return out;
}

std::optional<gdi::Bitmap> ReadBmpFile(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "Cannot open file \"" + path + "\".";
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  return DecodeBmp(bytes, error);
}

bool WriteBmpFile(const std::string& path, const gdi::Bitmap& bitmap, std::string& error) {
  const auto bytes = EncodeBmp24(bitmap);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out || !out.write(reinterpret_cast<const char*>(bytes.data()), bytes.size())) {
    error = "Cannot create file \"" + path + "\".";
    return false;
  }
  return true;
}

}  // namespace codecs
