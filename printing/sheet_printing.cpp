/*
 * Prints a label design on the chosen places of a sheet. The three-argument PrintSheet looks up
 * the stored calibration and hands over to the other, which turns away a busy printer, an unfit
 * choice or an overfull page before it opens a job. It then measures the printable area, renders
 * the design once and stretches that one image onto each marked label. A place takes shape in
 * steps: LabelRectFor gives inches on the paper, Calibrate shifts and scales them, and PlaceLabel
 * turns them into device units counted from the printable corner.
 */
#include "printing/sheet_printing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "editor/editor_state.h"
#include "editor/merge_state.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/region.h"
#include "platform/ui/error.h"
#include "platform/ui/message_box.h"
#include "printing/paper_labels.h"
#include "printing/paper_choice.h"
#include "printing/field_clip.h"
#include "printing/field_printing.h"
#include "printing/print_job.h"
#include "printing/print_selection.h"

namespace vellix {
namespace {

using platform::MessageBox;
using platform::MessageKind;

// Slightly less than 1/25.4 (the product of the two constants is 0.999998). The page size is
// converted with this one and calibration offsets with the other, so swapping them can tip a
// rounding by a device unit.
constexpr float kInchesPerMillimetre = 0.03937f;
constexpr float kMillimetresPerInch = 25.4f;
// Device positions far beyond any page still fit an int.
constexpr float kDeviceLimit = 1.0e9f;

// Inches times device units per inch, to whole device units: nearest, ties
// to even.
int ToDevice(float units) {
  // nearbyint follows the current rounding mode, so ties go to even under the default mode: 2.5
  // gives 2 and 3.5 gives 4.
  const float rounded = std::nearbyint(units);
  // NaN would pass through clamp unchanged, and converting it to int is undefined. Infinities need
  // no test, since clamp brings them to the limit.
  if (std::isnan(rounded)) return 0;
  return static_cast<int>(std::clamp(rounded, -kDeviceLimit, kDeviceLimit));
}

bool FullyPrintable(const LabelRect& l, const PrintableArea& a) {
  // Edges may touch or overshoot by the slack on a borderless page. With a border the test is
  // strict: a label whose left edge equals printLeft is not fully printable and falls to the
  // margin mode.
  if (a.wholePage) {
    const float slack = static_cast<float>(kPaperFitInches);
    return l.left >= a.printLeft - slack && l.top >= a.printTop - slack &&
           l.right <= a.printRight + slack && l.bottom <= a.printBottom + slack;
  }
  return l.left > a.printLeft && l.top > a.printTop && l.right < a.printRight &&
         l.bottom < a.printBottom;
}

// x and y go negative for a label that starts outside the printable area, which margin mode 2
// relies on. The size comes from the label's width and height, not from its rounded edges, so
// labels of one sheet share the same device size in every column and row.
Placement FullSize(const CalibratedLabel& label, const PrintableArea& a) {
  const LabelRect& l = label.rect;
  return {ToDevice((l.left - a.printLeft) * a.dpiX), ToDevice((l.top - a.printTop) * a.dpiY),
          ToDevice(a.dpiX * label.width), ToDevice(a.dpiY * label.height)};
}

// The whole design squeezed into the part of the label inside the printable
// area.
Placement Compressed(const CalibratedLabel& label, const PrintableArea& a) {
  const LabelRect& l = label.rect;
  // Each overhang is taken off the size, and x or y stays 0 when the label starts before the
  // printable edge. With left 0.1, printLeft 0.25, width 2 and 300 units per inch, x is 0 and w is
  // 1.85 inches, or 555 units. A label overhanging on both sides loses both parts, and one wholly
  // outside can end with a size of zero or less, which PlaceLabel turns into no placement.
  float w = label.width;
  float h = label.height;
  int x = 0;
  int y = 0;
  if (l.left >= a.printLeft) {
    x = ToDevice((l.left - a.printLeft) * a.dpiX);
  } else {
    w = label.width - (a.printLeft - l.left);
  }
  if (l.top >= a.printTop) {
    y = ToDevice((l.top - a.printTop) * a.dpiY);
  } else {
    h = label.height - (a.printTop - l.top);
  }
  if (l.right > a.printRight) w = w - (l.right - a.printRight);
  if (l.bottom > a.printBottom) h = h - (l.bottom - a.printBottom);
  return {x, y, ToDevice(a.dpiX * w), ToDevice(a.dpiY * h)};
}

// The ellipse of a disc `diameter` inches across, centred on the label's
// box of width x height pixels.
gdi::Region CentredDisc(const LabelTemplate& t, float diameter, int width, int height) {
  // Inches become pixels by the ratio of the box to the label: a 2 inch disc on a label 4 inches
  // and 400 pixels wide has rx 100 and spans x 100 to 300. Width and Height must not be zero;
  // ShapeClip checks them first.
  const double rx = 0.5 * diameter * width / t.Width;
  const double ry = 0.5 * diameter * height / t.Height;
  const double cx = 0.5 * width, cy = 0.5 * height;
  return gdi::Region::Ellipse(static_cast<int>(std::lround(cx - rx)), static_cast<int>(std::lround(cy - ry)),
                              static_cast<int>(std::lround(cx + rx)), static_cast<int>(std::lround(cy + ry)));
}

// The clip that cuts the design to the label's shape; none for a shape
// without one. A disc is its ring, cut to the label's sides: nothing is
// printed in the hole.
std::optional<gdi::Region> ShapeClip(const LabelTemplate& t, int width, int height) {
  switch (t.Shape) {
    case kShapeSquared: return gdi::Region::FromRect(0, 0, width, height);
    case kShapeRound:
    case kShapeOval: return gdi::Region::Ellipse(0, 0, width, height);
    case kShapeRounded: {
      // The corner is an eighth of the shorter side in whole pixels: 400 x 200 gives 25.
      const int k = std::min(width / 8, height / 8);
      return gdi::Region::RoundRect(0, 0, width, height, k, k);
    }
    case kShapeDisc: {
      // Written as a negated comparison so that NaN is turned away as well as zero and negative
      // sizes. The design then prints without a clip.
      if (!(t.Width > 0) || !(t.Height > 0)) return std::nullopt;
      const gdi::Region ring = CentredDisc(t, t.Diameter, width, height)
                                   .combined(CentredDisc(t, t.HoleDiameter, width, height), gdi::CombineMode::Diff);
      return ring.intersected(gdi::Region::FromRect(0, 0, width, height));
    }
    default: return std::nullopt;
  }
}

// The grids a choice prints on: every layout for the whole sheet, else the
// layout it names.
std::vector<LabelTemplate> ChosenGrids(const PrintChoice& choice, const LabelTemplate& t) {
  const std::vector<LabelLayout> layouts = SheetLayouts(t);
  const std::optional<int> layout = LayoutOf(choice);
  std::vector<LabelTemplate> grids;
  // A layout number that matches no index leaves the list empty.
  for (std::size_t i = 0; i < layouts.size(); ++i)
    if (!layout || static_cast<int>(i) == *layout) grids.push_back(LayoutSheet(t, layouts[i]));
  return grids;
}

// Pages the choice prints: the copies of a whole sheet, else one.
int PagesOf(const PrintChoice& choice) {
  const auto* whole = std::get_if<WholeSheet>(&choice);
  return whole ? whole->copies : 1;
}

}  // namespace

PrintableArea MeasurePrintableArea(const platform::PrinterCaps& caps) {
  // An exact size of zero or less counts as not given, and the whole millimetres stand in for it.
  const auto millimetres = [](int whole, double exact) {
    return exact > 0 ? static_cast<float>(exact) : static_cast<float>(whole);
  };
  const float hsize = millimetres(caps.horzSizeMm, caps.horzSizeExactMm) * kInchesPerMillimetre;
  const float vsize = millimetres(caps.vertSizeMm, caps.vertSizeExactMm) * kInchesPerMillimetre;
  const int printableWidth = caps.physicalWidth - 2 * caps.physicalOffsetX;
  const int printableHeight = caps.physicalHeight - 2 * caps.physicalOffsetY;
  // Both sizes are divisors or lead to one: a zero hsize would make dpiX infinite, and a zero
  // printableWidth would make dpiX 0 and spoil printLeft.
  if (hsize <= 0 || vsize <= 0 || printableWidth <= 0 || printableHeight <= 0) {
    throw platform::Error("The printer reports no printable area on its page.");
  }
  PrintableArea a;
  // Resolution is worked out from the printable width, not asked of the printer. A page of 2550
  // units with offsets of 75 has 2400 printable; over 203.2 mm, about 8 inches, that is about 300
  // per inch, which puts printLeft at 0.25. The edges below need dpiX and dpiY set first.
  a.dpiX = static_cast<float>(printableWidth) / hsize;
  a.dpiY = static_cast<float>(printableHeight) / vsize;
  a.printLeft = static_cast<float>(caps.physicalOffsetX) / a.dpiX;
  a.printTop = static_cast<float>(caps.physicalOffsetY) / a.dpiY;
  a.printRight = hsize + a.printLeft;
  a.printBottom = vsize + a.printTop;
  a.wholePage = caps.wholePage;
  return a;
}

LabelRect LabelRectFor(const LabelTemplate& t, int column, int row) {
  const float c = static_cast<float>(column);
  const float r = static_cast<float>(row);
  LabelRect l;
  // Column 2 with Width 2, HSpace 0.125 and LeftMargin 0.25 starts at 4 + 0.25 + 0.25 = 4.5
  // inches. Regrouping these float sums can change the last bit, enough to alter the outcome for a
  // label right on the printable edge.
  l.left = c * t.Width + t.LeftMargin + c * t.HSpace;
  l.top = r * t.Height + t.TopMargin + r * t.VSpace;
  l.right = l.left + t.Width;
  l.bottom = l.top + t.Height;
  return l;
}

platform::Orientation SheetOrientation(const LabelTemplate& t) {
  const float columns = static_cast<float>(t.Columns);
  const float rows = static_cast<float>(t.Rows);
  // Gaps lie between labels, hence one fewer than the columns. Only the left and top margins are
  // counted, and a tie gives portrait.
  const float sheetWidth = columns * t.Width + (columns - 1) * t.HSpace + t.LeftMargin;
  const float sheetHeight = rows * t.Height + (rows - 1) * t.VSpace + t.TopMargin;
  return sheetWidth > sheetHeight ? platform::Orientation::Landscape
                                  : platform::Orientation::Portrait;
}

CalibratedLabel Calibrate(const LabelRect& label, const LabelTemplate& t,
                          const PrinterCalibration& calibration) {
  // Scales are percentages, 100 meaning unchanged. The offset is added after scaling and so is not
  // scaled itself: left 2 with ScaleX 101 and OffsetX 2.54 mm gives 2.02 + 0.1 = 2.12 inches.
  const float sx = calibration.ScaleX / 100;
  const float sy = calibration.ScaleY / 100;
  const float dx = calibration.OffsetX / kMillimetresPerInch;
  const float dy = calibration.OffsetY / kMillimetresPerInch;
  CalibratedLabel c;
  c.rect.left = label.left * sx + dx;
  c.rect.top = label.top * sy + dy;
  c.rect.right = label.right * sx + dx;
  c.rect.bottom = label.bottom * sy + dy;
  c.width = t.Width * sx;
  c.height = t.Height * sy;
  return c;
}

std::optional<Placement> PlaceLabel(const LabelRect& label, const LabelTemplate& t,
                                    const PrintableArea& area, int marginMode,
                                    const PrinterCalibration& calibration) {
  const CalibratedLabel placed = Calibrate(label, t, calibration);
  // The margin mode matters just for labels that fail this test, which is made on the calibrated
  // position.
  if (FullyPrintable(placed.rect, area)) return FullSize(placed, area);
  switch (marginMode) {
    case 1: {
      // A label wholly in the unprintable border has no part to squeeze into.
      const Placement p = Compressed(placed, area);
      if (p.w <= 0 || p.h <= 0) return std::nullopt;
      return p;
    }
    case 2: return FullSize(placed, area);
    default: return std::nullopt;
  }
}

gdi::Bitmap MakeLabelImage(const EditorState& state) {
  const int width = std::max(state.CanvasWidth, 0);
  const int height = std::max(state.CanvasHeight, 0);
  gdi::Bitmap image(width, height);
  gdi::DeviceContext dc(image);
  dc.SelectPalette(state.LabelPalette);
  // Whitened before the clip is selected, so that the area outside the shape is white too; under
  // the clip this fill would not reach it.
  dc.PatBlt(0, 0, width, height, gdi::Rop3::Whiteness);
  const std::optional<gdi::Region> clip = ShapeClip(state.CurrentTemplate, width, height);
  if (clip) dc.SelectClipRgn(&*clip);
  dc.BitBlt(0, 0, width - 2, height - 2, state.Snapshot.picture(), 0, 0, gdi::Rop3::SrcCopy);
  return image;
}

bool PrintSheet(EditorState& state, const PrintChoice& choice, platform::Printer& printer) {
  return PrintSheet(state, choice, printer,
                    ReadCalibration(state.AppDir, CalibrationPrinterName(printer)));
}

bool PrintSheet(EditorState& state, const PrintChoice& choice, platform::Printer& printer,
                const PrinterCalibration& calibration) {
  if (printer.printing()) {
    MessageBox(MessageKind::Information, "Printer is currently printing");
    return false;
  }
  const LabelTemplate& t = state.CurrentTemplate;
  if (const std::string problem = PrintChoiceProblem(choice, t); !problem.empty()) {
    MessageBox(MessageKind::Warning, problem);
    return false;
  }
  // Comes before both readings of the capabilities, so labels are counted and placed against the
  // printer as this call leaves it.
  PreparePaper(t, printer);
  // Only labels that can reach the paper are placed, grid by grid.
  struct Grid {
    LabelTemplate sheet;
    SelectionGrid selection;
    PaperLabels onPaper;
  };
  std::vector<Grid> grids;
  std::int64_t labels = 0;
  for (LabelTemplate& sheet : ChosenGrids(choice, t)) {
    const PaperLabels onPaper = LabelsOnPaper(sheet, printer.capabilities(), calibration);
    // Counts the places that can reach the paper, marked by the choice or not, summed over the
    // grids of one page. Copies do not add to it.
    labels += onPaper.count();
    grids.push_back({sheet, SelectionFor(choice, sheet), onPaper});
  }
  if (labels > kMaxLabelsPerPage) {
    MessageBox(MessageKind::Warning, TooManyLabelsText(labels));
    return false;
  }

  printer.setTitle("Vellix");
  // The refusals that return false all lie above, so false means that no job was begun.
  OpenJob job(printer);
  const PrintableArea area = MeasurePrintableArea(printer.capabilities());
  // The sheet's margins as the calibrated printer puts them.
  const LabelRect first = Calibrate(LabelRectFor(t, 0, 0), t, calibration).rect;
  // Looks at the first label's left and top edges only. The warning does not stop the job.
  if (state.ShowMarginWarning == 1 && (first.left < area.printLeft || first.top < area.printTop)) {
    MessageBox(MessageKind::Warning, kMarginWarning);
  }
  // The image and the field layout are made once and reused for each label on each page.
  const gdi::Bitmap image = MakeLabelImage(state);
  // The fields print as the canvas shows them.
  LabelFieldPrinter fields(state);
  const std::vector<FieldDrawing> shownFields = fields.layOut(ShownRecord(state));

  const int passes = PagesOf(choice);
  for (int pass = 0; pass < passes; ++pass) {
    for (const Grid& grid : grids) {
      // Labels go down each column in turn. An empty range has last below first, so its loop does
      // not run.
      for (int c = grid.onPaper.columns.first; c <= grid.onPaper.columns.last; ++c) {
        for (int r = grid.onPaper.rows.first; r <= grid.onPaper.rows.last; ++r) {
          if (!grid.selection.marked(c, r)) continue;
          // Position and size come from the grid's own sheet, whose layout can differ from the
          // template t that the fields are drawn with.
          const auto p = PlaceLabel(LabelRectFor(grid.sheet, c, r), grid.sheet, area, state.MarginMode, calibration);
          if (!p) continue;
          printer.DrawImage(image, state.LabelPalette, p->x, p->y, p->w, p->h);
          DrawFieldsInShape(printer, fields, shownFields, t, *p);
        }
      }
    }
    // Asked for between pages only, so three copies make two calls and no blank page follows the
    // last.
    if (pass + 1 < passes) printer.NewPage();
  }
  job.end();
  return true;
}

}  // namespace vellix
