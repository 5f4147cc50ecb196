/*
 * Decodes BMP data in stages: the headers fill a BmpLayout, the layout is checked, the colour
 * table is read, and the pixels then go row by row into a RowShrinker, which yields the bitmap.
 * The order matters, because the later stages subtract and index with offsets that the earlier
 * ones have checked. A stage that fails leaves its message in `error` and ends the decoding.
 */
#include <algorithm>
#include <bit>
#include <vector>

#include "platform/codecs/bmp.h"
#include "platform/codecs/bmp_rle.h"
#include "platform/files/atomic_file.h"

namespace codecs {

namespace {

using Bytes = std::span<const std::uint8_t>;

// Reads little-endian, so bytes 42 4D give 0x4D42. Neither this nor U32 checks bounds: the caller
// must have compared the size first.
std::uint16_t U16(Bytes b, std::size_t at) { return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8)); }
// The upper half is widened to unsigned 32 bits before the shift; as a plain int, a set top bit
// would be shifted into the sign.
std::uint32_t U32(Bytes b, std::size_t at) { return U16(b, at) | (std::uint32_t{U16(b, at + 2)} << 16); }

enum Compression : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6 };

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kWindowsHeaderSizes[] = {40, 52, 56, 108, 124};

constexpr const char* kTruncated = "The BMP file is truncated.";

// What the headers say about the pixels.
struct BmpLayout {
  // Sizes are 64-bit so that the lowest 32-bit height can be negated without overflow.
  std::int64_t width = 0;
  std::int64_t height = 0;
  bool topDown = false;
  int planes = 0;
  int bitsPerPixel = 0;
  std::uint32_t compression = kRgb;
  std::uint32_t masks[3] = {};  // red, green, blue
  // 0 means the full table for the depth.
  std::uint32_t colorsUsed = 0;
  std::size_t paletteAt = 0;
  std::size_t paletteEntrySize = 4;
  std::size_t pixelsAt = 0;
};

// One colour channel of a 16- or 32-bit pixel, scaled to 0..255.
struct Channel {
  // Members are initialised in the order they are declared, so `shift` must stay before `max`,
  // which uses it. A zero mask is given shift 0 because countr_zero would return 32, too far to
  // shift a 32-bit value. Mask 0x03E0 gives shift 5 and max 31.
  explicit Channel(std::uint32_t mask)
      : mask(mask), shift(mask ? std::countr_zero(mask) : 0), max(mask >> shift) {}
  int operator()(std::uint32_t pixel) const {
    if (max == 0) return 0;
    const std::uint64_t value = (pixel & mask) >> shift;
    // Adding half of `max` rounds to nearest: 16 of 31 gives (4080 + 15) / 31 = 132. The product
    // needs 64 bits, since a mask may be up to 32 bits wide.
    return static_cast<int>((value * 255 + max / 2) / max);
  }
  std::uint32_t mask;
  int shift;
  std::uint32_t max;
};

// Returns false so that a check can set its message and leave in one statement.
bool Fail(std::string& error, std::string message) {
  error = std::move(message);
  return false;
}

// Reads the file header and the core (OS/2) or Windows info header.
bool ReadHeaders(Bytes b, BmpLayout& l, std::string& error) {
  // The signature is tested before the length, so a short file of another kind is reported as not
  // a BMP rather than as truncated.
  if (b.size() < 2 || b[0] != 'B' || b[1] != 'M') return Fail(error, "The file is not a BMP file.");
  if (b.size() < kFileHeaderSize + 4) return Fail(error, kTruncated);
  const std::uint32_t headerSize = U32(b, 14);
  const bool core = headerSize == kCoreHeaderSize;
  if (!core && std::find(std::begin(kWindowsHeaderSizes), std::end(kWindowsHeaderSizes), headerSize) ==
                   std::end(kWindowsHeaderSizes)) {
    return Fail(error, "The BMP file has an unknown header size (" + std::to_string(headerSize) + " bytes).");
  }
  // Past this check the header's own fields can be read without further tests: the shortest
  // Windows header ends at byte 54, and the last fixed field read below ends at 50.
  if (b.size() < kFileHeaderSize + headerSize) return Fail(error, kTruncated);
  l.pixelsAt = U32(b, 10);
  l.paletteAt = kFileHeaderSize + headerSize;
  // The core header has 16-bit unsigned sizes and no compression or colour count, so the defaults,
  // uncompressed and a full table, stand.
  if (core) {
    l.width = U16(b, 18);
    l.height = U16(b, 20);
    l.planes = U16(b, 22);
    l.bitsPerPixel = U16(b, 24);
    l.paletteEntrySize = 3;
    return true;
  }
  l.width = static_cast<std::int32_t>(U32(b, 18));
  // A negative height marks rows stored from the top: -480 becomes 480 rows with topDown set.
  const std::int64_t height = static_cast<std::int32_t>(U32(b, 22));
  l.topDown = height < 0;
  l.height = l.topDown ? -height : height;
  l.planes = U16(b, 26);
  l.bitsPerPixel = U16(b, 28);
  l.compression = U32(b, 30);
  l.colorsUsed = U32(b, 46);
  const bool bitFields = l.compression == kBitFields || l.compression == kAlphaBitFields;
  // Byte 54 follows the 40-byte header and is also where the longer headers keep their masks, so
  // one offset serves both.
  std::size_t masksAt = 54;
  // With alpha bit fields a fourth mask is stored; the table's start moves past it, but only red,
  // green and blue are read.
  if (bitFields && headerSize == 40) {
    // The masks follow the 40-byte header, before the colour table.
    l.paletteAt += l.compression == kAlphaBitFields ? 16 : 12;
    if (b.size() < l.paletteAt) return Fail(error, kTruncated);
  }
  if (bitFields) {
    for (std::uint32_t& mask : l.masks) {
      mask = U32(b, masksAt);
      masksAt += 4;
    }
  }
  return true;
}

// Checks that the headers describe a picture this reader can decode.
bool CheckLayout(Bytes b, BmpLayout& l, const PictureLimits& limits, std::string& error) {
  if (l.planes != 1) {
    return Fail(error, "The BMP file has " + std::to_string(l.planes) + " colour planes; only 1 is possible.");
  }
  const int bpp = l.bitsPerPixel;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) {
    return Fail(error, "The BMP file has an unsupported colour depth (" + std::to_string(bpp) + " bits per pixel).");
  }
  // Each compressed form is tied to its depths, so the decoders can choose their path from the
  // compression and depth alone.
  const bool fits = l.compression == kRgb || (l.compression == kRle8 && bpp == 8) ||
                    (l.compression == kRle4 && bpp == 4) ||
                    ((l.compression == kBitFields || l.compression == kAlphaBitFields) && (bpp == 16 || bpp == 32));
  if (!fits) {
    return Fail(error, "The BMP file uses a compression this program cannot read (" +
                           std::to_string(l.compression) + " at " + std::to_string(bpp) + " bits per pixel).");
  }
  // Runs before DecodeBmp narrows the sizes to int and allocates for them.
  if (!CheckPictureSize(l.width, l.height, limits, error)) return false;
  // Keeps two later unsigned subtractions from wrapping: pixelsAt - paletteAt in ReadPalette and
  // the file size less pixelsAt in DecodeUncompressed.
  if (l.pixelsAt < l.paletteAt || l.pixelsAt > b.size()) {
    return Fail(error, "The BMP file's pixel data offset is invalid.");
  }
  // Uncompressed pixels carry no masks in the file, so the fixed layouts are filled in: 5 bits a
  // channel at 16 bits, 8 at 32. DecodeMaskedRow then serves these and bit fields alike.
  if (l.compression == kRgb && bpp == 16) {
    l.masks[0] = 0x7C00, l.masks[1] = 0x03E0, l.masks[2] = 0x001F;
  } else if (l.compression == kRgb && bpp == 32) {
    l.masks[0] = 0xFF0000, l.masks[1] = 0x00FF00, l.masks[2] = 0x0000FF;
  }
  return true;
}

// The colour table, as far as the file holds it; entries past its end are black,
// so every 8-bit index has a colour.
bool ReadPalette(Bytes b, const BmpLayout& l, BmpPalette& palette, std::string& error) {
  palette.fill(gdi::kBlack);
  // Deeper pixels hold their colours themselves, so a table in such a file is ignored.
  if (l.bitsPerPixel > 8) return true;
  const std::uint32_t entries = 1u << l.bitsPerPixel;
  const std::uint32_t declared = (l.colorsUsed == 0 || l.colorsUsed > entries) ? entries : l.colorsUsed;
  // The room between the headers and the pixels limits the table: from byte 54 to 118 at 4 bytes
  // an entry there are 16. As pixelsAt lies within the file, so does every entry counted.
  const std::size_t stored = (l.pixelsAt - l.paletteAt) / l.paletteEntrySize;
  const std::size_t count = std::min<std::size_t>(declared, stored);
  if (count == 0) return Fail(error, "The BMP file has no colour table.");
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* e = b.data() + l.paletteAt + i * l.paletteEntrySize;
    // Entries are stored blue, green, red.
    palette[i] = gdi::Rgb(e[2], e[1], e[0]);
  }
  return true;
}

void DecodeIndexedRow(const std::uint8_t* src, gdi::Color* dst, int width, int bpp, const BmpPalette& palette) {
  const int perByte = 8 / bpp;
  const int mask = (1 << bpp) - 1;
  for (int x = 0; x < width; ++x) {
    // The leftmost pixel is in the highest bits. At 4 bits, x = 3 reads byte 1 with shift 8 - 4 *
    // 2 = 0, its low half.
    const int shift = 8 - bpp * (x % perByte + 1);
    dst[x] = palette[(src[x / perByte] >> shift) & mask];
  }
}

void DecodeMaskedRow(const std::uint8_t* src, gdi::Color* dst, int width, int bpp, const Channel (&c)[3]) {
  const int bytes = bpp / 8;
  for (int x = 0; x < width; ++x, src += bytes) {
    std::uint32_t v = src[0] | (src[1] << 8);
    if (bytes == 4) v |= (std::uint32_t{src[2]} << 16) | (std::uint32_t{src[3]} << 24);
    dst[x] = gdi::Rgb(c[0](v), c[1](v), c[2](v));
  }
}

void DecodeRgbRow(const std::uint8_t* src, gdi::Color* dst, int width) {
  for (int x = 0; x < width; ++x, src += 3) dst[x] = gdi::Rgb(src[2], src[1], src[0]);
}

bool DecodeUncompressed(Bytes b, const BmpLayout& l, const BmpPalette& palette, RowShrinker& out,
                        std::string& error) {
  const int width = static_cast<int>(l.width);
  const int height = static_cast<int>(l.height);
  const std::size_t rowBits = static_cast<std::size_t>(width) * l.bitsPerPixel;
  // Rows are padded to a multiple of 4 bytes: 5 pixels at 24 bits are 120 bits, or 15 bytes, and
  // take 16.
  const std::size_t stride = (rowBits + 31) / 32 * 4;
  // The last row's padding may be missing.
  const std::size_t needed = stride * (height - 1) + (rowBits + 7) / 8;
  // Tested once for the whole picture, so the row loop needs no bounds checks. Three such 16-byte
  // rows need 16 * 2 + 15 = 47 bytes.
  if (b.size() - l.pixelsAt < needed) {
    error = kTruncated;
    return false;
  }
  const Channel channels[3] = {Channel(l.masks[0]), Channel(l.masks[1]), Channel(l.masks[2])};
  // One buffer serves every row; the full-size picture is never held here.
  std::vector<gdi::Color> row(static_cast<std::size_t>(width));
  for (int r = 0; r < height; ++r) {
    const std::uint8_t* src = b.data() + l.pixelsAt + stride * r;
    gdi::Color* dst = row.data();
    if (l.bitsPerPixel <= 8) {
      DecodeIndexedRow(src, dst, width, l.bitsPerPixel, palette);
    } else if (l.bitsPerPixel == 24) {
      DecodeRgbRow(src, dst, width);
    } else {
      DecodeMaskedRow(src, dst, width, l.bitsPerPixel, channels);
    }
    // Without topDown the first stored row is the bottom one: of 10 rows, stored row 0 goes to
    // picture row 9.
    out.put(l.topDown ? r : height - 1 - r, dst);
  }
  return true;
}

}  // namespace

std::optional<gdi::Bitmap> DecodeBmp(std::span<const std::uint8_t> bytes, std::string& error,
                                     const PictureLimits& limits, const ReductionFactor& factorFor) {
  BmpLayout layout;
  BmpPalette palette;
  // The || chain stops at the first failure, so no stage runs on a layout that an earlier one
  // refused.
  if (!ReadHeaders(bytes, layout, error) || !CheckLayout(bytes, layout, limits, error) ||
      !ReadPalette(bytes, layout, palette, error)) {
    return std::nullopt;
  }
  const int width = static_cast<int>(layout.width), height = static_cast<int>(layout.height);
  // The factor is chosen from the declared size before any pixel is decoded; an empty function
  // means 1.
  RowShrinker out(width, height, factorFor ? factorFor(width, height) : 1);
  const bool decoded =
      layout.compression == kRle8 || layout.compression == kRle4
          ? ExpandBmpRle(bytes.subspan(layout.pixelsAt), width, height, layout.compression == kRle4,
                         layout.topDown, palette, out, error)
          : DecodeUncompressed(bytes, layout, palette, out, error);
  // Rows already passed to the shrinker are dropped with it, so a damaged file gives no partial
  // picture.
  if (!decoded) return std::nullopt;
  return out.finish();
}

std::optional<gdi::Bitmap> DecodeBmp(std::span<const std::uint8_t> bytes, std::string& error,
                                     const PictureLimits& limits) {
  return DecodeBmp(bytes, error, limits, nullptr);
}

std::optional<gdi::Bitmap> DecodeBmp(std::span<const std::uint8_t> bytes, std::string& error) {
  return DecodeBmp(bytes, error, PictureLimits{});
}

std::optional<gdi::Bitmap> ReadBmpFile(const std::string& path, std::string& error,
                                       const ReductionFactor& factorFor) {
  const auto bytes = ReadInputFile(path, kMaxPictureFileBytes, error);
  if (!bytes) return std::nullopt;
  auto bitmap = DecodeBmp(*bytes, error, PictureLimits{}, factorFor);
  // The right side is built from the decoder's message before `error` is overwritten, so the user
  // sees both the path and the reason.
  if (!bitmap) error = "Cannot read picture \"" + path + "\". " + error;
  return bitmap;
}

std::optional<gdi::Bitmap> ReadBmpFile(const std::string& path, std::string& error) {
  // The nullptr becomes an empty ReductionFactor, which means natural size.
  return ReadBmpFile(path, error, nullptr);
}

}  // namespace codecs
