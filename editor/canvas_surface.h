#pragma once
#include <functional>
#include <optional>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/dc.h"

namespace vellix {

// The pixels of the canvas panel's client area: what the panel shows. Every
// tool draws here through a CanvasDC; the panel widget shows the pixels and
// repaints what a released context touched. Reading outside gives black, the
// colour of the panel's border.
class CanvasSurface {
 public:
  // Resizes the client area; the new pixels are the panel's white.
  void resizeClient(int width, int height);
  // Paints the whole client area white, as a repaint of the panel does.
  void clearToWhite();

  gdi::Bitmap& pixels() { return pixels_; }
  const gdi::Bitmap& pixels() const { return pixels_; }
  int clientWidth() const { return pixels_.width(); }
  int clientHeight() const { return pixels_.height(); }

  // Called with each changed area; the panel widget repaints it.
  std::function<void(const gdi::Rect&)> onChanged;
  void invalidate(const gdi::Rect& area);

 private:
  gdi::Bitmap pixels_;
};

// A device context of the canvas window: made fresh in GDI's default state,
// released (and the touched area repainted) when it goes out of scope.
class CanvasDC {
 public:
  // How the touched area is repainted on release: as the box around it, or
  // (Strips) as the strips the drawing touched, for a thin outline such as
  // an XOR preview, whose box may be the whole canvas.
  enum class Repaint { Box, Strips };
  explicit CanvasDC(CanvasSurface& surface, Repaint repaint = Repaint::Box);
  ~CanvasDC();
  CanvasDC(const CanvasDC&) = delete;
  CanvasDC& operator=(const CanvasDC&) = delete;

  gdi::DeviceContext& operator*() { return dc_; }
  gdi::DeviceContext* operator->() { return &dc_; }

 private:
  CanvasSurface& surface_;
  gdi::DeviceContext dc_;
  std::optional<gdi::DamageStrips> strips_;
};

}  // namespace vellix
