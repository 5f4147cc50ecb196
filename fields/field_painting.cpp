#include "fields/field_painting.h"

#include <QPaintDevice>

#include "platform/ui/qt_printer.h"

namespace vellix {
namespace {

QColor QColorOf(gdi::Color c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

Qt::Alignment QtAlignment(platform::TextAlign a) {
  switch (a) {
    case platform::TextAlign::Center: return Qt::AlignHCenter;
    case platform::TextAlign::Right: return Qt::AlignRight;
    case platform::TextAlign::Left: break;
  }
  return Qt::AlignLeft;
}

}  // namespace

void PaintFieldDrawing(QPainter& painter, const FieldDrawing& d) {
  for (const FieldRect& r : d.rects) painter.fillRect(QRectF(r.x, r.y, r.w, r.h), QColorOf(r.color));
  const int dpi = painter.device() ? painter.device()->logicalDpiY() : 96;
  for (const FieldText& t : d.texts) {
    painter.setFont(platform::QFontFor(t.font, dpi));
    painter.setPen(QColorOf(t.font.color));
    painter.drawText(QRectF(t.x, t.y, t.w, t.h),
                     QtAlignment(t.align) | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine,
                     QString::fromStdString(t.text));
  }
}

}  // namespace vellix
