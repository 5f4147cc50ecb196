// What a printer is asked for: a one-label page names the product's part
// number, whose media a label printer prefers.
#include "printing/printer_paper.h"

#include <gtest/gtest.h>

#include <utility>

#include "printing/paper_choice.h"

namespace vellix {
namespace {

TEST(PrinterPaperRequest, OneLabelAPageNamesTheProductsPartNumber) {
  LabelTemplate dymo{"DYMO-30376", "Hanging Folder", 14 / 25.4f, 51 / 25.4f, 0, 0, 0, 0, 1, 1, kShapeSquared};
  const PaperSize label{"14 x 51 mm", 14, 51};
  EXPECT_EQ(PrinterPaperRequest(dymo, label), (platform::PaperRequest{label, true, "30376"}));
  // The label wider than high on its page.
  std::swap(dymo.Width, dymo.Height);
  EXPECT_TRUE(PrinterPaperRequest(dymo, label).oneLabel);
  // One label on a sheet of paper is not a label printer's page.
  EXPECT_EQ(PrinterPaperRequest(dymo, *StandardPaper("a4")),
            (platform::PaperRequest{*StandardPaper("a4"), false, {}}));
  LabelTemplate twoUp = dymo;
  twoUp.Columns = 2;
  EXPECT_FALSE(OneLabelPage(twoUp, label));
  // A number without a brand is the part number itself.
  dymo.Number = "5260";
  EXPECT_EQ(PartNumberOf(dymo), "5260");
  dymo.Number = "ZWEC_FORM-3474";
  EXPECT_EQ(PartNumberOf(dymo), "3474");
}

}  // namespace
}  // namespace vellix
