/*
 * Renders the sample text of the rotation dialog into a bitmap and builds the matching angle
 * caption. Each call repaints the whole panel, so nothing of the previous angle remains.
 */
#include "text/rotation_preview.h"

#include "platform/gdi/dc.h"
#include "text/text_font.h"

namespace vellix {

void PaintRotationPreview(gdi::Bitmap& panel, int angle, gdi::Color colour) {
  gdi::DeviceContext dc(panel);
  // Pen and brush are both white, so the rectangle clears the panel without leaving a border.
  dc.SelectPen(gdi::Pen::Solid(1, gdi::kWhite));
  dc.SelectBrush(gdi::Brush::Solid(gdi::kWhite));
  dc.Rectangle(0, 0, kPreviewWidth, kPreviewHeight);
  dc.SelectPen(gdi::Pen::Solid(1, gdi::kBlack));
  dc.MoveTo(57, 50);
  dc.LineTo(67, 50);
  dc.MoveTo(62, 45);
  dc.LineTo(62, 55);
  gdi::LogFont font;
  font.height = -PointsToPixels(10);
  // Tenths of a degree: an angle of 45 gives 450.
  font.escapement = font.orientation = 10 * angle;
  font.weight = 0;
  font.faceName = "Arial";
  dc.SelectFont(font);
  // Centre and baseline alignment put the turning point of the text on the cross at (62, 50).
  dc.SetTextAlign(gdi::kTaCenter | gdi::kTaBaseline);
  dc.SetBkMode(gdi::BkMode::Transparent);
  dc.SetTextColor(colour | 0x02000000u);  // palette-relative
  dc.TextOut(62, 50, "Example");
}

// The sign is one code-page byte, so the caption needs CodePointsFromAnsi before Qt can show it.
std::string AngleCaption(int angle) { return std::to_string(angle) + '\xB0'; }

}  // namespace vellix
