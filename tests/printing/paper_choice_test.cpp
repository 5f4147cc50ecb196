// The paper a sheet prints on: which paper a sheet is made for, the
// system's default paper, page sizes typed on the command line, and what
// happens before a job on a PDF and on a printer.
#include "printing/paper_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "platform/ui/error.h"
#include "platform/ui/message_script.h"
#include "platform/ui/printer.h"
#include "printing/sheet_printing.h"

namespace vellix {
namespace {

using platform::Orientation;
using platform::RecordingPrinter;

LabelTemplate Sheet(int columns, int rows, float width, float height, float hspace, float vspace,
                    float left, float top) {
  return {"T", "test", width, height, hspace, vspace, left, top, rows, columns, kShapeSquared};
}

TEST(PaperForSheet, TheFirstPaperThatHoldsTheSheetWithItsMarginsMirrored) {
  const struct {
    const char* what;
    LabelTemplate sheet;
    const char* letterDefault;  // the paper where the system prefers Letter
    const char* a4Default;      // ... and A4
  } cases[] = {
      {"5260, 8.501 in across", BuiltInTemplate(), "Letter", "Letter"},
      {"L7160, 11.69 in down", Sheet(3, 7, 2.5f, 1.5f, 0.1f, 0, 0.284f, 0.596f), "A4", "A4"},
      {"a small sheet fits both", Sheet(1, 1, 4, 6, 0, 0, 0.5f, 0.5f), "Letter", "A4"},
      {"uneven margins: labels on A4, mirrored 0.04 in past it",
       Sheet(3, 7, 2.5194f, 1.5f, 0.0806f, 0, 0.2944f, 0.6097f), "A4", "A4"},
      {"13.5 in down", Sheet(2, 9, 4, 1.5f, 0, 0, 0.25f, 0), "Legal", "Legal"},
      {"wider than high, turned", Sheet(3, 2, 3, 2, 0, 0, 0.25f, 0.25f), "Letter", "A4"},
      {"16 in across, turned", Sheet(4, 2, 4, 5, 0, 0, 0, 0.5f), "A3", "A3"},
      {"a roll of 20 in", Sheet(1, 5, 3, 4, 0, 0, 0.1f, 0), "81.28 x 508 mm", "81.28 x 508 mm"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PaperForSheet(c.sheet, DefaultPaper::Letter).name, c.letterDefault) << c.what;
    EXPECT_EQ(PaperForSheet(c.sheet, DefaultPaper::A4).name, c.a4Default) << c.what;
  }
  // A page of its own size is the mirrored sheet, portrait.
  const PaperSize own = PaperForSheet(Sheet(1, 5, 3, 4, 0, 0, 0.1f, 0), DefaultPaper::Letter);
  EXPECT_NEAR(own.widthMm, 3.2 * 25.4, 1e-3);
  EXPECT_NEAR(own.heightMm, 20 * 25.4, 1e-3);
}

TEST(PaperHolds, WithinTwoHundredthsOfAnInchAndTurnedForAWideSheet) {
  const PaperSize letter = *StandardPaper("letter");
  LabelTemplate t = Sheet(1, 1, 8.5f, 11, 0, 0, 0, 0);
  EXPECT_TRUE(PaperHolds(letter, t));
  t.Width = 8.515f;
  EXPECT_TRUE(PaperHolds(letter, t));
  t.Width = 8.525f;
  EXPECT_FALSE(PaperHolds(letter, t));
  // 11 by 8.5 prints landscape on Letter.
  EXPECT_TRUE(PaperHolds(letter, Sheet(1, 1, 11, 8.5f, 0, 0, 0, 0)));
  EXPECT_FALSE(PaperHolds(*StandardPaper("A4"), Sheet(1, 1, 11, 8.5f, 0, 0, 0, 0)));
  EXPECT_TRUE(PaperHolds(PaperSize{}, t)) << "an unknown paper";
  EXPECT_EQ(StandardPaper("LEGAL")->heightMm, 355.6);
  EXPECT_FALSE(StandardPaper("B5"));
}

TEST(DefaultPaper, PapersizeThenLibpapersFileThenTheLocale) {
  const struct {
    const char* environment;
    const char* file;
    int localeWidth;
    DefaultPaper paper;
  } cases[] = {
      {"a4", "letter\n", 216, DefaultPaper::A4},
      {"Letter", "a4\n", 210, DefaultPaper::Letter},
      {"", "# the system's paper\n\n  a4  \n", 216, DefaultPaper::A4},
      {"legal", "letter\n", 210, DefaultPaper::Letter},
      {"", "", 210, DefaultPaper::A4},
      {"", "", 216, DefaultPaper::Letter},
      {"", "a5\n", 210, DefaultPaper::A4},
      {"", "", 0, DefaultPaper::Letter},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DefaultPaperFrom(c.environment, c.file, c.localeWidth), c.paper)
        << c.environment << " / " << c.file << " / " << c.localeWidth;
}

TEST(PaperOfSize, TakesWidthByHeightInMillimetres) {
  const std::optional<PaperSize> card = PaperOfSize("150x100mm");
  ASSERT_TRUE(card);
  EXPECT_EQ(card->name, "150 x 100 mm");
  EXPECT_EQ(card->widthMm, 100);
  EXPECT_EQ(card->heightMm, 150);
  EXPECT_TRUE(PaperOfSize("100 X 148.5 MM"));
  for (const char* bad : {"100x150", "x150mm", "100x0mm", "100x-5mm", "axbmm", "6000x100mm",
                          "100x150mmx", "1e3x100mm", "0.001x0.001mm", "0.5x100mm"})
    EXPECT_FALSE(PaperOfSize(bad)) << bad;
}

class PrepareTheJob : public ::testing::Test {
 protected:
  RecordingPrinter printer;
  platform::ScriptedMessages messages;
};

TEST_F(PrepareTheJob, APdfGetsThePaperOfItsSheet) {
  printer.setPrintsToPdf(true);
  EXPECT_TRUE(PreparePaper(BuiltInTemplate(), printer));
  EXPECT_EQ(printer.paper().name, "Letter");
  const LabelTemplate l7160 = Sheet(3, 7, 2.5f, 1.5f, 0.1f, 0, 0.284f, 0.596f);
  EXPECT_TRUE(PreparePaper(l7160, printer));
  EXPECT_EQ(printer.calls(), (std::vector<std::string>{"setPaper(Letter)", "setPaper(A4)"}));
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(PrepareTheJob, APageOfItsOwnSizeIsTurnedToHoldTheSheet) {
  printer.setPrintsToPdf(true);
  // Wider than high as printed, higher than wide with the margins mirrored.
  const LabelTemplate t = Sheet(1, 1, 30, 29, 0, 0, 0, 0.75f);
  ASSERT_EQ(SheetOrientation(t), Orientation::Landscape);
  printer.setOrientation(Orientation::Landscape);
  EXPECT_TRUE(PreparePaper(t, printer));
  EXPECT_EQ(printer.orientation(), Orientation::Portrait);
  EXPECT_EQ(printer.paper().name, "762 x 774.7 mm");
}

TEST_F(PrepareTheJob, APaperThatCannotHoldTheSheetIsSaidBeforePrinting) {
  printer.setPrintsToPdf(true);
  printer.setChosenPaper(StandardPaper("a4"));
  EXPECT_FALSE(PreparePaper(BuiltInTemplate(), printer));
  EXPECT_EQ(printer.paper().name, "A4");
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.last().kind, platform::MessageKind::Warning);
  EXPECT_EQ(messages.last().text,
            "The paper A4 (8.27 x 11.69 in) cannot hold the label sheet 5260: its labels reach "
            "8.31 x 10.5 in from the paper's corner (8.5 x 11 in with the far margins as wide as "
            "the near ones). Labels that reach off the paper are handled as the Margin Handling "
            "setting says.");
  // A printer keeps its paper: no change, only the warning.
  RecordingPrinter office;
  office.setPaper(*StandardPaper("letter"));
  messages.clear();
  EXPECT_FALSE(PreparePaper(Sheet(3, 7, 2.5f, 1.5f, 0.1f, 0, 0.284f, 0.596f), office));
  EXPECT_EQ(office.calls(), std::vector<std::string>{"setPaper(Letter)"});
  EXPECT_EQ(messages.shown().size(), 1u);
  // One that reports no paper is not second-guessed.
  RecordingPrinter unknown;
  messages.clear();
  EXPECT_TRUE(PreparePaper(BuiltInTemplate(), unknown));
  EXPECT_TRUE(messages.shown().empty());
}

// A product names its paper and orientation: a PDF and a printer alike get
// them, a paper chosen for the run keeps the product's orientation, and a
// catalogue sheet's PDF page longer than 200 inches is refused.
TEST_F(PrepareTheJob, AProductGetsItsOwnPaperInItsOwnOrientationEverywhere) {
  // Wider labels than high, on portrait A4: the page stays portrait.
  LabelTemplate wide = Sheet(1, 2, 7.5f, 2, 0, 0.2f, 0.4f, 0.6f);
  wide.Paper = SheetPaper{"A4", 210, 297};
  ASSERT_EQ(SheetOrientation(wide), Orientation::Landscape);
  for (const bool pdf : {true, false}) {
    RecordingPrinter job;
    job.setPrintsToPdf(pdf);
    job.setOrientation(Orientation::Landscape);
    EXPECT_TRUE(PreparePaper(wide, job));
    EXPECT_EQ(job.paper().name, "A4");
    EXPECT_EQ(job.orientation(), Orientation::Portrait) << (pdf ? "pdf" : "printer");
    job.setChosenPaper(StandardPaper("letter"));
    EXPECT_TRUE(PreparePaper(wide, job));
    EXPECT_EQ(job.paper().name, "Letter");
    EXPECT_EQ(job.orientation(), Orientation::Portrait);
  }
  // A page of its own size, wider than high, is a landscape page.
  LabelTemplate roll = Sheet(1, 1, 2, 1, 0, 0, 0, 0);
  roll.Paper = SheetPaper{"Other", 50.8, 25.4};
  EXPECT_EQ(ChoosePage(roll, printer).paper, (PaperSize{"50.8 x 25.4 mm", 25.4, 50.8}));
  EXPECT_EQ(ChoosePage(roll, printer).orientation, Orientation::Landscape);
  EXPECT_TRUE(messages.shown().empty()) << messages.last().text;

  printer.setPrintsToPdf(true);
  EXPECT_THROW(PreparePaper(Sheet(1, 300, 1, 1, 0, 0, 0, 0), printer), platform::Error);
  EXPECT_TRUE(printer.calls().empty()) << "nothing is set before the refusal";
}

// Labels that end at 198.8 mm across on 210 mm paper lie on it, though the
// sheet mirrored would need 8.3 inches: no warning.
TEST_F(PrepareTheJob, ASheetWithANarrowFarMarginIsHeldWhileItsLabelsLieOnThePaper) {
  RecordingPrinter office;
  office.setPaper(*StandardPaper("A4"));
  const LabelTemplate t = Sheet(3, 7, 63.5f / 25.4f, 38.1f / 25.4f, 2.5f / 25.4f, 0, 7.2f / 25.4f, 15.15f / 25.4f);
  EXPECT_TRUE(PreparePaper(t, office));
  EXPECT_TRUE(messages.shown().empty()) << messages.last().text;
  LabelTemplate wider = t;
  wider.LeftMargin = 12.0f / 25.4f;  // now the last column ends at 212.5 mm
  wider.HSpace = 5.0f / 25.4f;
  EXPECT_FALSE(PreparePaper(wider, office));
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_NE(messages.last().text.find("its labels reach 8.37 x 11.1 in"), std::string::npos) << messages.last().text;
}

// A PDF has no unprintable border: every label of a sheet that fits its
// paper prints at full size where the template puts it, whatever the margin
// mode, even one that touches the paper's edge.
TEST(WholePagePrinting, LabelsOnThePagePrintFullSizeInEveryMode) {
  // Letter at 1200 dpi, no border.
  const platform::PrinterCaps pdf{216, 279, 10200, 13200, 0, 0, 215.9, 279.4, true};
  const PrintableArea area = MeasurePrintableArea(pdf);
  EXPECT_NEAR(area.dpiX, 1200.0f, 0.01f);
  EXPECT_NEAR(area.dpiY, 1200.0f, 0.01f);
  const LabelTemplate halves = Sheet(1, 2, 8.5f, 5.5f, 0, 0, 0, 0);
  for (int mode : {1, 2, 3}) {
    for (int row : {0, 1}) {
      const auto placed = PlaceLabel(LabelRectFor(halves, 0, row), halves, area, mode);
      ASSERT_TRUE(placed) << mode;
      EXPECT_EQ(*placed, (Placement{0, 6600 * row, 10200, 6600})) << mode << "," << row;
    }
  }
  // Pushed off the page by more than the slack, the margin mode decides.
  const PrinterCalibration pushed{-5, 0, 100, 100};
  EXPECT_FALSE(PlaceLabel(LabelRectFor(halves, 0, 0), halves, area, 3, pushed));
  EXPECT_TRUE(PlaceLabel(LabelRectFor(halves, 0, 0), halves, area, 1, pushed));
  // A printer with a border keeps the strict test.
  platform::PrinterCaps bordered = pdf;
  bordered.wholePage = false;
  EXPECT_FALSE(PlaceLabel(LabelRectFor(halves, 0, 0), halves, MeasurePrintableArea(bordered), 3));
}

}  // namespace
}  // namespace vellix

namespace vellix {
namespace {

// A printer is asked for the paper the sheet is made for, as a PDF gets it;
// a recording printer keeps its own, so the warning still tells.
TEST(PrinterPaperRequests, APrinterIsAskedForTheSheetsPaper) {
  platform::ScriptedMessages messages;
  platform::RecordingPrinter office;
  office.setPaper(*StandardPaper("a4"));
  EXPECT_FALSE(PreparePaper(BuiltInTemplate(), office));
  ASSERT_EQ(office.paperRequests().size(), 1u);
  EXPECT_EQ(office.paperRequests()[0], (platform::PaperRequest{*StandardPaper("letter"), false, {}}));
  EXPECT_EQ(messages.shown().size(), 1u);

  // A paper chosen for the run is set, not asked for.
  platform::RecordingPrinter chosen;
  chosen.setChosenPaper(StandardPaper("legal"));
  EXPECT_TRUE(PreparePaper(BuiltInTemplate(), chosen));
  EXPECT_TRUE(chosen.paperRequests().empty());
  EXPECT_EQ(chosen.paper().name, "Legal");

  // A PDF takes its paper itself.
  platform::RecordingPrinter pdf;
  pdf.setPrintsToPdf(true);
  PreparePaper(BuiltInTemplate(), pdf);
  EXPECT_TRUE(pdf.paperRequests().empty());
}

}  // namespace
}  // namespace vellix
