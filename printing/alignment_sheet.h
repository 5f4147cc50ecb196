#pragma once
#include <string>
#include <vector>

#include "platform/gdi/bitmap.h"
#include "platform/ui/printer.h"
#include "printing/printer_calibration.h"
#include "printing/sheet_printing.h"

namespace vellix {

struct EditorState;

// The alignment sheet: for the current template, every label's outline as a
// thin line with a cross at its centre, and the sheet's measures in the top
// left corner, the printer's margins among them, placed as labels are
// printed with the calibration given. The user holds the page against the
// label stock and reads off the correction.
// Outlines are drawn at their true places whatever the margin handling, so
// the printer cuts off only what it cannot print.

// The resolution the page is drawn at before it goes to the printer: 300
// pixels per inch, less for a printable area so large that its picture
// would pass 64 megapixels.
constexpr int kAlignmentDpi = 300;
int AlignmentDpiFor(const PrintableArea& area);

// The lines of measures printed in the corner.
std::vector<std::string> AlignmentMeasures(const LabelTemplate& t,
                                           const PrinterCalibration& calibration,
                                           const std::string& printerName);

// The line of measures that tells the printer's unprintable margins, taken
// as sheet printing takes them (the same on opposite sides).
std::string PrinterMarginsLine(const PrintableArea& area);

// The printable area's picture at AlignmentDpiFor(area), white with a frame
// along its edges, the outlines, crosses and measures in black.
gdi::Bitmap DrawAlignmentPage(const LabelTemplate& t, const PrintableArea& area,
                              const PrinterCalibration& calibration,
                              const std::vector<std::string>& measures);

// Prints the sheet in one job titled "Vellix": one page in the sheet's
// orientation. A printer still busy gets the box "Printer is currently
// printing" and false. Printer failures throw platform::Error.
bool PrintAlignmentSheet(EditorState& state, platform::Printer& printer,
                         const PrinterCalibration& calibration, const std::string& printerName);

// Where the sheet's measures go, in page pixels: above the first row of
// labels at full size when they fit, else smaller there down to 5 points,
// else below the last row when there is room, else at the top as they are.
struct CaptionPlace {
  int top = 0;
  int lineSpacing = 0;
  int textHeight = 0;  // a character height: negative
};
CaptionPlace PlaceCaption(int lines, int labelsTop, int labelsBottom, int pageHeight);

}  // namespace vellix
