#include "platform/codecs/jpeg_decoder.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

// clang-format off: jpeglib.h needs <cstdio> first.
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

namespace codecs {

namespace {

// More scans than any encoder writes; a hostile progressive file could
// otherwise make us redo the whole picture thousands of times.
constexpr int kMaxScans = 256;

// libjpeg reports fatal errors through error_exit, which must not return: we
// jump back to the decode call. Everything with a destructor lives in
// JpegDecode, outside the frames that the jump leaves.
struct JpegErrors {
  jpeg_error_mgr base;  // first, so libjpeg's pointer is also ours
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
  bool truncated;
};

void OnJpegError(j_common_ptr cinfo) {
  auto* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, errors->message);
  std::longjmp(errors->jump, 1);
}

// Warnings are recoverable damage; only running out of data is remembered:
// at the file's end, or at a marker (the end of the picture) while pixels
// were still due, as when a small picture's data stands under a large header.
void OnJpegMessage(j_common_ptr cinfo, int level) {
  auto* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
  const int code = cinfo->err->msg_code;
  if (level < 0 && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER)) errors->truncated = true;
}

void OnJpegProgress(j_common_ptr cinfo) {
  auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
  if (d->input_scan_number <= kMaxScans) return;
  auto* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
  std::snprintf(errors->message, sizeof errors->message, "it has more than %d scans", kMaxScans);
  std::longjmp(errors->jump, 1);
}

// The smallest scale n/8 that keeps the longer side at least `maxSide`.
unsigned ScaleEighths(unsigned width, unsigned height, int maxSide) {
  if (maxSide <= 0) return 8;
  const unsigned longer = std::max(width, height);
  for (unsigned n = 1; n < 8; ++n) {
    if ((longer * n + 7) / 8 >= static_cast<unsigned>(maxSide)) return n;
  }
  return 8;
}

// The largest scale n/8 at which the decoded picture keeps within `limits`,
// or 0 when not even an eighth does. A JPEG decodes at n/8 in little more
// memory than its scaled pixels, so a picture above the budget still shows.
unsigned FittingEighths(unsigned width, unsigned height, const PictureLimits& limits) {
  for (unsigned n = 8; n >= 1; --n) {
    const std::int64_t w = (std::int64_t{width} * n + 7) / 8, h = (std::int64_t{height} * n + 7) / 8;
    if (w <= limits.maxSide && h <= limits.maxSide && w * h <= limits.maxPixels) return n;
  }
  return 0;
}

int Ink(int stored, int key, bool inverted) {
  return inverted ? stored * key / 255 : (255 - stored) * (255 - key) / 255;
}

// Converts one decoded row of RGB or CMYK samples into pixels.
void ConvertRow(const std::uint8_t* in, gdi::Color* out, unsigned width, bool cmyk, bool inverted) {
  for (unsigned x = 0; x < width; ++x) {
    if (cmyk) {
      const std::uint8_t* p = in + 4 * x;
      out[x] = gdi::Rgb(Ink(p[0], p[3], inverted), Ink(p[1], p[3], inverted), Ink(p[2], p[3], inverted));
    } else {
      const std::uint8_t* p = in + 3 * x;
      out[x] = gdi::Rgb(p[0], p[1], p[2]);
    }
  }
}

struct JpegDecode {
  JpegDecode() {
    cinfo.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnJpegError;
    errors.base.emit_message = OnJpegMessage;
    errors.message[0] = 0;
    errors.truncated = false;
    progress.progress_monitor = OnJpegProgress;
  }
  ~JpegDecode() { jpeg_destroy_decompress(&cinfo); }
  JpegDecode(const JpegDecode&) = delete;
  JpegDecode& operator=(const JpegDecode&) = delete;

  jpeg_decompress_struct cinfo{};
  JpegErrors errors{};
  jpeg_progress_mgr progress{};
  DecodedPicture picture;
  std::vector<std::uint8_t> row;
  std::string sizeError;  // set when the declared size is refused
};

// Runs the decoder; returns false when libjpeg failed or the size was refused.
bool RunJpeg(JpegDecode& d, std::span<const std::uint8_t> bytes, int maxSide, const PictureLimits& limits) {
  if (setjmp(d.errors.jump)) return false;
  jpeg_create_decompress(&d.cinfo);
  d.cinfo.progress = &d.progress;
  jpeg_mem_src(&d.cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&d.cinfo, TRUE);
  d.picture.naturalWidth = static_cast<int>(d.cinfo.image_width);
  d.picture.naturalHeight = static_cast<int>(d.cinfo.image_height);
  const unsigned fitting = FittingEighths(d.cinfo.image_width, d.cinfo.image_height, limits);
  if (fitting == 0 || d.cinfo.image_width == 0 || d.cinfo.image_height == 0) {
    CheckPictureSize(d.cinfo.image_width, d.cinfo.image_height, limits, d.sizeError);
    return false;
  }

  const bool cmyk = d.cinfo.jpeg_color_space == JCS_CMYK || d.cinfo.jpeg_color_space == JCS_YCCK;
  d.cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
  d.cinfo.scale_num = std::min(ScaleEighths(d.cinfo.image_width, d.cinfo.image_height, maxSide), fitting);
  d.cinfo.scale_denom = 8;
  jpeg_start_decompress(&d.cinfo);
  // A progressive file is read whole by now; once the data ran out, the rest
  // of the picture is not worth computing.
  if (d.errors.truncated) return false;

  const unsigned width = d.cinfo.output_width;
  d.picture.bitmap.reset(static_cast<int>(width), static_cast<int>(d.cinfo.output_height));
  d.row.resize(static_cast<std::size_t>(width) * d.cinfo.output_components);
  while (d.cinfo.output_scanline < d.cinfo.output_height) {
    const int y = static_cast<int>(d.cinfo.output_scanline);
    JSAMPROW rows[1] = {d.row.data()};
    if (jpeg_read_scanlines(&d.cinfo, rows, 1) != 1 || d.errors.truncated) return false;
    ConvertRow(d.row.data(), d.picture.bitmap.row(y), width, cmyk, d.cinfo.saw_Adobe_marker);
  }
  jpeg_finish_decompress(&d.cinfo);
  return true;
}

}  // namespace

std::optional<DecodedPicture> DecodeJpeg(std::span<const std::uint8_t> bytes, std::string& error, int maxSide,
                                         const PictureLimits& limits) {
  JpegDecode d;
  const bool done = RunJpeg(d, bytes, maxSide, limits);
  if (!d.sizeError.empty()) {
    error = d.sizeError;
    return std::nullopt;
  }
  if (d.errors.truncated) {
    error = "The JPEG file is truncated.";
    return std::nullopt;
  }
  if (!done) {
    const char* reason = d.errors.message[0] ? d.errors.message : "damaged data";
    error = std::string("The JPEG file cannot be decoded: ") + reason + ".";
    return std::nullopt;
  }
  return std::move(d.picture);
}

}  // namespace codecs
