#pragma once
#include "editor/label_template.h"
#include "platform/gdi/color.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/geometry.h"
#include "templates/sketch_paper.h"

namespace vellix {

// The to-scale sketch of a label sheet that the template chooser and the
// template editor draw on their left: the page the sheet prints on (Letter
// unless told), portrait or (when the labels need more than its width
// across) landscape, with every label of
// the sheet drawn in black on white in its corner shape. Labels that do not
// fit run past the page.

// The width of sheet the labels need: Columns x Width + LeftMargin +
// (Columns - 1) x HSpace, in 4-byte floats.
float NeededSheetWidth(const LabelTemplate& t);

// Where each dialog puts the page, and its colours.
struct SketchStyle {
  gdi::Point portrait;     // the page's corner when portrait
  gdi::Point landscape;    // ... when landscape
  gdi::Color ground;       // the sketch area
  gdi::Color pageOutline;  // the page's outline
};

// The sketch's measures in pixels, each Round(scale x inches), halves to even.
struct SketchLayout {
  bool landscape = false;
  gdi::Point offset;   // the page's corner
  int pageWidth = 0;   // 170 portrait, 220 landscape
  int pageHeight = 0;  // 220 portrait, 140 landscape
  int sx = 0;          // pixels per inch across: 20
  int sy = 0;          // pixels per inch down: 20 portrait, 16 landscape
  int lx = 0, hs = 0, ty = 0, vs = 0, lw = 0, lh = 0;
};

SketchLayout LayoutSheetSketch(const LabelTemplate& t, const SketchStyle& style,
                               PaperInches paper = kLetterInches);

// The sketch area is 225 pixels wide.
constexpr int kSketchAreaWidth = 225;

// Erases the sketch area (0, 0)-(225, areaHeight) in the ground colour, draws
// the page in white and every label of the sheet. Only the labels that can
// touch the target are drawn, so a sheet of millions of labels costs no more
// than the few that show.
void DrawSheetSketch(gdi::DeviceContext& dc, int areaHeight, const LabelTemplate& t,
                     const SketchStyle& style, PaperInches paper = kLetterInches);

// The sketch area with a blank portrait page and no labels.
void DrawBlankSheetSketch(gdi::DeviceContext& dc, int areaHeight, const SketchStyle& style);

}  // namespace vellix
