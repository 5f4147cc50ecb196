// Sheet printing through the recording printer: where every label goes, in
// which orientation, on how many pages, cut to which shape.
#include "printing/sheet_printing.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "platform/gdi/region.h"
#include "platform/ui/error.h"
#include "platform/ui/message_script.h"
#include "platform/ui/printer.h"
#include "printing/paper_labels.h"

namespace vellix {
namespace {

using platform::Orientation;
using platform::RecordingPrinter;

// A 600 dpi printer on Letter paper (5100 x 6600 device units) with a
// quarter-inch border: its printable area is 8 x 10.5 inches, which it
// reports as 203 x 267 mm. Worked out in 4-byte floats: dpiX 600.592285,
// dpiY 599.327026, printLeft 0.24975346, printTop 0.250280708, printRight
// 8.24186325, printBottom 10.7620707.
const platform::PrinterCaps kTestPrinter{203, 267, 5100, 6600, 150, 150};

constexpr gdi::Color kDesign = 0x2080F0;  // the whole design in one colour

// Lengths are in inches. Column i starts at left + i x (width + hspace) and row j at top + j x
// (height + vspace), so width 2.5, hspace 0.25 and left 0.2 put three columns at 0.2, 2.95 and
// 5.7.
LabelTemplate Sheet(int columns, int rows, float width, float height, float hspace, float vspace,
                    float left, float top, int shape = kShapeSquared) {
  // LabelTemplate takes rows before columns, the other way round from the parameters here. Both
  // are int, so a swap would compile and quietly describe a different sheet.
  return {"T", "test", width, height, hspace, vspace, left, top, rows, columns, shape};
}

// The recording printer keeps calls and placements, the scripted messages keep the texts shown.
// Tests that compare several jobs give each its own printer, so that what one job recorded cannot
// be counted for the next.
class SheetPrinting : public ::testing::Test {
 protected:
  SheetPrinting() : printer(kTestPrinter) {
    state.CanvasWidth = 100;
    state.CanvasHeight = 40;
    state.Snapshot = CanvasSnapshot(gdi::Bitmap(100, 40, kDesign));
    // Mode 1 narrows labels that reach partly into the border but still prints them, so tests can
    // count the labels of a whole sheet.
    state.MarginMode = 1;
  }

  bool Print(const PrintChoice& choice) { return PrintSheet(state, choice, printer); }
  // Reduces the recorded placements to position and size, in printing order. Page and image are
  // dropped, so comparing with this says nothing about them. It reads the fixture's printer, not
  // one local to a test.
  std::vector<Placement> Placed() const {
    std::vector<Placement> result;
    for (const auto& p : printer.placements()) result.push_back({p.x, p.y, p.w, p.h});
    return result;
  }

  EditorState state;
  RecordingPrinter printer;
  platform::ScriptedMessages messages;
};

// The resolution comes from the pixels between the borders: (5100 - 2 x 150) = 4800 over 203 /
// 25.4 = 7.9921 inches gives dpiX 600.592. Then printLeft is 150 / 600.592 = 0.24975, and
// printRight lies 7.9921 inches further.
TEST(PrintableArea, ComesFromTheCapabilitiesInSinglePrecision) {
  const PrintableArea a = MeasurePrintableArea(kTestPrinter);
  EXPECT_FLOAT_EQ(a.dpiX, 600.592285f);
  EXPECT_FLOAT_EQ(a.dpiY, 599.327026f);
  EXPECT_FLOAT_EQ(a.printLeft, 0.24975346f);
  EXPECT_FLOAT_EQ(a.printTop, 0.250280708f);
  EXPECT_FLOAT_EQ(a.printRight, 8.24186325f);
  EXPECT_FLOAT_EQ(a.printBottom, 10.7620707f);
}

TEST(PrintableArea, APrinterWithoutOneIsAnError) {
  EXPECT_THROW(MeasurePrintableArea({}), platform::Error);
  EXPECT_THROW(MeasurePrintableArea({203, 267, 300, 6600, 150, 150}), platform::Error);
}

// Which of a row of spans reach into a window, found without visiting them:
// counted by hand for each case.
TEST(IndicesMeeting, FindsTheSpansInTheWindowByArithmetic) {
  // Span i covers start + i x pitch + lo to start + i x pitch + hi, for i from 0 to count - 1.
  // Touching the window at an edge is not meeting it. With start 100 and pitch -10, span 8 is
  // 20-25 and span 10 is 0-5, while span 7 at 30-35 just touches the window's end at 30.
  struct Case {
    double start, pitch, lo, hi;
    int count;
    double from, to;
    int first, last;  // last < first: none
  };
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {0, 10, 0, 5, 100, 0, 30, 0, 2},         // 0-5, 10-15, 20-25; 30 starts at the edge
      {0, 10, 0, 5, 100, 5, 10, 1, 0},         // the gap between two spans
      {-1e15, 10, 0, 5, 2147483647, 0, 30, 1, 0},  // the ones there lie beyond the count
      {-1e9, 1, 0, 0.5, 2147483647, 0, 3, 1000000000, 1000000002},
      {100, -10, 0, 5, 50, 0, 30, 8, 10},      // spans going left: 20, 10, 0
      {0, 10, -5, 0, 4, 0, 30, 1, 3},          // spans reaching left of their place
      {5, 0, 0, 1, 2147483647, 0, 30, 2147483646, 2147483646},  // all at one place: the last
      {50, 0, 0, 1, 1000, 0, 30, 1, 0},        // all at one place, outside
      {0, 10, 0, 5, 0, 0, 30, 1, 0},           // no spans
      {0, kInf, 0, 5, 10, 0, 30, 1, 0},
      {std::nan(""), 10, 0, 5, 10, 0, 30, 1, 0},
  };
  for (const Case& c : cases) {
    const IndexRange r = IndicesMeeting(c.start, c.pitch, c.lo, c.hi, c.count, c.from, c.to);
    // What first and last hold in an empty range is left open here; empty() is the test to use
    // before reading them.
    if (c.last < c.first) {
      EXPECT_TRUE(r.empty()) << c.start << " " << c.pitch << ": " << r.first << ".." << r.last;
    } else {
      EXPECT_EQ(r.first, c.first) << c.start << " " << c.pitch;
      EXPECT_EQ(r.last, c.last) << c.start << " " << c.pitch;
    }
  }
}

TEST_F(SheetPrinting, NoPrintLeavesOutOnlyTheColumnInTheBorder) {
  // Columns at 0.2, 2.95 and 5.7 inches; only the first reaches into the
  // quarter-inch border.
  state.CurrentTemplate = Sheet(3, 10, 2.5f, 1, 0.25f, 0, 0.2f, 0.5f);
  // Mode 3 drops a label that is not fully printable, so the ten labels of column 1 vanish and the
  // other twenty keep their full size.
  state.MarginMode = 3;
  ASSERT_TRUE(Print(WholeSheet{1}));
  // Positions count from the corner of the printable area, not of the paper. Row 1 is at (0.5 -
  // 0.25028) x 599.327 = 149.66, rounded to 150; column 2 is at (2.95 - 0.24975) x 600.592 =
  // 1621.7, rounded to 1622. Labels come column by column, and the comparison depends on that
  // order.
  const int rowY[] = {150, 749, 1348, 1948, 2547, 3146, 3746, 4345, 4944, 5544};
  std::vector<Placement> expected;
  for (int x : {1622, 3273}) {
    for (int y : rowY) expected.push_back({x, y, 1501, 599});
  }
  EXPECT_EQ(Placed(), expected);
}

TEST_F(SheetPrinting, ALabelStartingExactlyOnPrintLeftIsNotFullyPrintable) {
  // A hexadecimal float gives exactly the 4-byte value that MeasurePrintableArea returns. A
  // rounded decimal could land on a neighbouring float and miss the edge, which is why the next
  // line checks it first.
  const float printLeft = 0x1.ff7ebep-3f;  // 0.24975346
  ASSERT_EQ(MeasurePrintableArea(kTestPrinter).printLeft, printLeft);
  state.MarginMode = 3;
  state.CurrentTemplate = Sheet(2, 1, 2.5f, 1, 0.25f, 0, printLeft, 0.5f);
  ASSERT_TRUE(Print(WholeSheet{1}));
  // Column 1 is dropped although it starts right on the border line, so the comparison is strict.
  // Column 2 starts 2.75 inches further: 2.75 x 600.592 = 1651.6, rounded to 1652.
  EXPECT_EQ(Placed(), (std::vector<Placement>{{1652, 150, 1501, 599}}));

  // One step further right it lies inside and is printed full size.
  const LabelTemplate inside =
      Sheet(2, 1, 2.5f, 1, 0.25f, 0, std::nextafter(printLeft, 1.0f), 0.5f);
  const auto p =
      PlaceLabel(LabelRectFor(inside, 0, 0), inside, MeasurePrintableArea(kTestPrinter), 3);
  EXPECT_EQ(p, (Placement{0, 150, 1501, 599}));
}

// A nullopt in `expected` means that the mode leaves the label unprinted. `what` also becomes the
// test's name, so it has to differ between cases.
struct MarginCase {
  const char* what;
  LabelTemplate sheet;
  int marginMode;
  std::optional<Placement> expected;
};

// Test names and values as ctest shows them: the case's words, not its bytes.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  // Google Test accepts just letters, digits and underscores in these names, so "8.5 x 10.5"
  // becomes "8_5_x_10_5". Texts that differ in punctuation alone would collide.
  std::string name = info.param.what;
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}
void PrintTo(const MarginCase& c, std::ostream* out) { *out << c.what; }

class MarginModes : public ::testing::TestWithParam<MarginCase> {};

TEST_P(MarginModes, PlaceTheLabelAsTheModeSays) {
  const MarginCase& c = GetParam();
  const auto placed = PlaceLabel(LabelRectFor(c.sheet, 0, 0), c.sheet,
                                 MeasurePrintableArea(kTestPrinter), c.marginMode);
  EXPECT_EQ(placed, c.expected) << c.what;
}

// A 2.5 x 1 label at 0.15 inch, about 0.1 inch into the left border.
const LabelTemplate kIntoLeftBorder = Sheet(1, 1, 2.5f, 1, 0, 0, 0.15f, 0.5f);

INSTANTIATE_TEST_SUITE_P(
    Cases, MarginModes,
    ::testing::Values(
        // Compression: from x = 0, narrowed by the part in the border:
        // round(dpiX x (2.5 - 0.09975)).
        MarginCase{"compression left", kIntoLeftBorder, 1, Placement{0, 150, 1442, 599}},
        MarginCase{"clipped left", kIntoLeftBorder, 2, Placement{-60, 150, 1501, 599}},
        MarginCase{"no print left", kIntoLeftBorder, 3, std::nullopt},
        MarginCase{"unknown mode", kIntoLeftBorder, 7, std::nullopt},
        MarginCase{"compression right and bottom", Sheet(1, 1, 8.2f, 1, 0, 0, 0.3f, 10), 1,
                   Placement{30, 5843, 4770, 457}},
        MarginCase{"compression top", Sheet(1, 1, 2, 1, 0, 0, 0.5f, 0.2f), 1,
                   Placement{150, 0, 1201, 569}},
        MarginCase{"compression with nothing printable", Sheet(1, 1, 0.2f, 1, 0, 0, 0, 0.5f), 1,
                   std::nullopt}),
    CaseName<MarginCase>);

struct OrientationCase {
  const char* what;
  LabelTemplate sheet;
  Orientation wanted;
};
void PrintTo(const OrientationCase& c, std::ostream* out) { *out << c.what; }

class SheetOrientations : public ::testing::TestWithParam<OrientationCase> {};

TEST_P(SheetOrientations, TurnThePrinterBeforeTheJob) {
  const OrientationCase& c = GetParam();
  EditorState state;
  state.CurrentTemplate = c.sheet;
  state.CanvasWidth = state.CanvasHeight = 10;
  state.Snapshot = CanvasSnapshot(gdi::Bitmap(10, 10, kDesign));
  platform::ScriptedMessages messages;

  RecordingPrinter turned(kTestPrinter);
  turned.setOrientation(c.wanted == Orientation::Portrait ? Orientation::Landscape
                                                          : Orientation::Portrait);
  ASSERT_TRUE(PrintSheet(state, WholeSheet{1}, turned));
  EXPECT_EQ(turned.orientation(), c.wanted) << c.what;
  // The test's own setOrientation is calls()[0], so what PrintSheet does starts at index 1.
  // Orientation and title have to be set before BeginDoc opens the job.
  ASSERT_GE(turned.calls().size(), 4u);
  const std::string name = c.wanted == Orientation::Portrait ? "Portrait" : "Landscape";
  EXPECT_EQ(turned.calls()[1], "setOrientation(" + name + ")");
  EXPECT_EQ(turned.calls()[2], "setTitle(Vellix)");
  EXPECT_EQ(turned.calls()[3], "BeginDoc");

  RecordingPrinter right(kTestPrinter);
  right.setOrientation(c.wanted);
  ASSERT_TRUE(PrintSheet(state, WholeSheet{1}, right));
  // The one change counted is the test's own call above.
  EXPECT_EQ(right.orientationChanges(), 1) << c.what << ": no second switch";
}

// The first sheet is 0.25 + 2 x 4 + 0.25 = 8.5 inches across, just the width of Letter paper, and
// stays upright. The second needs 0.25 + 3 x 3 = 9.25 inches, more than the paper is wide, and is
// turned.
INSTANTIATE_TEST_SUITE_P(
    Cases, SheetOrientations,
    ::testing::Values(OrientationCase{"8.5 x 10.5", Sheet(2, 10, 4, 1, 0.25f, 0, 0.25f, 0.5f),
                                      Orientation::Portrait},
                      OrientationCase{"9.25 x 4.25", Sheet(3, 2, 3, 2, 0, 0, 0.25f, 0.25f),
                                      Orientation::Landscape}),
    CaseName<OrientationCase>);

TEST_F(SheetPrinting, CopiesOfAWholeSheetArePages) {
  ASSERT_TRUE(Print(WholeSheet{3}));  // the built-in 5260: 3 columns, 10 rows
  EXPECT_EQ(printer.jobs(), 1);
  EXPECT_EQ(printer.pages(), 3);
  EXPECT_EQ(printer.title(), "Vellix");
  ASSERT_EQ(printer.placements().size(), 90u);
  // Pages count from 1 and are filled in order: with 3 x 10 labels a page, placements 0 to 29 lie
  // on page 1 and 30 to 59 on page 2.
  for (int i = 0; i < 90; ++i) EXPECT_EQ(printer.placements()[i].page, i / 30 + 1);
  EXPECT_EQ(printer.calls().back(), "EndDoc");
}

TEST_F(SheetPrinting, ARowAColumnOrALabelIsOnePage) {
  struct Case {
    PrintChoice choice;
    std::size_t labels;
  } cases[] = {{Row{2}, 3}, {Column{3}, 10}, {OneLabel{10, 2}, 1}};
  for (const Case& c : cases) {
    RecordingPrinter fresh(kTestPrinter);
    ASSERT_TRUE(PrintSheet(state, c.choice, fresh));
    EXPECT_EQ(fresh.pages(), 1) << "choice " << c.choice.index();
    EXPECT_EQ(fresh.placements().size(), c.labels) << "choice " << c.choice.index();
  }
  // Row 2 of 5260: one inch below row 1, every column.
  RecordingPrinter row(kTestPrinter);
  ASSERT_TRUE(PrintSheet(state, Row{2}, row));
  for (const auto& p : row.placements()) EXPECT_EQ(p.y, 749);
}

struct ShapeCase {
  int shape;
  gdi::Region cut;  // the pixels of the 100 x 40 image that keep the design
};

TEST_F(SheetPrinting, TheDesignIsCutToTheLabelsShapeOnWhite) {
  const ShapeCase cases[] = {{kShapeSquared, gdi::Region::FromRect(0, 0, 100, 40)},
                             {kShapeRound, gdi::Region::Ellipse(0, 0, 100, 40)},
                             {kShapeRounded, gdi::Region::RoundRect(0, 0, 100, 40, 5, 5)}};
  for (const ShapeCase& c : cases) {
    state.CurrentTemplate.Shape = c.shape;
    RecordingPrinter fresh(kTestPrinter);
    ASSERT_TRUE(PrintSheet(state, OneLabel{1, 2}, fresh));
    ASSERT_EQ(fresh.placements().size(), 1u);
    const gdi::Bitmap& image = fresh.placements()[0].image;
    ASSERT_EQ(image.width(), 100);
    ASSERT_EQ(image.height(), 40);
    int wrong = 0;
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 100; ++x) {
        // The cut region decides which pixels keep the design, except that columns 98 and 99 and
        // rows 38 and 39 are white whatever the shape.
        const bool design = c.cut.contains(x, y) && x < 98 && y < 38;
        wrong += image.at(x, y) != (design ? kDesign : gdi::kWhite);
      }
    }
    EXPECT_EQ(wrong, 0) << "shape " << c.shape;
    EXPECT_EQ(image.at(50, 20), kDesign) << "shape " << c.shape;
    EXPECT_EQ(image.at(98, 20), gdi::kWhite) << "shape " << c.shape << ": two last columns";
    EXPECT_EQ(image.at(50, 38), gdi::kWhite) << "shape " << c.shape << ": two last rows";
  }
  // The round label: the corners are white.
  state.CurrentTemplate.Shape = kShapeRound;
  // For an ellipse around (50, 20) with half axes 50 and 20, pixel (2, 37) gives about 0.92 +
  // 0.72, more than 1 and so outside, while (1, 20) gives 0.96 and lies inside.
  const gdi::Bitmap round = MakeLabelImage(state);
  EXPECT_EQ(round.at(0, 0), gdi::kWhite);
  EXPECT_EQ(round.at(2, 37), gdi::kWhite);
  EXPECT_EQ(round.at(1, 20), kDesign);
}

TEST_F(SheetPrinting, ABusyPrinterIsReportedAndLeftAlone) {
  printer.setPrinting(true);
  EXPECT_FALSE(Print(WholeSheet{1}));
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.last().kind, platform::MessageKind::Information);
  EXPECT_EQ(messages.last().text, "Printer is currently printing");
  EXPECT_TRUE(printer.calls().empty());
}

TEST_F(SheetPrinting, TheMarginWarningComesWhenTheSheetReachesIntoTheBorder) {
  const std::string warning =
      "The label sheet measurements will cause some labels to be printed in areas that the "
      "printer driver is not able to print in. This will be handled by Vellix as per the "
      "settings in VELLIX.INI. Please refer to TECHNOTE.TXT for more information.";
  struct Case {
    float left, top;
    int showWarning;
    bool warned;
  } cases[] = {
      {0.2f, 0.5f, 1, true}, {0.3f, 0.2f, 1, true}, {0.2f, 0.5f, 0, false}, {0.3f, 0.5f, 1, false}};
  for (const Case& c : cases) {
    state.CurrentTemplate = Sheet(2, 2, 2, 1, 0.25f, 0, c.left, c.top);
    state.ShowMarginWarning = c.showWarning;
    messages.clear();
    RecordingPrinter fresh(kTestPrinter);
    ASSERT_TRUE(PrintSheet(state, WholeSheet{1}, fresh));
    if (c.warned) {
      ASSERT_EQ(messages.texts(), std::vector<std::string>{warning}) << c.left << " " << c.top;
      EXPECT_EQ(messages.last().kind, platform::MessageKind::Warning);
    } else {
      EXPECT_TRUE(messages.shown().empty()) << c.left << " " << c.top;
    }
    EXPECT_EQ(fresh.placements().size(), 4u) << "printing goes on after the warning";
  }
}

TEST_F(SheetPrinting, ChoicesOutsideTheSheetAreRefused) {
  struct Case {
    PrintChoice choice;
    const char* warning;
  } cases[] = {{WholeSheet{0}, "Enter at least 1 copy."},
               {WholeSheet{-2}, "Enter at least 1 copy."},
               {Column{4}, "Illegal column."},
               {Column{0}, "Illegal column."},
               {Row{11}, "Illegal row."},
               {Row{0}, "Illegal row."},
               {OneLabel{11, 1}, "Illegal row."},
               {OneLabel{1, 0}, "Illegal column."},
               {OneLabel{1, 4}, "Illegal column."}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    messages.clear();
    EXPECT_FALSE(PrintSheet(state, cases[i].choice, printer));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{cases[i].warning}) << "case " << i;
  }
  EXPECT_TRUE(printer.calls().empty());
}

TEST_F(SheetPrinting, SheetsLargerThanThirtyOneLabelsAreSelectedWhole) {
  state.CurrentTemplate = Sheet(40, 40, 0.1f, 0.1f, 0.05f, 0.05f, 0.3f, 0.3f);
  ASSERT_TRUE(Print(Column{35}));
  ASSERT_EQ(printer.placements().size(), 40u);
  // Column 35 starts at 0.3 + 34 x 0.15 = 5.4 inches, and (5.4 - 0.24975) x 600.592 = 3093.2.
  for (const auto& p : printer.placements()) EXPECT_EQ(p.x, 3093);
  RecordingPrinter corner(kTestPrinter);
  ASSERT_TRUE(PrintSheet(state, OneLabel{40, 40}, corner));
  EXPECT_EQ(Placed().size(), 40u);
  ASSERT_EQ(corner.placements().size(), 1u);
  EXPECT_EQ(corner.placements()[0].x, 3544);
  EXPECT_EQ(corner.placements()[0].y, 3536);
  EXPECT_EQ(corner.placements()[0].w, 60);
}

// A sheet of two thousand million rows and columns prints the page that a
// sheet just covering the paper prints: the labels that reach the paper (4
// columns by 11 rows of 5260's labels on Letter), whatever the margin mode.
TEST_F(SheetPrinting, AHugeSheetPrintsTheLabelsOnThePaper) {
  const auto placed = [&](int columns, int rows, int mode, PrintChoice choice) {
    state.CurrentTemplate = Sheet(columns, rows, 2.625f, 1, 0.125f, 0, 0.188f, 0.5f);
    state.MarginMode = mode;
    RecordingPrinter paper(kTestPrinter);
    EXPECT_TRUE(PrintSheet(state, choice, paper));
    std::vector<Placement> result;
    for (const auto& p : paper.placements()) result.push_back({p.x, p.y, p.w, p.h});
    return result;
  };
  constexpr int kHuge = 2147483647;
  for (int mode : {1, 2}) {
    EXPECT_EQ(placed(kHuge, kHuge, mode, WholeSheet{1}), placed(4, 11, mode, WholeSheet{1}))
        << mode;
    EXPECT_EQ(placed(kHuge, kHuge, mode, Column{2}), placed(4, 11, mode, Column{2})) << mode;
  }
  // Columns start at 0.188, 2.938, 5.688 and 8.438 inches; a fifth at 11.188 would miss the paper.
  // Mode 2 keeps even the fourth, which begins to the right of printRight, hence 4 x 11 = 44.
  EXPECT_EQ(placed(4, 11, 2, WholeSheet{1}).size(), 44u);
  EXPECT_EQ(placed(kHuge, kHuge, 2, OneLabel{kHuge, kHuge}).size(), 0u)
      << "a label far off the paper";
}

// Labels piled on one another: all at one place print once (the same picture
// at the same place), a hundred million on one page are refused before any
// job starts.
TEST_F(SheetPrinting, LabelsPiledOnOnePageAreBoundedOrRefused) {
  // The hspace of -2 cancels the width of 2, so the column pitch is 0 and the columns share one
  // place. One of them is printed, in each of the 3 rows.
  state.CurrentTemplate = Sheet(2147483647, 3, 2, 1, -2, 0, 1, 1);
  ASSERT_TRUE(Print(WholeSheet{1}));
  EXPECT_EQ(Placed().size(), 3u);

  // From 0.5 inch to the edges of the paper there is room for about 7990 columns and 10500 rows of
  // 0.001 inch, some 84 million labels.
  state.CurrentTemplate = Sheet(100000, 100000, 0.001f, 0.001f, 0, 0, 0.5f, 0.5f);
  messages.clear();
  RecordingPrinter refused(kTestPrinter);
  EXPECT_FALSE(PrintSheet(state, WholeSheet{1}, refused));
  // About 8 by 10.5 inches of the sheet are on the paper.
  const std::int64_t onPaper = LabelsOnPaper(state.CurrentTemplate, kTestPrinter, {}).count();
  EXPECT_GT(onPaper, 80'000'000);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{TooManyLabelsText(onPaper)});
  EXPECT_EQ(refused.jobs(), 0);
}

TEST_F(SheetPrinting, AJobThatFailsIsAborted) {
  printer.setCaps({});  // no printable area
  // The error reaches the caller after the job has been ended. Were the printer left printing, the
  // next attempt would be refused as busy.
  EXPECT_THROW(Print(WholeSheet{1}), platform::Error);
  EXPECT_FALSE(printer.printing());
  EXPECT_EQ(printer.calls().back(), "Abort");
}

}  // namespace
}  // namespace vellix
