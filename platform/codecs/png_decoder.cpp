/*
 * Decodes a PNG from memory straight into a bitmap's own storage, then converts that storage in
 * place. DecodePng owns a PngDecode for the whole call; RunPng drives libpng on it, and the
 * callbacks reach it through the pointers registered with libpng. RunPng checks the size before
 * allocating pixels, and blending on white happens only after the whole file has been read.
 */
#include "platform/codecs/png_decoder.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace codecs {

namespace {

// libpng reports fatal errors by jumping back to the setjmp in RunPng, so
// everything with a destructor lives here, outside the frames it leaves.
struct PngDecode {
  explicit PngDecode(std::span<const std::uint8_t> data) : bytes(data) {}
  // Both pointers start as null, so this also works when creating either structure failed.
  ~PngDecode() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
  PngDecode(const PngDecode&) = delete;
  PngDecode& operator=(const PngDecode&) = delete;

  std::span<const std::uint8_t> bytes;
  std::size_t pos = 0;
  png_structp png = nullptr;
  png_infop info = nullptr;
  gdi::Bitmap bitmap;
  std::vector<png_bytep> rows;
  char message[128] = {};
  std::string sizeError;  // set when the declared size is refused
};

void OnPngError(png_structp png, png_const_charp message) {
  auto* d = static_cast<PngDecode*>(png_get_error_ptr(png));
  // The text is copied, cut to 127 characters, before the jump abandons libpng's frames.
  std::snprintf(d->message, sizeof d->message, "%s", message);
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

void ReadPngBytes(png_structp png, png_bytep out, png_size_t wanted) {
  auto* d = static_cast<PngDecode*>(png_get_io_ptr(png));
  // pos never passes the end, so the subtraction cannot wrap. DecodePng compares this exact text
  // to choose its message, so change both together.
  if (d->bytes.size() - d->pos < wanted) png_error(png, "truncated");
  std::memcpy(out, d->bytes.data() + d->pos, wanted);
  d->pos += wanted;
}

// Every colour type and depth becomes 8-bit RGBA.
void RequestRgba(png_structp png, png_infop info) {
  png_set_expand(png);
  png_set_scale_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  // Must follow the requests above: it makes the reported row size describe the converted output,
  // which RunPng then checks.
  png_read_update_info(png, info);
}

// Turns the RGBA bytes that libpng wrote into each pixel's storage into
// pixels, composited on white.
void CompositeOnWhite(gdi::Bitmap& bitmap) {
  for (int y = 0; y < bitmap.height(); ++y) {
    gdi::Color* row = bitmap.row(y);
    for (int x = 0; x < bitmap.width(); ++x) {
      std::uint8_t p[4];
      std::memcpy(p, &row[x], 4);
      const int a = p[3];
      // Adding 127 rounds to the nearest value: c = 10 with a = 100 gives (1000 + 39525 + 127) /
      // 255 = 159. Alpha 255 keeps c, and alpha 0 gives 255.
      auto blend = [a](int c) { return (c * a + 255 * (255 - a) + 127) / 255; };
      row[x] = gdi::Rgb(blend(p[0]), blend(p[1]), blend(p[2]));
    }
  }
}

bool RunPng(PngDecode& d, const PictureLimits& limits) {
  d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &d, OnPngError, OnPngWarning);
  if (d.png == nullptr) return false;
  d.info = png_create_info_struct(d.png);
  if (d.info == nullptr) return false;
  // Errors raised by the libpng calls below land here, so it must be set before the first of them.
  if (setjmp(png_jmpbuf(d.png))) return false;
  png_set_read_fn(d.png, &d, ReadPngBytes);
  png_read_info(d.png, d.info);
  const png_uint_32 width = png_get_image_width(d.png, d.info);
  const png_uint_32 height = png_get_image_height(d.png, d.info);
  if (!CheckPictureSize(width, height, limits, d.sizeError)) return false;
  RequestRgba(d.png, d.info);
  // libpng writes rows directly into pixel storage, so a row must fill exactly four bytes per
  // pixel; a longer one would overrun it.
  if (png_get_rowbytes(d.png, d.info) != std::size_t{width} * 4) png_error(d.png, "unexpected row layout");

  d.bitmap.reset(static_cast<int>(width), static_cast<int>(height));
  d.rows.resize(height);
  // These pointers aim into the bitmap, which must not be resized until reading is done.
  for (png_uint_32 y = 0; y < height; ++y) d.rows[y] = reinterpret_cast<png_bytep>(d.bitmap.row(static_cast<int>(y)));
  png_read_image(d.png, d.rows.data());
  // Reads on to the end chunk, so a file cut off after its pixel data still fails.
  png_read_end(d.png, nullptr);
  return true;
}

}  // namespace

std::optional<gdi::Bitmap> DecodePng(std::span<const std::uint8_t> bytes, std::string& error,
                                     const PictureLimits& limits) {
  PngDecode d(bytes);
  if (!RunPng(d, limits)) {
    if (!d.sizeError.empty()) {
      error = d.sizeError;
    } else if (std::strcmp(d.message, "truncated") == 0) {
      error = "The PNG file is truncated.";
    } else {
      error = std::string("The PNG file cannot be decoded: ") + (d.message[0] ? d.message : "out of memory") + ".";
    }
    return std::nullopt;
  }
  CompositeOnWhite(d.bitmap);
  return std::move(d.bitmap);
}

}  // namespace codecs
