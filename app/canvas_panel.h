#pragma once
#include <QImage>
#include <QWidget>
#include <functional>
#include <vector>

#include "editor/canvas_surface.h"

namespace vellix {

// The canvas panel canvasPanel: a white panel with a one-pixel black border
// whose client area shows the canvas surface's pixels. It repaints only the
// areas the surface reports as changed, and hands mouse events on in canvas
// coordinates (the client area's top-left is (0, 0); while a button is held
// the panel keeps the mouse, so positions may lie outside, negative ones
// included).
class CanvasPanel : public QWidget {
  Q_OBJECT

 public:
  // The surface must outlive the panel.
  explicit CanvasPanel(CanvasSurface& surface, QWidget* parent = nullptr);
  ~CanvasPanel() override;
  CanvasPanel(const CanvasPanel&) = delete;
  CanvasPanel& operator=(const CanvasPanel&) = delete;

  static constexpr int kBorder = 1;

  // The panel's area showing the client pixels of `area`.
  static QRect PanelArea(const gdi::Rect& area);

  // Paints over the canvas pixels after them (the fields' overlay); the
  // painter's origin is the panel's.
  std::function<void(QPainter&)> paintOverlay;

 signals:
  void mousePressed(Qt::MouseButton button, int x, int y);
  void mouseMoved(int x, int y);
  void mouseReleased(Qt::MouseButton button, int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // The pixels of each changed area, as Qt takes them, before it is painted.
  static constexpr std::size_t kKeptScratchPixels = std::size_t{1} << 20;
  std::vector<QRgb> scratch_;
  CanvasSurface& surface_;
};

}  // namespace vellix
