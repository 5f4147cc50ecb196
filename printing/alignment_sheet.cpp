/*
 * Prints a test page showing where the current template's labels land under a given calibration.
 * PrintAlignmentSheet readies the paper, opens a job, measures the printable area and gathers the
 * text lines; DrawAlignmentPage then renders frame, outlines, crosses and text into one bitmap,
 * which goes to the printer as a single image. The bitmap's pixel (0, 0) is the corner of the
 * printable area, not of the paper. Drawing and printing both take their resolution from
 * AlignmentDpiFor, and the two must agree or the page comes out at the wrong size.
 */
#include "printing/alignment_sheet.h"

#include <algorithm>
#include <cstdio>
#include <cmath>

#include "editor/editor_state.h"
#include "platform/gdi/dc.h"
#include "platform/ui/message_box.h"
#include "printing/paper_choice.h"
#include "printing/print_job.h"
#include "templates/number_text.h"

namespace vellix {
namespace {

constexpr int kClippedMode = 2;  // full size at the true place
constexpr int kTextHeight = -33;  // 8 points at 300 dpi
constexpr int kTextInset = 24;    // 0.08 inch from the printable corner
constexpr int kLineSpacing = 42;
constexpr int kSmallestLineSpacing = 26;  // 5 points at 300 dpi

// Halves go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int Round(float v) { return static_cast<int>(std::nearbyint(v)); }

std::string Inches(float v) { return CatalogueNumberText(v); }

void DrawOutline(gdi::DeviceContext& dc, int shape, int l, int t, int r, int b) {
  switch (shape) {
    case kShapeRound: dc.Ellipse(l, t, r, b); break;
    case kShapeRounded: {
      // The corner ellipse measures an eighth of the shorter side, so a 300 x 100 outline gets k =
      // 12.
      const int k = std::min(r - l, b - t) / 8;
      dc.RoundRect(l, t, r, b, k, k);
      break;
    }
    default: dc.Rectangle(l, t, r, b); break;
  }
}

void DrawCross(gdi::DeviceContext& dc, int cx, int cy, int arm) {
  dc.MoveTo(cx - arm, cy);
  // A GDI line stops one pixel short of its end point; the extra pixel makes both arms equally
  // long.
  dc.LineTo(cx + arm + 1, cy);
  dc.MoveTo(cx, cy - arm);
  dc.LineTo(cx, cy + arm + 1);
}

// Inches for the margins line: up to three decimals, no spare zeros.
std::string ShortInches(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", static_cast<double>(v));
  // "%.3f" puts a decimal point before its three digits, so stripping zeros stops there at the
  // latest: "0.250" becomes "0.25", and "1.000" becomes "1." and then "1".
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

CaptionPlace PlaceCaption(int lines, int labelsTop, int labelsBottom, int pageHeight) {
  // Five lines need 24 + 5 * 42 = 234 pixels. With labelsTop at 160 the spacing shrinks to 136 / 5
  // = 27 and the text height to -33 * 27 / 42 = -21; with labelsTop at 150 it would be 25, under
  // the minimum, so the space below the labels is tried.
  const int block = kTextInset + lines * kLineSpacing;
  if (block <= labelsTop) return {kTextInset, kLineSpacing, kTextHeight};
  // Smaller above the first row, down to a size still read with ease.
  const int spacing = lines > 0 ? (labelsTop - kTextInset) / lines : kLineSpacing;
  if (spacing >= kSmallestLineSpacing)
    return {kTextInset, spacing, kTextHeight * spacing / kLineSpacing};
  // Else below the last row, where there is room.
  if (labelsBottom + block <= pageHeight) return {labelsBottom + kTextInset, kLineSpacing, kTextHeight};
  // With no room anywhere the caption overlaps the labels at full size rather than being dropped.
  return {kTextInset, kLineSpacing, kTextHeight};
}

std::string PrinterMarginsLine(const PrintableArea& area) {
  if (area.printLeft <= 0 && area.printTop <= 0)
    return "The printer prints to the paper's edges: the frame is the paper's edge.";
  return "Printer margins, not printed: " + ShortInches(area.printLeft) + " in left and right, " +
         ShortInches(area.printTop) + " in top and bottom; the frame is the edge of the printable area.";
}

int AlignmentDpiFor(const PrintableArea& area) {
  constexpr double kMaxPixels = 64.0e6;
  const double squareInches = static_cast<double>(area.printRight - area.printLeft) *
                              static_cast<double>(area.printBottom - area.printTop);
  // Written as a negation so that a NaN area is caught along with an empty or negative one, before
  // the division and the square root.
  if (!(squareInches > 0)) return kAlignmentDpi;
  // Pixels are square inches times dpi squared, so the root gives the largest dpi within the
  // limit. An area of 40 x 40 inches gives sqrt(64e6 / 1600) = 200; one of 8 x 10 would allow 894
  // and is held to 300.
  const double fitting = std::floor(std::sqrt(kMaxPixels / squareInches));
  return static_cast<int>(std::clamp(fitting, 1.0, static_cast<double>(kAlignmentDpi)));
}

std::vector<std::string> AlignmentMeasures(const LabelTemplate& t,
                                           const PrinterCalibration& c,
                                           const std::string& printerName) {
  return {
      "Vellix alignment sheet: template " + t.Number + " " + t.Description,
      "Labels " + Inches(t.Width) + " x " + Inches(t.Height) + " in, " + std::to_string(t.Columns) +
          " columns x " + std::to_string(t.Rows) + " rows; gaps " + Inches(t.HSpace) + " x " +
          Inches(t.VSpace) + " in; margins left " + Inches(t.LeftMargin) + " in, top " +
          Inches(t.TopMargin) + " in",
      "Calibration" + (printerName.empty() ? std::string() : " of " + printerName) + ": offset " +
          CatalogueNumberText(c.OffsetX) + " mm right, " + CatalogueNumberText(c.OffsetY) +
          " mm down; scale " + CatalogueNumberText(c.ScaleX) + " % across, " +
          CatalogueNumberText(c.ScaleY) + " % down",
      "Hold the page against the label stock: each outline and its cross should lie on its label.",
  };
}

gdi::Bitmap DrawAlignmentPage(const LabelTemplate& t, const PrintableArea& area,
                              const PrinterCalibration& calibration,
                              const std::vector<std::string>& measures) {
  const float widthInches = area.printRight - area.printLeft;
  const float heightInches = area.printBottom - area.printTop;
  const float dpi = static_cast<float>(AlignmentDpiFor(area));
  gdi::Bitmap page(Round(widthInches * dpi), Round(heightInches * dpi), gdi::kWhite);
  gdi::DeviceContext dc(page);
  // Without a hollow brush the frame and the outlines would be filled, and a later shape could
  // cover an earlier one.
  dc.SelectBrush(gdi::Brush::Hollow());
  // The frame: where the printer stops printing.
  dc.Rectangle(0, 0, page.width(), page.height());
  // Device units of the printer to pixels of the page.
  const float sx = dpi / area.dpiX;
  // On a 600 dpi printer with a 300 dpi page both factors are 0.5. They are kept apart because a
  // printer's two resolutions can differ.
  const float sy = dpi / area.dpiY;
  // Starting values for the min and max below. If no label is placed they stay as they are, and
  // the caption sees the whole page as free.
  int labelsTop = page.height(), labelsBottom = 0;
  for (int c = 0; c < t.Columns; ++c) {
    for (int r = 0; r < t.Rows; ++r) {
      // The mode is fixed here, whereas merge printing passes the user's margin setting; the
      // outlines must show true positions, not adjusted ones.
      const auto p = PlaceLabel(LabelRectFor(t, c, r), t, area, kClippedMode, calibration);
      if (!p) continue;
      // Both edges are rounded from their own positions, not as a rounded start plus a rounded
      // width, which keeps an edge within half a pixel of its place.
      const int l = Round(p->x * sx), top = Round(p->y * sy);
      const int right = Round((p->x + p->w) * sx), bottom = Round((p->y + p->h) * sy);
      DrawOutline(dc, t.Shape, l, top, right, bottom);
      labelsTop = std::min(labelsTop, top);
      // One past the bottom edge, so labelsBottom is the first row free of labels.
      labelsBottom = std::max(labelsBottom, bottom + 1);
      DrawCross(dc, (l + right) / 2, (top + bottom) / 2, std::min(right - l, bottom - top) / 6);
    }
  }
  // The measures stay clear of every label.
  const CaptionPlace caption =
      PlaceCaption(static_cast<int>(measures.size()), labelsTop, labelsBottom, page.height());
  gdi::LogFont font;
  font.height = caption.textHeight;
  dc.SelectFont(font);
  // Keeps the text background from wiping out outlines where the caption has to overlap labels.
  dc.SetBkMode(gdi::BkMode::Transparent);
  for (std::size_t i = 0; i < measures.size(); ++i)
    dc.TextOut(kTextInset, caption.top + static_cast<int>(i) * caption.lineSpacing, measures[i]);
  return page;
}

bool PrintAlignmentSheet(EditorState& state, platform::Printer& printer,
                         const PrinterCalibration& calibration, const std::string& printerName) {
  // Tested before paper, title or job are touched, so a refusal leaves the running job's settings
  // alone.
  if (printer.printing()) {
    platform::MessageBox(platform::MessageKind::Information, "Printer is currently printing");
    return false;
  }
  const LabelTemplate& t = state.CurrentTemplate;
  // Must come before the job and the measuring, since the printable area depends on the paper and
  // orientation set here. The result is ignored: after a warning about the paper the sheet still
  // prints.
  PreparePaper(t, printer);
  printer.setTitle("Vellix");
  OpenJob job(printer);
  const PrintableArea area = MeasurePrintableArea(printer.capabilities());
  std::vector<std::string> measures = AlignmentMeasures(t, calibration, printerName);
  measures.push_back(PrinterMarginsLine(area));
  const gdi::Bitmap page = DrawAlignmentPage(t, area, calibration, measures);
  const float dpi = static_cast<float>(AlignmentDpiFor(area));
  // The inverse of the factors in DrawAlignmentPage: at 600 dpi a 2400 pixel wide page is
  // stretched by 2 to 4800 device units, its true width.
  const float sx = area.dpiX / dpi;
  const float sy = area.dpiY / dpi;
  printer.DrawImage(page, state.LabelPalette, 0, 0, Round(page.width() * sx),
                    Round(page.height() * sy));
  job.end();
  return true;
}

}  // namespace vellix
