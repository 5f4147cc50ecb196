/*
 * Draws a design's fields over its thumbnail, laying them out in full design pixels and letting
 * the painter scale them down.
 */
#include "labels/thumb_fields.h"

#include <QImage>
#include <QPainter>

#include "fields/field_layout.h"
#include "fields/field_painting.h"
#include "platform/ui/qimage_convert.h"

namespace vellix {

gdi::Bitmap ThumbnailWithFields(const gdi::Bitmap& thumbnail, const std::vector<MergeField>& fields,
                                int designWidth, int designHeight, float labelHeight) {
  // The design sizes are divisors below, so zero must not get past here.
  if (fields.empty() || designWidth <= 0 || designHeight <= 0 || thumbnail.empty()) return thumbnail;
  QImage image = platform::QImageFromBitmap(thumbnail);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // A design 800 wide with a thumbnail 200 wide scales by 0.25, so a field at x 400 lands at
    // 100.
    painter.scale(static_cast<double>(thumbnail.width()) / designWidth,
                  static_cast<double>(thumbnail.height()) / designHeight);
    FieldLayout layout(PointPixels(designHeight, labelHeight));
    for (const MergeField& field : fields) PaintFieldDrawing(painter, layout.layOut(field, field.text));
  }
  // The painter has ended with its block, so the image is complete when it is converted.
  return platform::BitmapFromQImage(image);
}

}  // namespace vellix
