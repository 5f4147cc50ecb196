/*
 * Builds a printer's paper request, adding a part number only when the page is a single label.
 */
#include "printing/printer_paper.h"

#include <cmath>

#include "printing/paper_choice.h"

namespace vellix {

bool OneLabelPage(const LabelTemplate& t, const platform::PaperSize& paper) {
  if (t.Columns != 1 || t.Rows != 1) return false;
  const double across = paper.widthMm / 25.4;
  const double down = paper.heightMm / 25.4;
  // Both sides are in inches: paper of 50.8 x 101.6 mm is 2 x 4, matching a 4 x 2 label through
  // the swapped pair.
  const auto near = [](double a, double b) { return std::abs(a - b) <= kPaperFitInches; };
  return (near(across, t.Width) && near(down, t.Height)) || (near(across, t.Height) && near(down, t.Width));
}

std::string PartNumberOf(const LabelTemplate& t) {
  const std::size_t dash = t.Number.find('-');
  // Cuts at the first dash, so "A-12-B" gives "12-B"; a trailing dash keeps the whole number.
  if (dash == std::string::npos || dash + 1 == t.Number.size()) return t.Number;
  return t.Number.substr(dash + 1);
}

platform::PaperRequest PrinterPaperRequest(const LabelTemplate& t, const platform::PaperSize& paper) {
  platform::PaperRequest request{paper, false, {}};
  if (OneLabelPage(t, paper)) {
    request.oneLabel = true;
    request.part = PartNumberOf(t);
  }
  return request;
}

}  // namespace vellix
