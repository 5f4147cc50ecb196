#pragma once
// Where the labels of a printed sheet are: each label's box is checked on a
// rendered PDF page, the design just inside every edge and white paper just
// outside it (where no other label is).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/pdf_page.h"

namespace vellix::testing_support {

// A label's box in inches from the paper's top-left corner.
struct LabelBox {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool contains(double x, double y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// The boxes of a grid: `columns` by `rows` labels of w by h, the first at
// (x0, y0), the next `dx` across and `dy` down.
inline std::vector<LabelBox> GridBoxes(int columns, int rows, double w, double h, double x0,
                                       double y0, double dx, double dy) {
  std::vector<LabelBox> boxes;
  for (int c = 0; c < columns; ++c)
    for (int r = 0; r < rows; ++r)
      boxes.push_back({x0 + c * dx, y0 + r * dy, x0 + c * dx + w, y0 + r * dy + h});
  return boxes;
}

// Every box printed at full size where it says: the design `inset` inches
// inside the middle of each edge, white `inset` outside it when that point
// is on the page and in no other label.
inline void ExpectLabelBoxes(const PdfPage& page, const std::vector<LabelBox>& boxes,
                             const std::string& what, double inset = 0.05) {
  const double pageW = page.width / 72.0, pageH = page.height / 72.0;
  const auto free = [&](double x, double y) {
    if (x < 0 || y < 0 || x >= pageW || y >= pageH) return false;
    for (const LabelBox& b : boxes)
      if (b.contains(x, y)) return false;
    return true;
  };
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const LabelBox& b = boxes[i];
    const double cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
    const struct {
      double inX, inY, outX, outY;
    } edges[] = {{b.left + inset, cy, b.left - inset, cy},
                 {b.right - inset, cy, b.right + inset, cy},
                 {cx, b.top + inset, cx, b.top - inset},
                 {cx, b.bottom - inset, cx, b.bottom + inset}};
    EXPECT_TRUE(IsDesign(page.at(cx, cy))) << what << " label " << i << " centre";
    for (const auto& e : edges) {
      EXPECT_TRUE(IsDesign(page.at(e.inX, e.inY)))
          << what << " label " << i << " inside at " << e.inX << "," << e.inY;
      if (free(e.outX, e.outY)) {
        EXPECT_TRUE(IsWhite(page.at(e.outX, e.outY)))
            << what << " label " << i << " outside at " << e.outX << "," << e.outY;
      }
    }
  }
}

}  // namespace vellix::testing_support
