/*
 * Translates pixels row by row between the bitmap's colour order and Qt's. Both copying overloads
 * go through BitmapAreaInBuffer, which fills a caller's vector and wraps it in an image that does
 * not own its pixels. The way back blends transparency into the colours, so alpha is lost.
 */
#include "platform/ui/qimage_convert.h"


namespace platform {
namespace {

// $00BBGGRR to Qt's opaque 0xFFRRGGBB: red and blue change places.
inline QRgb ToQRgb(gdi::Color c) {
  // Pure red, 0x000000FF, becomes 0xFFFF0000; green stays in place.
  return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

// One channel of `value` at `alpha` over white, rounded.
inline unsigned OverWhite(unsigned value, unsigned alpha) {
  // Adding 127 before the division rounds to nearest: black at alpha 128 gives (0 + 32385 + 127) /
  // 255 = 127.
  return (value * alpha + 255u * (255u - alpha) + 127u) / 255u;
}

inline gdi::Color FromQRgb(QRgb p) {
  const unsigned a = qAlpha(p);
  unsigned r = qRed(p), g = qGreen(p), b = qBlue(p);
  if (a != 255) {
    r = OverWhite(r, a);
    g = OverWhite(g, a);
    b = OverWhite(b, a);
  }
  return gdi::Rgb(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b));
}

}  // namespace

QImage QImageFromBitmap(const gdi::Bitmap& bitmap) {
  return QImageFromBitmap(bitmap, bitmap.bounds());
}

QImage QImageFromBitmap(const gdi::Bitmap& bitmap, const gdi::Rect& area) {
  std::vector<QRgb> buffer;
  // The deep copy is needed because the local buffer dies on return.
  return BitmapAreaInBuffer(bitmap, area, buffer).copy();
}

QImage BitmapAreaInBuffer(const gdi::Bitmap& bitmap, const gdi::Rect& area, std::vector<QRgb>& buffer) {
  // An area wholly outside the bitmap gives a null image and leaves the buffer as it was.
  const gdi::Rect r = area.normalized().intersected(bitmap.bounds());
  if (r.empty()) return {};
  const std::size_t w = static_cast<std::size_t>(r.width());
  // Resizing may move the storage, which leaves an image made earlier from this buffer dangling.
  buffer.resize(w * static_cast<std::size_t>(r.height()));
  for (int y = 0; y < r.height(); ++y) {
    const gdi::Color* src = bitmap.row(r.top + y) + r.left;
    QRgb* dst = buffer.data() + w * static_cast<std::size_t>(y);
    for (std::size_t x = 0; x < w; ++x) dst[x] = ToQRgb(src[x]);
  }
  return QImage(reinterpret_cast<const uchar*>(buffer.data()), r.width(), r.height(),
                static_cast<qsizetype>(w * sizeof(QRgb)), QImage::Format_RGB32);
}

gdi::Bitmap BitmapFromQImage(const QImage& image) {
  if (image.isNull()) return {};
  // Straight (not premultiplied) alpha, so colours are composited exactly once.
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  gdi::Bitmap bitmap(argb.width(), argb.height());
  for (int y = 0; y < argb.height(); ++y) {
    const auto* src = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    gdi::Color* dst = bitmap.row(y);
    for (int x = 0; x < argb.width(); ++x) dst[x] = FromQRgb(src[x]);
  }
  return bitmap;
}

}  // namespace platform
