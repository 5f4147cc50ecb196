#include "printing/paper_labels.h"

#include <algorithm>

#include "platform/ui/error.h"
#include "printing/sheet_printing.h"

namespace vellix {
namespace {

constexpr double kMillimetresPerInch = 25.4;
// Labels just off the paper's edge are kept: the float arithmetic that
// places them may put them a hair further in.
constexpr double kEdgeTolerance = 1.0e-3;

// One direction: labels of `size` every `size + gap` inches from `margin`,
// scaled and shifted by the calibration, against paper `paper` inches long.
IndexRange OnPaper(float margin, float size, float gap, int count, double scale, double offset,
                   double paper) {
  const double start = static_cast<double>(margin) * scale + offset;
  const double pitch = (static_cast<double>(size) + gap) * scale;
  const double extent = static_cast<double>(size) * scale;
  return IndicesMeeting(start, pitch, std::min(0.0, extent), std::max(0.0, extent), count,
                        -kEdgeTolerance, paper + kEdgeTolerance);
}

}  // namespace

PaperLabels LabelsOnPaper(const LabelTemplate& t, const platform::PrinterCaps& caps,
                          const PrinterCalibration& calibration) {
  // Without a printable area the job fails when it measures it; until then
  // the whole sheet stands.
  PrintableArea area;
  try {
    area = MeasurePrintableArea(caps);
  } catch (const platform::Error&) {
    return {IndexRange{0, t.Columns - 1}, IndexRange{0, t.Rows - 1}};
  }
  const double paperWidth = caps.physicalWidth / static_cast<double>(area.dpiX);
  const double paperHeight = caps.physicalHeight / static_cast<double>(area.dpiY);
  return {OnPaper(t.LeftMargin, t.Width, t.HSpace, t.Columns, calibration.ScaleX / 100.0,
                  calibration.OffsetX / kMillimetresPerInch, paperWidth),
          OnPaper(t.TopMargin, t.Height, t.VSpace, t.Rows, calibration.ScaleY / 100.0,
                  calibration.OffsetY / kMillimetresPerInch, paperHeight)};
}

std::string TooManyLabelsText(std::int64_t labels) {
  return "The label sheet puts " + std::to_string(labels) + " labels on one page; at most " +
         std::to_string(kMaxLabelsPerPage) + " can be printed.";
}

}  // namespace vellix
