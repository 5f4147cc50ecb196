#pragma once
#include <cstddef>

#include "editor/label_template.h"
#include "templates/sketch_paper.h"
#include "platform/gdi/bitmap.h"
#include "printing/print_selection.h"

namespace vellix {

// The sheet miniature on the left of the print dialog: the page with every
// label, the ones to print shaded grey.

// The strip the miniature fills: x 0 to 225 over the dialog's height.
constexpr int kMiniatureWidth = 225;

// Where the page goes in the strip and its scale in pixels per inch. A sheet
// wider than its paper (in any layout) is shown on a landscape page; a
// product's page is turned as its paper is.
struct MiniaturePage {
  int originX = 0, originY = 0;
  int width = 0, height = 0;
  float sx = 0, sy = 0;
  bool landscape = false;
};
MiniaturePage MiniaturePageFor(const LabelTemplate& t, PaperInches paper = kLetterInches);

// The grey of a label to print (TColor $C0C0C0).
constexpr gdi::Color kMarkedLabelColor = 0xC0C0C0;

// Draws the miniature on `strip` (kMiniatureWidth wide, the dialog's height):
// the strip in `face`, the white page outlined in black, and each label
// outlined in black by the template's shape, grey when marked. Drawing
// beyond the strip is cut off. The page is `paper`, fitted into Letter's box.
void DrawPrintMiniature(gdi::Bitmap& strip, const LabelTemplate& t, const SelectionGrid& marks,
                        gdi::Color face, PaperInches paper = kLetterInches);

// The same on a sheet of several layouts, all drawn: `marks` shade the
// labels of layout `layout`, and every label of the others is grey when
// `othersMarked` (the whole sheet), else white.
struct MiniatureMarks {
  const SelectionGrid& marks;
  std::size_t layout = 0;
  bool othersMarked = false;
};
void DrawPrintMiniature(gdi::Bitmap& strip, const LabelTemplate& t, const MiniatureMarks& marks,
                        gdi::Color face, PaperInches paper = kLetterInches);

}  // namespace vellix
