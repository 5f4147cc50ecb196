#pragma once
#include <cstdint>
#include <string>

#include "editor/label_template.h"
#include "platform/ui/printer.h"
#include "printing/printer_calibration.h"
#include "printing/sheet_extent.h"

namespace vellix {

// The labels of a sheet that can reach the paper: the columns and rows
// whose labels, moved by the printer's calibration, lie at least partly on
// the page the printer reports. A label beyond the paper prints nothing in
// any margin mode, so sheet printing places only these; the work of a job
// is then bounded by the paper, not by the template's counts.
struct PaperLabels {
  IndexRange columns, rows;
  std::int64_t count() const { return columns.size() * rows.size(); }
};

// A printer that reports no printable area leaves the whole sheet (the job
// then fails when it measures that area).
PaperLabels LabelsOnPaper(const LabelTemplate& t, const platform::PrinterCaps& caps,
                          const PrinterCalibration& calibration);

// More labels on one page than this are refused: real sheets hold a few
// hundred at most, and each costs the printer a drawing.
inline constexpr std::int64_t kMaxLabelsPerPage = 100000;

// The refusal: "The label sheet puts 2500000 labels on one page; at most
// 100000 can be printed."
std::string TooManyLabelsText(std::int64_t labels);

}  // namespace vellix
