#include "app/canvas_panel.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "platform/ui/qimage_convert.h"

namespace vellix {
namespace {

QPoint CanvasPoint(const QMouseEvent& event) {
  const QPoint p = event.position().toPoint();
  return {p.x() - CanvasPanel::kBorder, p.y() - CanvasPanel::kBorder};
}

}  // namespace

CanvasPanel::CanvasPanel(CanvasSurface& surface, QWidget* parent)
    : QWidget(parent), surface_(surface) {
  // Qt no longer clears the background, so paintEvent must cover every exposed pixel itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setCursor(Qt::CrossCursor);
  surface_.onChanged = [this](const gdi::Rect& area) { update(PanelArea(area)); };
}

// The callback captures this, and the surface lives longer than the panel.
CanvasPanel::~CanvasPanel() { surface_.onChanged = nullptr; }

QRect CanvasPanel::PanelArea(const gdi::Rect& area) {
  return {area.left + kBorder, area.top + kBorder, area.width(), area.height()};
}

void CanvasPanel::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // Only the changed rectangles are painted, not their bounding box: a
  // rubber band reports four thin strips.
  const QRect client = rect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
  for (const QRect& exposed : event->region()) {
    // A clip of one rectangle keeps Qt on its plain copies: under the clip of
    // the whole region, each row of a tall strip would go through the
    // general (and threaded) span painter.
    painter.setClipRect(exposed);
    const QRect shown = exposed.intersected(client);
    // The panel's own white where the surface does not reach.
    if (shown != exposed) painter.fillRect(exposed, Qt::white);
    if (shown.isEmpty()) continue;
    const gdi::Rect area{shown.left() - kBorder, shown.top() - kBorder,
                         shown.right() + 1 - kBorder, shown.bottom() + 1 - kBorder};
    const QImage pixels = platform::BitmapAreaInBuffer(surface_.pixels(), area, scratch_);
    if (!pixels.isNull()) painter.drawImage(shown.topLeft(), pixels);
  }
  // A buffer as large as the whole canvas is not kept between paints.
  if (scratch_.size() > kKeptScratchPixels) scratch_ = {};
  // The fields' overlay goes over every changed rectangle.
  painter.setClipping(false);
  if (paintOverlay) paintOverlay(painter);

  painter.setPen(QPen(Qt::black, 0));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CanvasPanel::mousePressEvent(QMouseEvent* event) {
  const QPoint p = CanvasPoint(*event);
  emit mousePressed(event->button(), p.x(), p.y());
}

void CanvasPanel::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = CanvasPoint(*event);
  emit mouseMoved(p.x(), p.y());
}

void CanvasPanel::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = CanvasPoint(*event);
  emit mouseReleased(event->button(), p.x(), p.y());
}

}  // namespace vellix
