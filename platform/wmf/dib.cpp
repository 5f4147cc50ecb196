/*
 * Decodes a bitmap held in a metafile record by turning it into a complete BMP file in memory for
 * the shared BMP reader. The work here is finding where the pixels start, since the file header
 * must state it and the record does not.
 */
#include "platform/wmf/dib.h"

#include <vector>

#include "platform/codecs/bmp.h"

namespace wmf {

namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;

std::uint16_t U16(Bytes b, std::size_t at) { return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8)); }
std::uint32_t U32(Bytes b, std::size_t at) { return U16(b, at) | (std::uint32_t{U16(b, at + 2)} << 16); }

void Put32(std::vector<std::uint8_t>& v, std::size_t at, std::uint32_t x) {
  for (int i = 0; i < 4; ++i) v[at + i] = static_cast<std::uint8_t>(x >> (8 * i));
}

// Bytes between the start of the DIB and its pixels: header, bit masks of a
// 40-byte header, colour table.
std::optional<std::size_t> PixelOffset(Bytes dib) {
  // The caller has made sure of 12 bytes, enough for this size and every field of the short
  // header.
  const std::uint32_t headerSize = U32(dib, 0);
  if (headerSize == kCoreHeaderSize) {
    const int bpp = U16(dib, 10);
    // The short header's colour table is always full, with 3 bytes a colour: at 8 bits the pixels
    // start at 12 + 256 * 3 = 780.
    return headerSize + (bpp <= 8 ? (std::size_t{1} << bpp) * 3 : 0);
  }
  if (headerSize < 40 || dib.size() < 40) return std::nullopt;
  const int bpp = U16(dib, 14);
  const std::uint32_t compression = U32(dib, 16);
  const std::uint32_t used = U32(dib, 32);
  std::size_t offset = headerSize;
  // Masks follow only a 40-byte header, three or four of 4 bytes each; longer headers hold them
  // inside their own size.
  if (headerSize == 40 && (compression == 3 || compression == 6)) offset += compression == 6 ? 16 : 12;
  if (bpp <= 8) {
    const std::uint32_t entries = 1u << bpp;
    // A count of zero means a full table, and a larger count is cut to what the depth can index.
    // At 4 bits with a count of 0, the offset is 40 + 16 * 4 = 104.
    offset += std::size_t{used == 0 || used > entries ? entries : used} * 4;
  }
  return offset;
}

}  // namespace

std::optional<Dib> DecodePackedDib(std::span<const std::uint8_t> dib, const codecs::PictureLimits& limits,
                                   std::string& error) {
  if (dib.size() < kCoreHeaderSize) {
    error = "The bitmap in the metafile is truncated.";
    return std::nullopt;
  }
  const auto offset = PixelOffset(dib);
  if (!offset || *offset > dib.size()) {
    error = "The bitmap in the metafile has an invalid header.";
    return std::nullopt;
  }
  // The BMP reader takes whole files: put a file header in front.
  std::vector<std::uint8_t> file(kFileHeaderSize + dib.size());
  file[0] = 'B';
  file[1] = 'M';
  Put32(file, 2, static_cast<std::uint32_t>(file.size()));
  // Counted from the start of the file, so an offset of 104 in the record becomes 118 here.
  Put32(file, 10, static_cast<std::uint32_t>(kFileHeaderSize + *offset));
  std::copy(dib.begin(), dib.end(), file.begin() + kFileHeaderSize);
  auto bitmap = codecs::DecodeBmp(file, error, limits);
  if (!bitmap) return std::nullopt;
  // A negative height marks rows stored top-down. The short header has no such field: its bytes at
  // 8 hold other values, so it counts as bottom-up.
  const bool topDown = U32(dib, 0) != kCoreHeaderSize && static_cast<std::int32_t>(U32(dib, 8)) < 0;
  return Dib{std::move(*bitmap), !topDown};
}

}  // namespace wmf
