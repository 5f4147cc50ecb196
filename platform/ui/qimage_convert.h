#pragma once
#include <QImage>
#include <vector>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/geometry.h"

namespace platform {

// A copy of the bitmap as an opaque QImage (Format_RGB32), for showing it or
// handing it to other programs.
QImage QImageFromBitmap(const gdi::Bitmap& bitmap);
// A copy of one area of the bitmap (clipped to it), e.g. the part of the
// canvas that changed; the image's (0, 0) is the area's top-left corner.
QImage QImageFromBitmap(const gdi::Bitmap& bitmap, const gdi::Rect& area);
// The same copy made in `buffer`, which is reused (and grows) from call to
// call, for a caller painting many small areas; the image shows the buffer
// and is valid until the buffer is next used.
QImage BitmapAreaInBuffer(const gdi::Bitmap& bitmap, const gdi::Rect& area, std::vector<QRgb>& buffer);

// A copy of any QImage as a bitmap; an alpha channel is composited on white.
gdi::Bitmap BitmapFromQImage(const QImage& image);

}  // namespace platform
