/*
 * Draws a label's text itself so that it can shrink to fit. Each paint tries one pixel size after
 * another, measuring the wrapped height at each, and draws with the first that fits. Measuring and
 * drawing share the same line separators and wrap mode; if only one side changed, lines could
 * break differently and outgrow the measured height.
 */
#include "platform/ui/fitted_text_label.h"

#include <QFontInfo>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>

namespace platform {
namespace {

QTextOption WrappingOption(Qt::Alignment alignment) {
  QTextOption option(alignment);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  return option;
}

// Line breaks in the text stay line breaks in the layout.
QString LaidOutText(QString text) { return text.replace(QLatin1Char('\n'), QChar::LineSeparator); }

}  // namespace

FittedTextLabel::FittedTextLabel(QWidget* parent) : QLabel(parent) { setWordWrap(true); }

QRect FittedTextLabel::textBox() const {
  const int m = margin();
  return contentsRect().marginsRemoved(QMargins(m, m, m, m));
}

QFont FittedTextLabel::fittedFont() const { return FittingFont(text(), font(), textBox().size()); }

void FittedTextLabel::paintEvent(QPaintEvent* event) {
  if (text().isEmpty()) return QLabel::paintEvent(event);
  QPainter painter(this);
  const QFont fitted = fittedFont();
  painter.setFont(fitted);
  painter.setPen(palette().color(foregroundRole()));
  // The text block keeps the label's vertical alignment as a whole.
  const QRect box = textBox();
  const int height = WrappedTextHeight(text(), fitted, box.width());
  // The cap keeps a text too tall for the box starting at its top: 70 pixels centred in 50 would
  // otherwise start 10 above it.
  QRect block(box.left(), box.top(), box.width(), std::min(height, box.height()));
  if (alignment() & Qt::AlignVCenter) block.moveTop(box.top() + (box.height() - block.height()) / 2);
  if (alignment() & Qt::AlignBottom) block.moveBottom(box.bottom());
  painter.drawText(QRectF(block), LaidOutText(text()), WrappingOption(alignment() & Qt::AlignHorizontal_Mask));
}

int WrappedTextHeight(const QString& text, const QFont& font, int width) {
  QTextLayout layout(LaidOutText(text), font);
  layout.setTextOption(WrappingOption(Qt::AlignLeft));
  layout.beginLayout();
  qreal height = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    // A box with no width left inside its margins still gets a line one pixel wide.
    line.setLineWidth(std::max(width, 1));
    line.setPosition({0, height});
    height += line.height();
  }
  layout.endLayout();
  return static_cast<int>(std::ceil(height));
}

QFont FittingFont(const QString& text, QFont font, QSize box) {
  // QFontInfo gives pixels even for a font set in points, whose own pixelSize() is -1.
  for (int pixels = QFontInfo(font).pixelSize(); pixels > kSmallestTextPixels; --pixels) {
    font.setPixelSize(pixels);
    if (WrappedTextHeight(text, font, box.width()) <= box.height()) return font;
  }
  // The smallest size is returned unmeasured, so the text may still be taller than the box.
  font.setPixelSize(kSmallestTextPixels);
  return font;
}

}  // namespace platform
