/*
 * Paints a colour swatch and reports each press on it as a signal; a changed colour is stored at
 * once and shown at the next repaint.
 */
#include "canvas/color_swatch.h"

#include <QMouseEvent>
#include <QPainter>

namespace vellix {

ColorSwatch::ColorSwatch(gdi::Color brush, QWidget* parent)
    : QWidget(parent), brush_(gdi::PixelOf(brush)) {}

void ColorSwatch::setBrushColor(gdi::Color color) {
  brush_ = gdi::PixelOf(color);
  update();
}

void ColorSwatch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(Qt::black, 0));
  painter.setBrush(QColor(gdi::RedOf(brush_), gdi::GreenOf(brush_), gdi::BlueOf(brush_)));
  // The outline reaches one pixel past the rectangle's width and height, hence the -1.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ColorSwatch::mousePressEvent(QMouseEvent* event) { emit pressed(event->button()); }

}  // namespace vellix
