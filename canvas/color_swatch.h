#pragma once
#include <QWidget>

#include "platform/gdi/color.h"

namespace vellix {

// A colour swatch of the tool bar: a rectangle with a one-pixel black
// outline, filled with its brush colour.
class ColorSwatch : public QWidget {
  Q_OBJECT

 public:
  explicit ColorSwatch(gdi::Color brush, QWidget* parent = nullptr);

  gdi::Color brushColor() const { return brush_; }
  void setBrushColor(gdi::Color color);

 signals:
  void pressed(Qt::MouseButton button);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  gdi::Color brush_;
};

}  // namespace vellix
