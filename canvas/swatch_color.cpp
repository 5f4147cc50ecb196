/*
 * Runs the colour dialog for a swatch over a saved canvas and converts between the two colour
 * types on the way in and out.
 */
#include "canvas/swatch_color.h"

#include <optional>

#include "canvas/marquee.h"
#include "editor/canvas_snapshot.h"
#include "editor/canvas_state.h"
#include "editor/editor_state.h"
#include "platform/ui/modal.h"
#include "templates/label_canvas.h"

namespace vellix {

QColor ToQColor(gdi::Color color) {
  return QColor(gdi::RedOf(color), gdi::GreenOf(color), gdi::BlueOf(color));
}

// Converted to RGB first, since a QColor can also hold HSV or other forms; any alpha is dropped.
gdi::Color FromQColor(const QColor& color) {
  const QColor rgb = color.toRgb();
  return gdi::Rgb(rgb.red(), rgb.green(), rgb.blue());
}

void PrepareColorDialog(QColorDialog& dialog) {
  dialog.setOption(QColorDialog::ShowAlphaChannel, false);
  // Qt's own dialog always shows the custom colours; a desktop's may not.
  dialog.setOption(QColorDialog::DontUseNativeDialog, true);
}

void ChooseSwatchColor(ToolPalette& p, QColorDialog& dialog, ColorSwatch& swatch,
                       gdi::Color& color) {
  // Must come before the save, or the marquee's dots would be in the snapshot that is restored
  // below.
  DismissMarquee(p.state);
  p.state.Snapshot.save(p.state.CanvasWindow, p.state.Merge.Fields);

  PrepareColorDialog(dialog);
  dialog.setCurrentColor(ToQColor(color));
  // Only a confirmed dialog reports a colour.
  std::optional<QColor> chosen;
  const QMetaObject::Connection confirmed = QObject::connect(
      &dialog, &QColorDialog::colorSelected, [&chosen](const QColor& c) { chosen = c; });
  platform::ShowModal(dialog);
  // The lambda refers to the local `chosen`, and the dialog outlives this call, so a connection
  // left in place would later write to a dead variable.
  QObject::disconnect(confirmed);
  if (chosen) color = FromQColor(*chosen);

  swatch.setBrushColor(color);
  platform::ProcessMessages();
  p.state.Snapshot.restore(p.state.CanvasWindow);
  if (p.bar.showFillSwatch) p.bar.showFillSwatch(p.state.FillStyle);
}

}  // namespace vellix
