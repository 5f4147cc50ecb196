// Printer calibration: every placement moved and scaled before the margin
// handling, through the recording printer; the calibration file.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "platform/files/atomic_file.h"
#include "platform/ui/error.h"
#include "platform/ui/message_script.h"
#include "platform/ui/printer.h"
#include "platform/ui/qt_printer.h"
#include "printing/printer_calibration.h"
#include "printing/sheet_printing.h"

namespace vellix {
namespace {

using platform::RecordingPrinter;

// A 600 dpi Letter printer with a quarter-inch border (see the sheet
// printing tests): printable area from 0.2498 x 0.2503 inch.
const platform::PrinterCaps kTestPrinter{203, 267, 5100, 6600, 150, 150};

// Columns come before rows here, but the template takes rows first, so the two swap places in the
// initializer below.
LabelTemplate Sheet(int columns, int rows, float width, float height, float hspace, float vspace,
                    float left, float top) {
  return {"T", "test", width, height, hspace, vspace, left, top, rows, columns, kShapeSquared};
}

// Tests change the template or margin mode in state and then call Print, which reads state as it
// stands at that moment.
class Calibration : public ::testing::Test {
 protected:
  Calibration() {
    state.CanvasWidth = 100;
    state.CanvasHeight = 40;
    state.Snapshot = CanvasSnapshot(gdi::Bitmap(100, 40, 0x2080F0));
    // Mode 1 squeezes a label that reaches into the border. The sheet below avoids that: its right
    // edge is at 0.5 + 3 x 2.4 + 2 x 0.1 = 7.9 inches, or 7.98 at 101 %.
    state.MarginMode = 1;
    // 3 x 9 labels well inside the printable area, even 1 % larger.
    state.CurrentTemplate = Sheet(3, 9, 2.4f, 1, 0.1f, 0.1f, 0.5f, 0.5f);
  }

  // Each call uses a fresh printer, so the result holds the placements of that run alone. A failed
  // print is only reported, so callers check the size before they index.
  std::vector<Placement> Print(const PrinterCalibration& c) {
    RecordingPrinter printer(kTestPrinter);
    EXPECT_TRUE(PrintSheet(state, WholeSheet{1}, printer, c));
    std::vector<Placement> placed;
    for (const auto& p : printer.placements()) placed.push_back({p.x, p.y, p.w, p.h});
    return placed;
  }

  EditorState state;
  platform::ScriptedMessages messages;
  // Measured from the same caps Print uses, so expected values share its resolution and border.
  const PrintableArea area = MeasurePrintableArea(kTestPrinter);
};

// Leaving the calibration out and passing the default one must place all 3 x 9 = 27 labels alike.
TEST_F(Calibration, NoneChangesNothing) {
  RecordingPrinter printer(kTestPrinter);
  ASSERT_TRUE(PrintSheet(state, WholeSheet{1}, printer));  // a printer with no stored calibration
  std::vector<Placement> plain;
  for (const auto& p : printer.placements()) plain.push_back({p.x, p.y, p.w, p.h});
  ASSERT_EQ(plain.size(), 27u);
  EXPECT_EQ(Print({}), plain);
  EXPECT_EQ(CalibrationPrinterName(printer), "") << "nothing is stored for a stand-in printer";
}

TEST_F(Calibration, AnOffsetOfOneMillimetreMovesEveryPlacementByOneMillimetre) {
  const std::vector<Placement> plain = Print({});
  const std::vector<Placement> right = Print({1.0f, 0, 100, 100});
  const std::vector<Placement> down = Print({0, 1.0f, 100, 100});
  ASSERT_EQ(right.size(), plain.size());
  ASSERT_EQ(down.size(), plain.size());
  const double mmX = area.dpiX / 25.4, mmY = area.dpiY / 25.4;  // about 23.6 device units
  // Placements are whole device units, so a shift of 23.6 may come out one unit off. The direction
  // that was not calibrated must match exactly.
  for (std::size_t i = 0; i < plain.size(); ++i) {
    EXPECT_NEAR(right[i].x - plain[i].x, mmX, 1.0) << i;
    EXPECT_EQ(right[i].y, plain[i].y) << i;
    EXPECT_EQ(down[i].x, plain[i].x) << i;
    EXPECT_NEAR(down[i].y - plain[i].y, mmY, 1.0) << i;
    EXPECT_EQ(right[i].w, plain[i].w);
    EXPECT_EQ(down[i].h, plain[i].h);
  }
}

TEST_F(Calibration, OnePerCentMoreGrowsPositionsAndSizesAboutThePageOrigin) {
  const std::vector<Placement> plain = Print({});
  const std::vector<Placement> grown = Print({0, 0, 101, 101});
  ASSERT_EQ(grown.size(), plain.size());
  // Device positions count from the printable area; the page origin lies
  // 150 units up and to the left of it.
  const int origin = kTestPrinter.physicalOffsetX;
  // The first label starts at 0.5 inch, 300 units from the page edge and so 150 from the printable
  // area. At 101 % it is 303 from the edge, hence 153. The one origin serves y too, because
  // kTestPrinter has equal offsets both ways.
  for (std::size_t i = 0; i < plain.size(); ++i) {
    EXPECT_NEAR(grown[i].x + origin, 1.01 * (plain[i].x + origin), 1.5) << i;
    EXPECT_NEAR(grown[i].y + origin, 1.01 * (plain[i].y + origin), 1.5) << i;
    EXPECT_NEAR(grown[i].w, 1.01 * plain[i].w, 1.0) << i;
    EXPECT_NEAR(grown[i].h, 1.01 * plain[i].h, 1.0) << i;
  }
  // Only one direction when only one scale changes.
  const std::vector<Placement> wider = Print({0, 0, 101, 100});
  for (std::size_t i = 0; i < plain.size(); ++i) {
    EXPECT_EQ(wider[i].y, plain[i].y);
    EXPECT_EQ(wider[i].h, plain[i].h);
  }
}

// A first column at 0.3 inch lies inside the quarter-inch border; 2 mm to
// the left (0.0787 inch) puts it 0.03 inch into the border.
TEST_F(Calibration, ALabelPushedIntoTheBorderGoesThroughTheMarginMode) {
  state.CurrentTemplate = Sheet(2, 1, 2.5f, 1, 0.25f, 0, 0.3f, 0.5f);
  const PrinterCalibration left{-2.0f, 0, 100, 100};
  state.MarginMode = 3;
  // Uncalibrated, the first column at 0.3 inch clears the border of 0.2498, so even No Print keeps
  // both labels.
  EXPECT_EQ(Print({}).size(), 2u);
  const std::vector<Placement> noPrint = Print(left);
  ASSERT_EQ(noPrint.size(), 1u) << "No Print leaves out the first column";
  // The label left is the second column: 0.3 + 2.5 + 0.25 - 0.0787 = 2.971 inches, about 1634
  // units from the printable area.
  EXPECT_GT(noPrint[0].x, 1500);

  state.MarginMode = 2;
  const std::vector<Placement> clipped = Print(left);
  ASSERT_EQ(clipped.size(), 2u);
  EXPECT_LT(clipped[0].x, 0) << "full size at its true place";
  EXPECT_EQ(clipped[0].w, 1501);

  state.MarginMode = 1;
  const std::vector<Placement> squeezed = Print(left);
  ASSERT_EQ(squeezed.size(), 2u);
  EXPECT_EQ(squeezed[0].x, 0);
  // The squeezed label loses just the part in the border: 0.2498 - 0.2213 = 0.0285 inch, about 17
  // units, which leaves some 1484 of 1501.
  const float inside = 2.5f - (area.printLeft - (0.3f - 2.0f / 25.4f));
  EXPECT_NEAR(squeezed[0].w, area.dpiX * inside, 1.0);
  EXPECT_LT(squeezed[0].w, 1501);
}

// The same sheet prints silently uncalibrated and warns once when moved 2 mm left, so the check
// must use the moved position.
TEST_F(Calibration, TheMarginWarningLooksAtTheCalibratedMargins) {
  state.CurrentTemplate = Sheet(2, 1, 2.5f, 1, 0.25f, 0, 0.3f, 0.5f);
  state.ShowMarginWarning = 1;
  Print({});
  EXPECT_TRUE(messages.shown().empty());
  Print({-2.0f, 0, 100, 100});
  ASSERT_EQ(messages.texts(), std::vector<std::string>{kMarginWarning});
}

// The order is x offset, y offset, x scale, y scale. Offsets run from -10 to 10 and scales from 95
// to 105, ends included. A decimal comma makes a fifth field and is refused.
TEST(CalibrationValues, ReadFourNumbersInTheirRanges) {
  struct Case {
    const char* text;
    std::optional<PrinterCalibration> expected;
  } cases[] = {
      {"0,0,100,100", PrinterCalibration{}},
      {"1.5,-0.2,100.25,99.9", PrinterCalibration{1.5f, -0.2f, 100.25f, 99.9f}},
      {"-10,10,95,105", PrinterCalibration{-10, 10, 95, 105}},
      {"+1,0,100,100", PrinterCalibration{1, 0, 100, 100}},
      {"10.01,0,100,100", std::nullopt},
      {"0,0,94.99,100", std::nullopt},
      {"0,0,100,105.5", std::nullopt},
      {"0,0,100", std::nullopt},
      {"0,0,100,100,1", std::nullopt},
      {"0,0,100,", std::nullopt},
      {"0;0;100;100", std::nullopt},
      {"1,5,0,100,100", std::nullopt},
      {"nan,0,100,100", std::nullopt},
      {" 0,0,100,100", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseCalibrationValues(c.text), c.expected) << c.text;
  const PrinterCalibration c{1.5f, -0.2f, 100.25f, 99.9f};
  // The text must be short decimals that read back to the same floats, so -0.2f is written as -0.2
  // and not with its binary tail.
  EXPECT_EQ(CalibrationValuesText(c), "1.5,-0.2,100.25,99.9");
  EXPECT_EQ(ParseCalibrationValues(CalibrationValuesText(c)), c);
}

class CalibrationFile : public ::testing::Test {
 protected:
  std::string Read() const {
    std::string error;
    return files::ReadFileText(CalibrationFilePath(appDir), 1 << 20, error).value_or("<none>");
  }
  // The assertion needs a void function and ends only Write, not the test that called it.
  void Write(const std::string& text) const {
    std::string error;
    ASSERT_TRUE(files::WriteFileText(CalibrationFilePath(appDir), text, error)) << error;
  }
  QTemporaryDir dir;
  // Initialized from dir, so it must stay declared after it.
  const std::string appDir = dir.path().toStdString() + "/";
};

// Writing Office again replaces its line in place, so it stays ahead of PDF.
TEST_F(CalibrationFile, KeepsOneLinePerPrinter) {
  EXPECT_EQ(ReadCalibration(appDir, "Office"), PrinterCalibration{}) << "no file";
  WriteCalibration(appDir, "Office", {1, 2, 101, 99});
  WriteCalibration(appDir, "PDF", {-0.5f, 0, 100, 100.5f});
  WriteCalibration(appDir, "Office", {0.1f, 0, 100, 100});
  EXPECT_EQ(Read(), "Office=0.1,0,100,100\r\nPDF=-0.5,0,100,100.5\r\n");
  EXPECT_EQ(ReadCalibration(appDir, "Office"), (PrinterCalibration{0.1f, 0, 100, 100}));
  EXPECT_EQ(ReadCalibration(appDir, "PDF"), (PrinterCalibration{-0.5f, 0, 100, 100.5f}));
  EXPECT_EQ(ReadCalibration(appDir, "office"), PrinterCalibration{}) << "names are exact";
}

// A name ends at the last equals sign, so "C=D" is a valid one. The out-of-range B line is not
// replaced: the new value goes on a line at the end, and reading skips the bad line to find it.
// Rewriting also turns the line ends into CR LF.
TEST_F(CalibrationFile, UnreadableLinesAreIgnoredAndKept) {
  Write("garbage\nA=1,1,100,100\nB=99,0,100,100\n=1,1,100,100\nC=D=2,0,100,100\n");
  EXPECT_EQ(ReadCalibration(appDir, "A"), (PrinterCalibration{1, 1, 100, 100}));
  EXPECT_EQ(ReadCalibration(appDir, "B"), PrinterCalibration{}) << "out of range";
  EXPECT_EQ(ReadCalibration(appDir, "C=D"), (PrinterCalibration{2, 0, 100, 100}));
  WriteCalibration(appDir, "B", {0, 0.5f, 100, 100});
  EXPECT_EQ(Read(),
            "garbage\r\nA=1,1,100,100\r\nB=99,0,100,100\r\n=1,1,100,100\r\nC=D=2,0,100,100\r\n"
            "B=0,0.5,100,100\r\n");
  EXPECT_EQ(ReadCalibration(appDir, "B"), (PrinterCalibration{0, 0.5f, 100, 100}));
}

// An empty name, a line break in the name, an offset of 11 and a folder that does not exist each
// throw, and the line stored earlier survives.
TEST_F(CalibrationFile, WhatCannotBeStoredIsRefusedAndTheFileStaysWhole) {
  WriteCalibration(appDir, "A", {1, 1, 100, 100});
  EXPECT_THROW(WriteCalibration(appDir, "", {}), platform::Error);
  EXPECT_THROW(WriteCalibration(appDir, "X\nY", {}), platform::Error);
  EXPECT_THROW(WriteCalibration(appDir, "A", {11, 0, 100, 100}), platform::Error);
  EXPECT_THROW(WriteCalibration(appDir + "missing/", "A", {}), platform::Error);
  EXPECT_EQ(Read(), "A=1,1,100,100\r\n");
}

// The name does not depend on the path given to the constructor or to printToFile.
TEST(CalibrationPrinter, PdfFilesShareOneName) {
  QTemporaryDir dir;
  platform::QtPrinter printer(dir.filePath("default.pdf").toStdString());
  printer.printToFile(dir.filePath("a.pdf").toStdString());
  EXPECT_EQ(CalibrationPrinterName(printer), kPdfPrinterName);
}

}  // namespace
}  // namespace vellix
