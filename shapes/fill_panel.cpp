/*
 * Gives a panel widget its swatch by painting off screen. The panel's present look is copied to a
 * bitmap, the device context form of ShowFillSwatch paints over it, and the result goes back as
 * the palette's Window brush, where the next call finds it again.
 */
#include <QBrush>
#include <QImage>
#include <QPalette>
#include <QWidget>

#include "platform/gdi/dc.h"
#include "platform/ui/qimage_convert.h"
#include "shapes/fill_swatch.h"

namespace vellix {
namespace {

// The panel's pixels: the swatch it keeps as its background, or its plain
// background colour before the first swatch.
gdi::Bitmap PanelPixels(const QWidget& panel) {
  const QBrush background = panel.palette().brush(QPalette::Window);
  const QColor colour = background.color();
  gdi::Bitmap pixels(panel.width(), panel.height(),
                     gdi::Rgb(colour.red(), colour.green(), colour.blue()));
  const QImage kept = background.textureImage();
  if (!kept.isNull()) {
    gdi::DeviceContext dc(pixels);
    dc.BitBlt(0, 0, pixels.width(), pixels.height(), platform::BitmapFromQImage(kept), 0, 0,
              gdi::Rop3::SrcCopy);
  }
  return pixels;
}

}  // namespace

void ShowFillSwatch(const EditorState& state, QWidget& panel, int fill) {
  gdi::Bitmap pixels = PanelPixels(panel);
  gdi::DeviceContext dc(pixels);
  // May throw for a pattern file; the palette is not yet touched then, so the panel keeps its
  // look.
  ShowFillSwatch(state, dc, fill);
  QPalette palette = panel.palette();
  palette.setBrush(QPalette::Window, QBrush(platform::QImageFromBitmap(pixels)));
  panel.setPalette(palette);
  // Qt fills a child widget with its Window brush only when this is on.
  panel.setAutoFillBackground(true);
  panel.update();
}

}  // namespace vellix
