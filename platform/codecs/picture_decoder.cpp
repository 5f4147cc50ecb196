/*
 * Chooses a decoder by comparing the first bytes with a table of signatures, then calls the
 * matching adapter, which brings that decoder's result into the common DecodedPicture form. The
 * file forms load the whole file first and pass through the same table. Each layer hands failure
 * up as an empty optional with the message in `error`, until NViewLibLoad drops the message and
 * returns an empty bitmap.
 */
#include "platform/codecs/picture_decoder.h"

#include <algorithm>
#include <cstring>

#include "platform/codecs/bmp.h"
#include "platform/codecs/gif_decoder.h"
#include "platform/codecs/jpeg_decoder.h"
#include "platform/codecs/png_decoder.h"
#include "platform/files/atomic_file.h"

namespace codecs {

namespace {

using Bytes = std::span<const std::uint8_t>;

std::optional<DecodedPicture> AtNaturalSize(std::optional<gdi::Bitmap> bitmap) {
  if (!bitmap) return std::nullopt;
  // Read before the move: braced initializers run left to right, so asking for the size inside
  // them would query a bitmap already moved from.
  const int width = bitmap->width(), height = bitmap->height();
  return DecodedPicture{std::move(*bitmap), width, height};
}

std::optional<DecodedPicture> Jpeg(Bytes b, std::string& e, int maxSide, const PictureLimits& l) {
  return DecodeJpeg(b, e, maxSide, l);
}
std::optional<DecodedPicture> Gif(Bytes b, std::string& e, int, const PictureLimits& l) {
  return AtNaturalSize(DecodeGif(b, e, l));
}
std::optional<DecodedPicture> Png(Bytes b, std::string& e, int, const PictureLimits& l) {
  return AtNaturalSize(DecodePng(b, e, l));
}
// A BMP larger than maxSide is reduced by whole factors, as far as its longer
// side stays at least maxSide.
std::optional<DecodedPicture> Bmp(Bytes b, std::string& e, int maxSide, const PictureLimits& l) {
  std::int64_t width = 0, height = 0;
  // Records the size it is given and answers with the reduction factor. With maxSide 200, a 1100 x
  // 450 picture gives 1100 / 200 = 5, which leaves the longer side at 220; the division rounds
  // down, so that side never drops below maxSide unless it began there.
  const auto shown = [&](std::int64_t w, std::int64_t h) {
    width = w, height = h;
    return maxSide > 0 ? static_cast<int>(std::max<std::int64_t>(1, std::max(w, h) / maxSide)) : 1;
  };
  auto bitmap = DecodeBmp(b, e, l, shown);
  if (!bitmap) return std::nullopt;
  // The bitmap may be reduced by now, so the natural size comes from what the callback recorded.
  return DecodedPicture{std::move(*bitmap), static_cast<int>(width), static_cast<int>(height)};
}

struct Format {
  std::string_view signature;
  std::optional<DecodedPicture> (*decode)(Bytes, std::string&, int, const PictureLimits&);
};

// A string_view made from a literal ends at its first zero byte, so a signature containing one
// would need an explicit length.
const Format kFormats[] = {
    {"\xFF\xD8\xFF", Jpeg},
    {"GIF87a", Gif},
    {"GIF89a", Gif},
    {"\x89PNG\r\n\x1A\n", Png},
    {"BM", Bmp},
};

bool StartsWith(Bytes bytes, std::string_view signature) {
  // The length test comes first, so input shorter than the signature is never read past its end.
  // The cast matters where char is signed: 0xFF would otherwise compare as -1.
  return bytes.size() >= signature.size() &&
         std::equal(signature.begin(), signature.end(), bytes.begin(),
                    [](char s, std::uint8_t b) { return static_cast<std::uint8_t>(s) == b; });
}

}  // namespace

std::optional<DecodedPicture> DecodePicture(Bytes bytes, std::string& error, int maxSide,
                                            const PictureLimits& limits) {
  for (const Format& format : kFormats) {
    if (StartsWith(bytes, format.signature)) return format.decode(bytes, error, maxSide, limits);
  }
  error = "The file is not a picture this program can read (JPEG, GIF, PNG or BMP).";
  return std::nullopt;
}

std::optional<DecodedPicture> DecodePictureFile(const std::string& path, std::string& error, int maxSide) {
  const auto bytes = ReadInputFile(path, kMaxPictureFileBytes, error);
  if (!bytes) return std::nullopt;
  auto picture = DecodePicture(*bytes, error, maxSide);
  // Only decoding messages get the path added here; those from ReadInputFile already name it.
  if (!picture) error = "Cannot read picture \"" + path + "\". " + error;
  return picture;
}

std::optional<gdi::Bitmap> DecodePictureFile(const std::string& path, std::string& error) {
  auto picture = DecodePictureFile(path, error, 0);
  if (!picture) return std::nullopt;
  return std::move(picture->bitmap);
}

gdi::Bitmap NViewLibLoad(const std::string& fileName, int /*flag*/) {
  char buffer[256] = {};
  fileName.copy(buffer, sizeof buffer - 1);
  std::string error;
  auto bitmap = DecodePictureFile(std::string(buffer), error);
  return bitmap ? std::move(*bitmap) : gdi::Bitmap();
}

}  // namespace codecs
