#pragma once
#include <optional>

#include "editor/label_template.h"
#include "platform/gdi/bitmap.h"
#include "platform/ui/printer.h"
#include "printing/print_choice.h"
#include "printing/printer_calibration.h"

namespace vellix {

struct EditorState;

// Sheet printing: the design, cut to the label's shape, stretched onto the
// chosen label positions of the sheet, measured in inches against the
// printer's printable area. All arithmetic is in 4-byte floats; inches become
// device units rounded to nearest, ties to even.

// The printable area of the page: device units per inch, and its edges in
// inches from the paper's top-left corner (the offsets are taken as equal on
// both sides of the page). On a page with no unprintable border (a PDF) a
// label lying on the page, give or take kPaperFitInches, prints at full size.
struct PrintableArea {
  float dpiX = 0, dpiY = 0;
  float printLeft = 0, printTop = 0, printRight = 0, printBottom = 0;
  bool wholePage = false;
};

// The area from the printer's capabilities, its size in the exact
// millimetres when the printer gives them. Throws platform::Error when the
// printer reports no printable area.
PrintableArea MeasurePrintableArea(const platform::PrinterCaps& caps);

// A label's edges in inches from the paper's top-left corner; column and row
// count from 0.
struct LabelRect {
  float left = 0, top = 0, right = 0, bottom = 0;
};
LabelRect LabelRectFor(const LabelTemplate& t, int column, int row);

// Landscape for a sheet wider than high, else portrait.
platform::Orientation SheetOrientation(const LabelTemplate& t);

// Where one label goes, in device units relative to the printable area.
struct Placement {
  int x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const Placement&, const Placement&) = default;
};

// The label's edges and size moved by the printer's calibration: offsets
// (millimetres) added, scales applied about the paper's top-left corner.
// No calibration gives the very same numbers.
struct CalibratedLabel {
  LabelRect rect;
  float width = 0, height = 0;
};
CalibratedLabel Calibrate(const LabelRect& label, const LabelTemplate& t,
                          const PrinterCalibration& calibration);

// The placement of a label, after the calibration has moved it: full size
// when it lies strictly inside the printable area; otherwise by the margin
// mode: 1 squeezed into the printable part, 2 full size at its true place
// (cut by the printer), any other mode none. Nothing either when no part of
// it can be printed.
std::optional<Placement> PlaceLabel(const LabelRect& label, const LabelTemplate& t,
                                    const PrintableArea& area, int marginMode,
                                    const PrinterCalibration& calibration = {});

// The label image: the design (the snapshot's picture) cut to the label's shape on
// white, CanvasWidth x CanvasHeight, the two last columns and rows white.
gdi::Bitmap MakeLabelImage(const EditorState& state);

// The warning shown before printing a sheet that reaches outside the
// printable area, when ShowMarginWarning is 1.
inline constexpr const char* kMarginWarning =
    "The label sheet measurements will cause some labels to be printed in areas that the "
    "printer driver is not able to print in. This will be handled by Vellix as per the "
    "settings in VELLIX.INI. Please refer to TECHNOTE.TXT for more information.";

// PrintSheet: prints the design on the labels the choice selects, in one job
// ("Vellix"): a whole sheet as many pages as copies, anything else one page.
// A printer still busy with a job gets the box "Printer is currently
// printing"; a choice that does not fit the sheet is refused with a warning,
// and so is a sheet that puts more than kMaxLabelsPerPage labels on one page.
// Only the labels that can reach the paper are placed (LabelsOnPaper).
// The design's fields are drawn over every label as the canvas shows them.
// Returns whether a job was printed. Printer failures throw platform::Error;
// a job begun is ended first. Every placement is corrected by the printer's
// calibration: the one stored for it in AppDir (none for a printer that is
// not the program's own), or the one given.
bool PrintSheet(EditorState& state, const PrintChoice& choice, platform::Printer& printer);
bool PrintSheet(EditorState& state, const PrintChoice& choice, platform::Printer& printer,
                const PrinterCalibration& calibration);

}  // namespace vellix
