/*
 * Keeps a label's fields inside round, oval and disc shapes by setting an elliptical clip on the
 * printer before they are drawn and lifting it afterwards.
 */
#include "printing/field_clip.h"

namespace vellix {

std::optional<platform::EllipseClip> FieldClip(const LabelTemplate& t, const Placement& p) {
  switch (t.Shape) {
    case kShapeRound:
    case kShapeOval: return platform::EllipseClip{p.x, p.y, p.w, p.h, static_cast<double>(p.w), static_cast<double>(p.h), 0, 0};
    case kShapeDisc: {
      // A zero, negative or NaN size gives no clip instead of a division by zero.
      if (!(t.Width > 0) || !(t.Height > 0)) return std::nullopt;
      // Device units per unit of the template, by axis: a width of 4 placed over 1200 units gives
      // 300, so a hole of 0.5 becomes 150 across.
      const double sx = p.w / t.Width, sy = p.h / t.Height;
      return platform::EllipseClip{p.x, p.y, p.w, p.h, t.Diameter * sx, t.Diameter * sy,
                                   t.HoleDiameter * sx, t.HoleDiameter * sy};
    }
    default: return std::nullopt;
  }
}


void DrawFieldsInShape(platform::Printer& printer, const LabelFieldPrinter& fields,
                       const std::vector<FieldDrawing>& drawn, const LabelTemplate& t, const Placement& p) {
  if (drawn.empty()) return;
  const std::optional<platform::EllipseClip> clip = FieldClip(t, p);
  if (clip) printer.SetEllipseClip(clip);
  fields.draw(printer, drawn, p);
  // The clip stays set on the printer, so it would cut whatever is drawn next if it were not
  // lifted here.
  if (clip) printer.SetEllipseClip(std::nullopt);
}

}  // namespace vellix
