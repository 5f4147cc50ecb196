#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include "platform/ui/error.h"
#include "platform/ui/qt_printer.h"

namespace platform {
namespace {

QColor QColorOf(gdi::Color c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

Qt::Alignment QtAlignment(TextAlign align) {
  switch (align) {
    case TextAlign::Center: return Qt::AlignHCenter;
    case TextAlign::Right: return Qt::AlignRight;
    case TextAlign::Left: break;
  }
  return Qt::AlignLeft;
}

}  // namespace

QFont QFontFor(const PrintFont& font, int dotsPerInch) {
  QFont q(QString::fromStdString(font.face));
  // A point size keeps the fraction of a pixel size.
  q.setPointSizeF(std::max(font.pixelSize, 0.01) * 72.0 / std::max(dotsPerInch, 1));
  q.setBold(font.bold);
  q.setItalic(font.italic);
  q.setUnderline(font.underline);
  q.setHintingPreference(QFont::PreferNoHinting);
  q.setKerning(false);
  return q;
}

void DrawTextLine(QPainter& painter, const std::string& text, const PrintFont& font,
                  const QRectF& box, TextAlign align) {
  if (text.empty()) return;
  const int dpi = painter.device() ? painter.device()->logicalDpiY() : 96;
  painter.save();
  painter.setFont(QFontFor(font, dpi));
  painter.setPen(QColorOf(font.color));
  // A turned line is drawn upright in its own frame about the box's centre.
  const int turn = ((font.rotation % 360) + 360) % 360;
  const bool across = turn == 90 || turn == 270;
  const QSizeF frame = across ? QSizeF(box.height(), box.width()) : box.size();
  painter.translate(box.center());
  painter.rotate(-turn);
  painter.drawText(QRectF(QPointF(-frame.width() / 2, -frame.height() / 2), frame),
                   QtAlignment(align) | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine,
                   QString::fromStdString(text));
  painter.restore();
}

void QtPrinter::DrawText(const std::string& text, const PrintFont& font, int x, int y, int w, int h,
                         TextAlign align) {
  if (!printing()) throw Error("Printer is not currently printing");
  DrawTextLine(*painter_, text, font, QRectF(x, y, w, h), align);
}

void QtPrinter::FillRect(int x, int y, int w, int h, gdi::Color color) {
  if (!printing()) throw Error("Printer is not currently printing");
  if (w <= 0 || h <= 0) return;
  painter_->fillRect(QRect(x, y, w, h), QColorOf(color));
}

}  // namespace platform

namespace platform {

void QtPrinter::SetEllipseClip(const std::optional<EllipseClip>& clip) {
  if (!printing()) throw Error("Printer is not currently printing");
  if (!clip) {
    painter_->setClipping(false);
    return;
  }
  const QRectF box(clip->x, clip->y, clip->w, clip->h);
  const QPointF centre = box.center();
  const auto centred = [&centre](double w, double h) { return QRectF(centre.x() - w / 2, centre.y() - h / 2, w, h); };
  QPainterPath shape;
  shape.setFillRule(Qt::OddEvenFill);
  shape.addEllipse(centred(clip->outerW, clip->outerH));
  if (clip->holeW > 0 && clip->holeH > 0) shape.addEllipse(centred(clip->holeW, clip->holeH));
  QPainterPath cut;
  cut.addRect(box);
  painter_->setClipPath(shape.intersected(cut));
}

}  // namespace platform
