/*
 * Paints a laid-out field in three passes, pictures first, then rectangles, then text, so later
 * passes cover earlier ones where they overlap.
 */
#include "fields/field_painting.h"

#include <QPaintDevice>

#include "platform/ui/qimage_convert.h"
#include "platform/ui/qt_printer.h"

namespace vellix {
namespace {

// Red sits in the lowest byte: 0x0000FF is red.
QColor QColorOf(gdi::Color c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace

void PaintFieldDrawing(QPainter& painter, const FieldDrawing& d) {
  // Each image is dereferenced here, so it must not be null.
  for (const FieldPicture& p : d.pictures)
    painter.drawImage(QRectF(p.x, p.y, p.w, p.h), platform::QImageFromBitmap(*p.image));
  for (const FieldRect& r : d.rects) painter.fillRect(QRectF(r.x, r.y, r.w, r.h), QColorOf(r.color));
  for (const FieldText& t : d.texts)
    platform::DrawTextLine(painter, t.text, t.font, QRectF(t.x, t.y, t.w, t.h), t.align);
}

}  // namespace vellix
