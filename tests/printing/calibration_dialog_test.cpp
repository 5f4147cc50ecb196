// The alignment sheet through the recording printer, and the calibration
// dialog driven by a script standing in for the user.
#include <gtest/gtest.h>

#include <tuple>
#include <utility>

#include <QDialog>
#include <QTemporaryDir>
#include <cmath>
#include <string>

#include "editor/editor_state.h"
#include "platform/ui/message_script.h"
#include "platform/ui/modal.h"
#include "platform/ui/printer.h"
#include "printing/alignment_sheet.h"
#include "printing/calibration_dialog.h"
#include "printing/printer_calibration.h"
#include "printing/sheet_printing.h"

namespace vellix {
namespace {

using platform::RecordingPrinter;

// 600 dpi Letter, quarter-inch border: printable 8 x 10.5 inches.
const platform::PrinterCaps kTestPrinter{203, 267, 5100, 6600, 150, 150};

// Edges in pixels of the alignment page. The right and bottom ones are exclusive: the last column
// of an outline is r - 1.
struct Box {
  int l, t, r, b;
};

// Where label (c, r) of the current template lies on the alignment page.
Box OnPage(const EditorState& state, int c, int r, const PrinterCalibration& calibration) {
  // The expected position comes from the same PlaceLabel arithmetic as a label print, in printer
  // pixels, and is then scaled to the sheet's resolution. With this fixture's 0.5 inch margin and
  // the 0.25 inch border, the first label starts about 0.25 x 300 = 75 pixels into the page.
  const PrintableArea area = MeasurePrintableArea(kTestPrinter);
  const LabelTemplate& t = state.CurrentTemplate;
  const auto p = PlaceLabel(LabelRectFor(t, c, r), t, area, 2, calibration);
  const float sx = kAlignmentDpi / area.dpiX, sy = kAlignmentDpi / area.dpiY;
  // Rounding the sum, not the width alone, keeps the far edge within half a pixel of its true
  // place.
  return {static_cast<int>(std::nearbyint(p->x * sx)), static_cast<int>(std::nearbyint(p->y * sy)),
          static_cast<int>(std::nearbyint((p->x + p->w) * sx)),
          static_cast<int>(std::nearbyint((p->y + p->h) * sy))};
}

class AlignmentSheet : public ::testing::Test {
 protected:
  AlignmentSheet() : printer(kTestPrinter) {
    // The labels are 2.3 x 1 inches in 3 columns and 6 rows. On paper they end 0.5 + 6 x 1 + 5 x
    // 0.5 = 9 inches down, which leaves room below them on the sheet for the caption.
    state.CurrentTemplate = {"T", "test", 2.3f, 1, 0.25f, 0.5f, 0.5f, 0.5f, 6, 3, kShapeSquared};
    state.MarginMode = 3;  // the outlines print whatever the margin handling
  }
  // Starts a fresh recording, so the single placement belongs to this call. The returned image
  // lives in that recording and is replaced by the next call: a test that compares two sheets must
  // copy the first.
  const gdi::Bitmap& Printed(const PrinterCalibration& calibration) {
    printer = RecordingPrinter(kTestPrinter);
    EXPECT_TRUE(PrintAlignmentSheet(state, printer, calibration, "Office"));
    EXPECT_EQ(printer.placements().size(), 1u);
    return printer.placements().front().image;
  }
  EditorState state;
  RecordingPrinter printer;
  // Not handed to the code under test: the messages it shows while this member exists are
  // collected in texts().
  platform::ScriptedMessages messages;
};

TEST_F(AlignmentSheet, OutlinesAndCrossesWhereTheLabelsPrint) {
  const gdi::Bitmap& page = Printed({});
  EXPECT_EQ(printer.pages(), 1);
  const auto& placed = printer.placements().front();
  EXPECT_EQ(placed.x, 0);
  EXPECT_EQ(placed.y, 0);
  // 5100 - 2 x 150 = 4800 and 6600 - 2 x 150 = 6300. The tolerance is needed because the
  // capabilities give the area's size in whole millimetres: 203 mm is 7.99 inches, not 8.
  EXPECT_NEAR(placed.w, 4800, 2);  // the printable area: 8 x 10.5 inches
  EXPECT_NEAR(placed.h, 6300, 2);
  EXPECT_NEAR(page.width(), 2400, 3);
  for (int c = 0; c < 3; ++c) {
    for (int r = 0; r < 6; ++r) {
      const Box b = OnPage(state, c, r, {});
      const int cx = (b.l + b.r) / 2, cy = (b.t + b.b) / 2;
      EXPECT_EQ(page.at(b.l, cy), gdi::kBlack) << c << "," << r << " left edge";
      EXPECT_EQ(page.at(b.r - 1, cy), gdi::kBlack) << c << "," << r << " right edge";
      // Sampled 20 pixels off the middle, so that an upright arm of the cross reaching the edge
      // could not pass for the outline.
      EXPECT_EQ(page.at(cx + 20, b.t), gdi::kBlack) << c << "," << r << " top edge";
      EXPECT_EQ(page.at(cx, cy), gdi::kBlack) << c << "," << r << " cross";
      // Diagonally off the centre, between the arms of the cross: this would be black if the label
      // were filled.
      EXPECT_EQ(page.at(cx + 10, cy + 10), gdi::kWhite) << c << "," << r << " inside";
      EXPECT_EQ(page.at(b.l - 3, cy), gdi::kWhite) << c << "," << r << " outside";
    }
  }
  // The measures: the first row is only 0.25 inch from the area's top, too
  // little for them, so they stand below the last row, clear of every label.
  const int below = OnPage(state, 0, 5, {}).b + 1;
  // Counted over the left 1200 columns. The frame in column 0 gives 200 of these pixels by itself,
  // so more than 500 needs text as well. Four lines at full size, starting 24 pixels below the
  // labels, end within the 200 rows: 24 + 4 x 42 = 192.
  int ink = 0, inkAbove = 0;
  for (int y = below; y < below + 200; ++y)
    for (int x = 0; x < 1200; ++x) ink += page.at(x, y) != gdi::kWhite;
  // (Inside the frame along the printable area's edge.)
  for (int y = 1; y < OnPage(state, 0, 0, {}).t; ++y)
    for (int x = 1; x < 1200; ++x) inkAbove += page.at(x, y) != gdi::kWhite;
  EXPECT_GT(ink, 500);
  EXPECT_EQ(inkAbove, 0);
}

TEST(AlignmentCaption, StaysClearOfTheLabels) {
  // Four lines at full size need 24 + 4 x 42 = 192 rows. With 150 above the labels the spacing
  // shrinks to (150 - 24) / 4 = 31, rounded down. With 75 it would be only 12, so the caption goes
  // to 2625 + 24 = 2649 and ends at 2817, inside 3150. From 3100 it would end at 3292, past the
  // page.
  const struct {
    int labelsTop, labelsBottom, pageHeight;
    CaptionPlace place;
  } cases[] = {
      {300, 3000, 3300, {24, 42, -33}},  // room above: full size
      {150, 3000, 3300, {24, 31, -24}},  // 5260's half inch: smaller above, 24 + 4 x 31 <= 150
      {75, 2625, 3150, {2649, 42, -33}},  // too little above: below the last row
      {75, 3100, 3150, {24, 42, -33}},   // no room anywhere: as before
  };
  for (const auto& c : cases) {
    const CaptionPlace p = PlaceCaption(4, c.labelsTop, c.labelsBottom, c.pageHeight);
    EXPECT_EQ(std::tie(p.top, p.lineSpacing, p.textHeight),
              std::tie(c.place.top, c.place.lineSpacing, c.place.textHeight))
        << c.labelsTop;
  }
}

// The printer's unprintable border: a frame along the printable area and
// its widths among the measures.
TEST_F(AlignmentSheet, ShowsThePrintersMargins) {
  const gdi::Bitmap& page = Printed({});
  // The middle of each side, in the outermost row or column of the image.
  for (const auto& [x, y] : {std::pair{0, page.height() / 2}, std::pair{page.width() - 1, page.height() / 2},
                             std::pair{page.width() / 2, 0}, std::pair{page.width() / 2, page.height() - 1}})
    EXPECT_EQ(page.at(x, y), gdi::kBlack) << x << "," << y;
  EXPECT_EQ(PrinterMarginsLine(MeasurePrintableArea(kTestPrinter)),
            "Printer margins, not printed: 0.25 in left and right, 0.25 in top and bottom; the frame is "
            "the edge of the printable area.");
  // Zero offsets on both axes leave no border to measure, so the other sentence is chosen.
  EXPECT_EQ(PrinterMarginsLine(MeasurePrintableArea({216, 279, 10200, 13200, 0, 0, 215.9, 279.4, true})),
            "The printer prints to the paper's edges: the frame is the paper's edge.");
}

TEST_F(AlignmentSheet, MovesWithTheCalibrationAndSaysIt) {
  // A copy, not a reference: the second Printed call discards the recording that holds this image.
  const gdi::Bitmap plain = Printed({});
  const gdi::Bitmap& moved = Printed({1.0f, -1.0f, 100, 100});
  const Box b = OnPage(state, 1, 2, {});
  const int cy = (b.t + b.b) / 2;
  // 1 mm at 300 pixels per inch is about 12 pixels.
  EXPECT_EQ(plain.at(b.l, cy), gdi::kBlack);
  // The old left edge now lies in the gap between two columns, which is 75 pixels wide, so a shift
  // of 12 cannot bring a neighbour's outline here.
  EXPECT_EQ(moved.at(b.l, cy), gdi::kWhite);
  // 1 / 25.4 x 300 = 11.8 pixels, so the edge may round to 11 or 12 columns further right. A
  // negative vertical offset moves up the page.
  EXPECT_TRUE(moved.at(b.l + 12, cy - 12) == gdi::kBlack || moved.at(b.l + 11, cy - 12) == gdi::kBlack);
  // Whole values are written without decimals and others keep theirs, as in 100 and 100.5.
  const auto lines = AlignmentMeasures(state.CurrentTemplate, {1.0f, -1.0f, 100.5f, 100}, "Office");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Vellix alignment sheet: template T test");
  EXPECT_EQ(lines[1],
            "Labels 2.3 x 1 in, 3 columns x 6 rows; gaps 0.25 x 0.5 in; margins left 0.5 in, top "
            "0.5 in");
  EXPECT_EQ(lines[2], "Calibration of Office: offset 1 mm right, -1 mm down; scale 100.5 % across, 100 % down");
}

TEST_F(AlignmentSheet, ABusyPrinterIsNotInterrupted) {
  printer.setPrinting(true);
  EXPECT_FALSE(PrintAlignmentSheet(state, printer, {}, "Office"));
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Printer is currently printing"});
  EXPECT_TRUE(printer.placements().empty());
}

class CalibrationDialogTest : public ::testing::Test {
 protected:
  CalibrationDialogTest() : printer(kTestPrinter) {
    state().AppDir = dir.path().toStdString() + "/";
    state().CanvasWidth = 40;
    state().CanvasHeight = 20;
    state().CanvasWindow.resizeClient(38, 18);
    state().Snapshot = CanvasSnapshot(gdi::Bitmap(40, 20));
    // The starting point of the tests: half a millimetre right and 101 % down. It is written to a
    // temporary directory that goes away with the fixture.
    WriteCalibration(state().AppDir, "Office", {0.5f, 0, 100, 101});
  }
  EditorState& state() { return state_; }
  EditorState state_;
  QTemporaryDir dir;
  RecordingPrinter printer;
  platform::ScriptedMessages messages;
};

TEST_F(CalibrationDialogTest, ShowsTheStoredValuesAndStoresTheNewOnesOnOk) {
  // Set inside the script and checked after the command, so the test also fails if the dialog
  // never opens.
  bool shownRight = false;
  platform::ScopedModalScript script([&](QDialog& shown) {
    auto& d = static_cast<CalibrationDialog&>(shown);
    // Read before the edits below, while the fields still hold what was stored.
    shownRight = d.PrinterLabel.text() == "Printer: Office" && d.OffsetXEdit.value() == 0.5 &&
                 d.ScaleYEdit.value() == 101.0 && d.windowTitle() == "Printer Calibration";
    d.OffsetYEdit.setValue(-1.26);  // one decimal: -1.3
    d.ScaleXEdit.setValue(110);     // held at 105
    d.OkButton.click();
  });
  EXPECT_TRUE(RunCalibrationCommand(state(), printer, "Office", nullptr));
  EXPECT_TRUE(shownRight);
  // The two fields the script left alone, 0.5 and 101, must come back unchanged beside the edited
  // ones.
  EXPECT_EQ(ReadCalibration(state().AppDir, "Office"), (PrinterCalibration{0.5f, -1.3f, 105, 101}));
  EXPECT_EQ(printer.jobs(), 0);
}

TEST_F(CalibrationDialogTest, CancelStoresNothingAndTheAlignmentSheetUsesTheValuesShown) {
  platform::ScopedModalScript script([&](QDialog& shown) {
    auto& d = static_cast<CalibrationDialog&>(shown);
    d.OffsetXEdit.setValue(2);
    // Prints while the dialog is still open, with the 2 mm not yet stored.
    d.AlignButton.click();
    d.CancelButton.click();
  });
  EXPECT_FALSE(RunCalibrationCommand(state(), printer, "Office", nullptr));
  EXPECT_EQ(ReadCalibration(state().AppDir, "Office"), (PrinterCalibration{0.5f, 0, 100, 101}));
  ASSERT_EQ(printer.jobs(), 1);
  ASSERT_EQ(printer.placements().size(), 1u);
  // The built-in 5260's first label, 2 mm to the right, 101 % down.
  const PrintableArea area = MeasurePrintableArea(kTestPrinter);
  const LabelTemplate& t = state().CurrentTemplate;
  // The offset is the one typed, the other three values are the stored ones the dialog was filled
  // with.
  const auto p = PlaceLabel(LabelRectFor(t, 0, 0), t, area, 2, {2, 0, 100, 101});
  const int x = static_cast<int>(std::nearbyint(p->x * kAlignmentDpi / area.dpiX));
  const int y = static_cast<int>(std::nearbyint((p->y + p->h / 2) * kAlignmentDpi / area.dpiY));
  // Had the sheet used the stored 0.5 mm, the edge would lie 1.5 mm, about 18 pixels, further left
  // and miss this point.
  EXPECT_EQ(printer.placements().front().image.at(x, y), gdi::kBlack);
}

TEST_F(CalibrationDialogTest, APrinterWithoutANameIsRefused) {
  // Runs only if a dialog opens after all; rejecting it then lets the command return, so the test
  // fails instead of hanging.
  platform::ScopedModalScript script([](QDialog& shown) { ADD_FAILURE() << "no dialog"; shown.reject(); });
  EXPECT_FALSE(RunCalibrationCommand(state(), printer, "", nullptr));
  EXPECT_EQ(messages.texts().size(), 1u);
}

}  // namespace
}  // namespace vellix
