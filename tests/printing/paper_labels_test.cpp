// Products beyond one grid of rectangles: label printers (one label a page),
// CD/DVD discs with their hole, ovals, several layouts, equivalents in a
// chain; each on its own paper, printed to real PDF files and read back.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/merge_state.h"
#include "merge/merge_printing.h"
#include "platform/ui/message_script.h"
#include "platform/ui/printer.h"
#include "platform/ui/qt_printer.h"
#include "printing/paper_choice.h"
#include "printing/print_selection.h"
#include "printing/sheet_printing.h"
#include "templates/product_database.h"
#include "tests/support/label_boxes.h"
#include "tests/support/pdf_page.h"

namespace vellix {
namespace {

using platform::Orientation;
using testing_support::IsDesign;
using testing_support::IsWhite;
using testing_support::LabelBox;

// Label images are filled with this one colour, so a sampled pixel of a rendered page tells design
// from bare paper.
constexpr gdi::Color kDesign = 0xC04020;
// Inches in a millimetre. Page coordinates are in inches, so 20 mm is 20 * kMm = 0.787 in, and
// times 72 it is 56.69 points, the unit pdfinfo reports.
constexpr double kMm = 1 / 25.4;
const std::string kShapes = std::string(VELLIX_FIXTURES) + "/product_shapes";

// "Page size:       56.693 x 170.079 pts" and "Pages: 3" of pdfinfo.
struct PdfInfo {
  // Both sizes are in points. They stay 0, as the page count does, when pdfinfo prints no matching
  // line, so the expectations on them fail.
  double width = 0, height = 0;
  int pages = 0;
};
PdfInfo ReadPdfInfo(const QString& pdf) {
  PdfInfo info;
  const QString text = QString::fromStdString(testing_support::RunTool("pdfinfo", {pdf}));
  for (const QString& line : text.split('\n')) {
    const QStringList words = line.simplified().split(' ');
    if (line.startsWith("Pages:") && words.size() >= 2) info.pages = words[1].toInt();
    // simplified() folds the padding to single spaces, which fixes the word positions: "Page",
    // "size:", "56.693", "x", "170.079", "pts". Width is word 2 and height word 4.
    if (line.startsWith("Page size:") && words.size() >= 5) {
      info.width = words[2].toDouble();
      info.height = words[4].toDouble();
    }
  }
  return info;
}


// Where the design begins on a page, going from `fromMm` towards `toMm`
// along a line (across at height `atMm`, or down at `atMm` across), in
// millimetres to the page's pixel; -1 when it does not.
double DesignEdge(const testing_support::PdfPage& page, double fromMm, double toMm, double atMm, bool across) {
  // One pixel of the rendered page a step, 0.05 mm at 508 dpi, with the sign of the direction
  // walked. The answer is therefore no finer than one pixel.
  const double step = (toMm > fromMm ? 25.4 : -25.4) / page.dpi;
  for (double v = fromMm; step > 0 ? v <= toMm : v >= toMm; v += step) {
    const double x = (across ? v : atMm) * kMm, y = (across ? atMm : v) * kMm;
    // A point off the page is passed over and does not end the walk, so a scan may start beyond
    // the paper and come onto it.
    if (x < 0 || y < 0 || x * page.dpi >= page.width || y * page.dpi >= page.height) continue;
    if (IsDesign(page.at(x, y))) return v;
  }
  // No edge in these tests lies nearer than 10 mm to the page's corner, so -1 fails the
  // EXPECT_NEAR that receives it.
  return -1;
}

// Prints products of the fixture database through the real Qt printer into a temporary folder. The
// tests share one editor state with a plain coloured image, and those that need a finer image or a
// merge field change it before printing.
class ProductSheets : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so a machine without the tools
    // reports what to install and not a string of wrong measurements.
    ASSERT_FALSE(QStandardPaths::findExecutable("pdftoppm").isEmpty()) << "install poppler-utils";
    ASSERT_FALSE(QStandardPaths::findExecutable("pdfinfo").isEmpty()) << "install poppler-utils";
    database = ReadProductDatabase(kShapes);
    state.CanvasWidth = 400;
    state.CanvasHeight = 400;
    state.Snapshot = CanvasSnapshot(gdi::Bitmap(400, 400, kDesign));
    // In mode 3 PlaceLabel gives no placement to a label pushed off the page, so a page of the
    // wrong size can show up as missing labels.
    state.MarginMode = 3;
  }
  // Returns a reference into `database`. An unknown number marks the test as failed and falls back
  // to the first product, because a function that returns a value cannot stop the test with an
  // ASSERT.
  const LabelTemplate& product(const std::string& number) {
    for (const ProductTemplate& p : database.Products)
      if (p.Sheet.Number == number) return p.Sheet;
    ADD_FAILURE() << number << " is not offered";
    return database.Products.front().Sheet;
  }
  // Leaves the product in state.CurrentTemplate and returns the file's path even when printing
  // failed, which is recorded as a test failure. The file is named after the product, so a test
  // can find it again by number.
  QString print(const std::string& number, const PrintChoice& choice = WholeSheet{1}) {
    state.CurrentTemplate = product(number);
    const QString pdf = dir.filePath(QString::fromStdString(number) + ".pdf");
    printer.printToFile(pdf.toStdString());
    EXPECT_TRUE(PrintSheet(state, choice, printer)) << number;
    return pdf;
  }

  // Must stay declared before `printer`, whose initializer takes a path from it. Members are built
  // in the order they are declared.
  QTemporaryDir dir;
  // The path given here is a placeholder: print() and the clip test name the real file with
  // printToFile before their jobs.
  platform::QtPrinter printer{dir.filePath("unused.pdf").toStdString()};
  ProductDatabaseState database;
  EditorState state;
  platform::ScriptedMessages messages;
};

TEST_F(ProductSheets, ALabelPrinterPrintsOnePagePerLabelTheSizeOfTheLabel) {
  ASSERT_TRUE(IsLabelPrinterSheet(product("ROLLA-20X60")));
  // ROLLA-WIDE has seven labels in two layouts on one page, so it is not printed one label to a
  // page.
  EXPECT_FALSE(IsLabelPrinterSheet(product("ROLLA-WIDE")));
  const PdfInfo copies = ReadPdfInfo(print("ROLLA-20X60", WholeSheet{3}));
  EXPECT_EQ(copies.pages, 3);
  // 20 x 60 mm is 56.69 x 170.08 points: the page has the label's own size, not that of a standard
  // paper around it.
  EXPECT_NEAR(copies.width, 20 * kMm * 72, 0.01);
  EXPECT_NEAR(copies.height, 60 * kMm * 72, 0.01);
  // The one label covers the page.
  const testing_support::PdfPage page = testing_support::RenderPdfPage(dir.filePath("ROLLA-20X60.pdf"), dir.filePath("roll"));
  EXPECT_TRUE(IsDesign(page.at(10 * kMm, 30 * kMm)));
  EXPECT_TRUE(messages.shown().empty()) << messages.last().text;
}

TEST_F(ProductSheets, ADiscPrintsItsRingCutToItsSidesAndNothingInTheHole) {
  const QString pdf = print("ROLLA-DISC");
  const PdfInfo info = ReadPdfInfo(pdf);
  // A4 is 595.28 x 841.89 points, so half a point of tolerance takes in the rounded figures.
  EXPECT_NEAR(info.width, 595, 0.5);
  EXPECT_NEAR(info.height, 842, 0.5);
  const testing_support::PdfPage page = testing_support::RenderPdfPage(pdf, dir.filePath("disc"));
  // Both layouts' discs: centre 55 mm right of x0 and 58.5 mm below y0.
  for (const double top : {20.0, 150.0}) {
    // The disc is 117 mm across, radius 58.5, but its label is only 110 mm wide. The centre is
    // therefore 55 mm from the label's left side and 58.5 mm from its top.
    const double cx = (50 + 55) * kMm, cy = (top + 58.5) * kMm;
    // The hole's radius is 20.5 mm, so 15 mm out is still hole and 40 mm is ring. The point (45,
    // -45) lies inside the label's box but 63.6 mm from the centre, past the radius of 58.5, so it
    // shows that the corners are cut to the circle.
    const struct {
      double dx, dy;  // from the centre, mm
      bool printed;
      const char* where;
    } points[] = {{0, 0, false, "centre"},     {15, 0, false, "in the hole"}, {40, 0, true, "ring, right"},
                  {0, -40, true, "ring, above"}, {-40, 20, true, "ring, lower left"},
                  {0, -57, true, "top of the disc"}, {45, -45, false, "outside the disc"},
                  {0, -61, false, "above the disc"}};
    for (const auto& p : points) {
      const testing_support::Rgb c = page.at(cx + p.dx * kMm, cy + p.dy * kMm);
      EXPECT_EQ(IsDesign(c), p.printed) << p.where << " of the disc at " << top << " mm";
      // Not being the design's colour is not enough: the spot must be bare paper, so a stray tint
      // or outline fails as well.
      if (!p.printed) {
        EXPECT_TRUE(IsWhite(c)) << p.where << " of the disc at " << top << " mm";
      }
    }
    // Cut to 110 mm across: nothing past its straight sides.
    EXPECT_TRUE(IsWhite(page.at(cx + 56.5 * kMm, cy))) << "past the right side";
    // With the sides cut at 55 mm, 53.5 is inside. The 56.5 tested above would still be within the
    // circle's 58.5, so it is white only because of the cut.
    EXPECT_TRUE(IsDesign(page.at(cx + 53.5 * kMm, cy))) << "inside the right side";
  }
}

TEST_F(ProductSheets, AnOvalPrintsItsEllipseAndAChainOfEquivalentsItsSheet) {
  LabelTemplate chained = product("ROLLA-OVAL-3");
  // Number and description belong to each product. With those two made equal, == compares all the
  // rest that the equivalent took from its base.
  chained.Number = "ROLLA-OVAL";
  chained.Description = product("ROLLA-OVAL").Description;
  EXPECT_EQ(chained, product("ROLLA-OVAL"));
  const QString pdf = print("ROLLA-OVAL");
  const PdfInfo info = ReadPdfInfo(pdf);
  // Letter, 8.5 x 11 in at 72 points to the inch.
  EXPECT_NEAR(info.width, 612, 0.5);
  EXPECT_NEAR(info.height, 792, 0.5);
  const testing_support::PdfPage page = testing_support::RenderPdfPage(pdf, dir.filePath("oval"));
  // Two columns and three rows of 3 x 1.5 in ovals, the first at 1 in from the left and top, the
  // next ones 3.5 in across and 2 in down.
  for (const LabelBox& b : testing_support::GridBoxes(2, 3, 3, 1.5, 1, 1, 3.5, 2)) {
    const double cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
    EXPECT_TRUE(IsDesign(page.at(cx, cy)));
    EXPECT_TRUE(IsDesign(page.at(b.left + 0.05, cy))) << "the end of the long axis";
    EXPECT_TRUE(IsDesign(page.at(cx, b.top + 0.05))) << "the end of the short axis";
    // From the centre this point is 1.3 of 1.5 in across and 0.65 of 0.75 in up, each 0.867 of its
    // half axis. The squares add up to 1.5, more than the 1 of the ellipse's edge.
    EXPECT_TRUE(IsWhite(page.at(b.left + 0.2, b.top + 0.1))) << "the box's corner is outside the ellipse";
  }
}

TEST_F(ProductSheets, EveryLayoutIsPlacedOnALandscapePageOfItsOwnSize) {
  const QString pdf = print("ROLLA-WIDE");
  const PdfInfo info = ReadPdfInfo(pdf);
  // 250 x 150 mm, 708.66 x 425.2 points: the file's page itself is wider than high, not a portrait
  // page with turned contents.
  EXPECT_NEAR(info.width, 250 * kMm * 72, 0.01);
  EXPECT_NEAR(info.height, 150 * kMm * 72, 0.01);
  // The first layout is two by two from (10, 10) mm in steps of 45 and 35 mm. The second, added
  // below, is one row of three from (110, 100) mm, so its step down is 0.
  std::vector<LabelBox> boxes = testing_support::GridBoxes(2, 2, 40 * kMm, 30 * kMm, 10 * kMm, 10 * kMm, 45 * kMm, 35 * kMm);
  for (const LabelBox& b : testing_support::GridBoxes(3, 1, 40 * kMm, 30 * kMm, 110 * kMm, 100 * kMm, 45 * kMm, 0))
    boxes.push_back(b);
  testing_support::ExpectLabelBoxes(testing_support::RenderPdfPage(pdf, dir.filePath("wide")), boxes, "ROLLA-WIDE");
}

// Read back from the PDF at 508 dots per inch (0.05 mm a dot): every edge of
// every label of both layouts, the disc's outer edge and cut sides, and the
// ends of the oval's axes lie within 0.1 mm of the database's geometry.
TEST_F(ProductSheets, EveryEdgeLiesWithinATenthOfAMillimetreOfTheDatabase) {
  constexpr double kDpi = 508, kWithin = 0.1;
  // The label image keeps its last two columns and rows white, so the
  // design's far edges stand that much inside the label's box.
  constexpr int kCanvas = 1000;
  // A finer image than the fixture's 400: its two white columns take 0.08 mm of a 40 mm label
  // instead of 0.2 mm. Canvas and snapshot are changed together so that their sizes agree.
  state.CanvasWidth = state.CanvasHeight = kCanvas;
  state.Snapshot = CanvasSnapshot(gdi::Bitmap(kCanvas, kCanvas, kDesign));
  // For a label at 10 mm that is 40 mm wide, the design ends at 10 + 40 * 998 / 1000 = 49.92 mm,
  // not at 50.
  const auto far = [](double near, double size) { return near + size * (kCanvas - 2) / kCanvas; };
  const testing_support::PdfPage wide = testing_support::RenderPdfPage(print("ROLLA-WIDE"), dir.filePath("wide-fine"), kDpi);
  // A page that was not rendered would turn every scan below into -1, so the test stops here with
  // the plainer failure.
  ASSERT_GT(wide.width, 0);
  struct Box {
    double left, top, w, h;
  };
  std::vector<Box> boxes;
  for (int c = 0; c < 2; ++c)
    for (int r = 0; r < 2; ++r) boxes.push_back({10.0 + 45 * c, 10.0 + 35 * r, 40, 30});
  for (int c = 0; c < 3; ++c) boxes.push_back({110.0 + 45 * c, 100, 40, 30});
  for (const Box& b : boxes) {
    const double cx = b.left + b.w / 2, cy = b.top + b.h / 2;
    // Each scan starts 2 mm outside the label and walks to its centre, so the first design pixel
    // met is the outer edge. The gaps between labels are 5 mm, so the start never lies on a
    // neighbour.
    EXPECT_NEAR(DesignEdge(wide, b.left - 2, cx, cy, true), b.left, kWithin) << b.left << "," << b.top;
    EXPECT_NEAR(DesignEdge(wide, b.left + b.w + 2, cx, cy, true), far(b.left, b.w), kWithin) << b.left << "," << b.top;
    EXPECT_NEAR(DesignEdge(wide, b.top - 2, cy, cx, false), b.top, kWithin) << b.left << "," << b.top;
    EXPECT_NEAR(DesignEdge(wide, b.top + b.h + 2, cy, cx, false), far(b.top, b.h), kWithin) << b.left << "," << b.top;
  }

  const testing_support::PdfPage disc = testing_support::RenderPdfPage(print("ROLLA-DISC"), dir.filePath("disc-fine"), kDpi);
  for (const double top : {20.0, 150.0}) {
    const double cx = 50 + 55, cy = top + 58.5;
    EXPECT_NEAR(DesignEdge(disc, cy - 62, cy, cx, false), cy - 58.5, kWithin) << "top of the disc at " << top;
    EXPECT_NEAR(DesignEdge(disc, cy + 62, cy, cx, false), far(top, 117), kWithin) << "bottom of the disc at " << top;
    // Scanned 10 mm below the centre, where the circle would reach 57.6 mm out. The cut at 55 mm
    // comes first, so this measures the straight side and not the curve.
    EXPECT_NEAR(DesignEdge(disc, cx - 58, cx, cy + 10, true), 50, kWithin) << "the cut left side at " << top;
    EXPECT_NEAR(DesignEdge(disc, cx + 58, cx, cy + 10, true), far(50, 110), kWithin) << "the cut right side at " << top;
    // Walks outwards from the middle of the hole, 41 mm across. The ring is expected at 20.5 mm
    // less one column of the label image, 110 / 1000 = 0.11 mm.
    EXPECT_NEAR(DesignEdge(disc, cx, cx + 30, cy, true), cx + 20.5 - 110.0 / kCanvas, kWithin) << "the hole's edge at " << top;
  }

  const testing_support::PdfPage oval = testing_support::RenderPdfPage(print("ROLLA-OVAL"), dir.filePath("oval-fine"), kDpi);
  for (int c = 0; c < 2; ++c) {
    for (int r = 0; r < 3; ++r) {
      const double left = (1 + 3.5 * c) * 25.4, top = (1 + 2.0 * r) * 25.4;
      const double cx = left + 1.5 * 25.4, cy = top + 0.75 * 25.4;
      // The scans run along the oval's two axes, the only lines on which the ellipse touches its
      // box. Anywhere else its edge would lie inside the box.
      EXPECT_NEAR(DesignEdge(oval, left - 2, cx, cy, true), left, kWithin);
      EXPECT_NEAR(DesignEdge(oval, left + 3 * 25.4 + 2, cx, cy, true), far(left, 3 * 25.4), kWithin);
      EXPECT_NEAR(DesignEdge(oval, top - 2, cy, cx, false), top, kWithin);
      EXPECT_NEAR(DesignEdge(oval, top + 1.5 * 25.4 + 2, cy, cx, false), far(top, 1.5 * 25.4), kWithin);
    }
  }
}

// A field over a disc's hole prints only on the ring: its text and bars are
// clipped to the ring, and the clip is lifted after each label.
TEST_F(ProductSheets, FieldsAreClippedToTheRingAndTheOval) {
  state.CurrentTemplate = product("ROLLA-DISC");
  MergeField field;
  // The field covers the whole 400 x 400 canvas, so it lies over the hole and the corners as well
  // as the ring.
  field.box = {0, 0, 400, 400};
  field.text = "WWWWWWWWWWWWWWWWWWWW";
  field.size = 72;
  MergeVariables(state).Fields.push_back(field);
  // A4 at 1200 dpi without a border: 210 / 25.4 * 1200 is 9921 units across.
  platform::RecordingPrinter recording(platform::PrinterCaps{210, 297, 9921, 14031, 0, 0, 210, 297, true});
  ASSERT_TRUE(PrintSheet(state, WholeSheet{1}, recording));
  ASSERT_EQ(recording.clips().size(), 4u) << "a clip and its end for each of the two discs";
  const auto& clip = recording.clips()[0];
  ASSERT_TRUE(clip);
  const auto& first = recording.placements()[0];
  // The clip's rectangle is the label's own placement. That rectangle makes the disc's straight
  // sides, while the ellipse inside the clip may be wider than it.
  EXPECT_EQ((std::array{clip->x, clip->y, clip->w, clip->h}), (std::array{first.x, first.y, first.w, first.h}));
  EXPECT_NEAR(clip->outerW / clip->w, 117.0 / 110, 1e-3) << "the whole disc, cut to the label's sides";
  EXPECT_NEAR(clip->holeW / clip->w, 41.0 / 110, 1e-3);
  // An empty entry records that the clip was lifted, so entries 0 and 1 belong to the first disc.
  EXPECT_FALSE(recording.clips()[1]);

  // On a PDF, what is drawn under the clip is the ring alone.
  printer.printToFile(dir.filePath("clip.pdf").toStdString());
  printer.setPaper({"A4", 210, 297});
  printer.BeginDoc();
  // One inch in device units, so the numbers below read as inches.
  const int dpi = printer.qprinter().resolution();
  // A ring centred at (3, 3) in with an outer radius of 2 and a hole of radius 1. Of the points
  // read back, (3, 1.5) is 1.5 in from the centre, on the ring, and (1.1, 1.1) is 2.7 in away,
  // outside the circle though inside the clip's box.
  printer.SetEllipseClip(platform::EllipseClip{dpi, dpi, 4 * dpi, 4 * dpi, 4.0 * dpi, 4.0 * dpi, 2.0 * dpi, 2.0 * dpi});
  printer.FillRect(0, 0, 6 * dpi, 6 * dpi, kDesign);
  printer.SetEllipseClip(std::nullopt);
  // This square begins at 5 in, where the clip's box ends, so it can appear only once the clip is
  // gone.
  printer.FillRect(5 * dpi, 5 * dpi, dpi, dpi, kDesign);
  printer.EndDoc();
  const testing_support::PdfPage page = testing_support::RenderPdfPage(dir.filePath("clip.pdf"), dir.filePath("clip"));
  EXPECT_TRUE(IsWhite(page.at(3, 3))) << "the hole";
  EXPECT_TRUE(IsDesign(page.at(3, 1.5))) << "the ring";
  EXPECT_TRUE(IsWhite(page.at(1.1, 1.1))) << "outside the disc";
  EXPECT_TRUE(IsDesign(page.at(5.5, 5.5))) << "no clip after it is lifted";
}

// The device units of every placement on a 1200-dpi page with no border, to
// the database's geometry within 0.1 mm.
TEST_F(ProductSheets, PlacementsAreTheDatabasesGeometryWithinATenthOfAMillimetre) {
  state.CurrentTemplate = product("ROLLA-WIDE");
  const double dpi = 1200, w = 250 * kMm, h = 150 * kMm;
  // The page is 11811.02 x 7086.61 units. Rounding gives 11811 x 7087, where a plain cast would
  // drop most of a unit from the height.
  platform::RecordingPrinter recording(platform::PrinterCaps{250, 150, static_cast<int>(std::lround(w * dpi)),
                                                             static_cast<int>(std::lround(h * dpi)), 0, 0, 250, 150, true});
  recording.setPrintsToPdf(true);
  ASSERT_TRUE(PrintSheet(state, WholeSheet{1}, recording));
  std::vector<LabelBox> expected = testing_support::GridBoxes(2, 2, 40 * kMm, 30 * kMm, 10 * kMm, 10 * kMm, 45 * kMm, 35 * kMm);
  for (const LabelBox& b : testing_support::GridBoxes(3, 1, 40 * kMm, 30 * kMm, 110 * kMm, 100 * kMm, 45 * kMm, 0))
    expected.push_back(b);
  ASSERT_EQ(recording.placements().size(), expected.size());
  // Matches are taken in any order. The counts are equal and the expected labels lie far more than
  // the tolerance apart, so all of them found means one placement for each.
  std::vector<bool> found(expected.size());
  for (const auto& p : recording.placements()) {
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const LabelBox& e = expected[i];
      // Device units over dpi are inches. The 0.1 mm allowed is about 4.7 units.
      if (std::abs(p.x / dpi - e.left) < 0.1 * kMm && std::abs(p.y / dpi - e.top) < 0.1 * kMm &&
          std::abs(p.w / dpi - (e.right - e.left)) < 0.1 * kMm && std::abs(p.h / dpi - (e.bottom - e.top)) < 0.1 * kMm)
        found[i] = true;
    }
  }
  for (std::size_t i = 0; i < found.size(); ++i) EXPECT_TRUE(found[i]) << "label " << i;
  // The page is turned before anything else is set or drawn.
  EXPECT_EQ(recording.calls()[0], "setOrientation(Landscape)");
}

// A column, row or label is counted within the layout the choice names;
// the whole sheet and merge fill every layout in order.
TEST_F(ProductSheets, PrintingModesCountWithinTheChosenLayout) {
  state.CurrentTemplate = product("ROLLA-WIDE");
  // Each choice gets a fresh recording printer, so the counts do not add up from one choice to the
  // next.
  const auto placed = [&](const PrintChoice& choice) {
    platform::RecordingPrinter recording(platform::PrinterCaps{250, 150, 11811, 7087, 0, 0, 250, 150, true});
    recording.setPrintsToPdf(true);
    PrintSheet(state, choice, recording);
    return recording.placements().size();
  };
  // Columns and rows count from 1 but layouts from 0, and a choice that names no layout means the
  // first. Column 3 of layout 1 holds one label because that layout has a single row.
  EXPECT_EQ(placed(Column{3, 1}), 1u) << "column 3 of the second layout";
  EXPECT_EQ(placed(Row{2}), 2u) << "row 2 of the first layout";
  EXPECT_EQ(placed(OneLabel{1, 3, 1}), 1u);
  EXPECT_EQ(PrintChoiceProblem(OneLabel{1, 3, 1}, state.CurrentTemplate), "");
  // The layouts are 0 and 1, so 2 is refused for its layout. The next line's column 3 is refused
  // only because it names layout 0.
  EXPECT_EQ(PrintChoiceProblem(OneLabel{1, 3, 2}, state.CurrentTemplate), kIllegalLayout);
  EXPECT_EQ(PrintChoiceProblem(OneLabel{1, 3, 0}, state.CurrentTemplate), kIllegalColumn)
      << "the first layout has 2 columns";

  // A spot is layout, column, row, all from 0. With false the order runs across each row before
  // going down, and finishes one layout before the next.
  const std::vector<LabelSpot> order = SheetLabelOrder(state.CurrentTemplate, false);
  EXPECT_EQ(order, (std::vector<LabelSpot>{{0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 1}, {1, 0, 0}, {1, 1, 0}, {1, 2, 0}}));
}

// The database Debian installs: every product's page, on a PDF, is the
// paper its file names in the orientation it names, read here from the
// files themselves (and their paper-sizes.xml) apart from the program's
// reader; a PDF of each distinct paper is printed and measured.
struct DatabasePaper {
  double widthPt = 0, heightPt = 0;
};

// Sizes carry a two-letter unit or none, and a bare number is already in points. "210mm" becomes
// 210 * 72 / 25.4 = 595.28.
double Points(const QString& text) {
  static const std::pair<const char*, double> kUnits[] = {{"mm", 72 / 25.4}, {"cm", 72 / 2.54}, {"in", 72.0}, {"pt", 1.0}};
  for (const auto& [unit, points] : kUnits)
    if (text.endsWith(unit)) return text.chopped(2).toDouble() * points;
  return text.toDouble();
}

// Every product (brand and part, as the program numbers them) and its paper.
std::map<std::string, DatabasePaper> PapersOfTheDatabase() {
  const QDir folder(kSystemProductFolder);
  std::map<QString, DatabasePaper> named;
  {
    QFile sizes(folder.filePath("paper-sizes.xml"));
    // Without the named sizes no product's paper can be told. The empty map then fails the test's
    // comparison of counts.
    if (!sizes.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&sizes);
    while (!xml.atEnd()) {
      if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("Paper-size"))
        named[xml.attributes().value("id").toString()] = {Points(xml.attributes().value("width").toString()),
                                                         Points(xml.attributes().value("height").toString())};
    }
  }
  std::map<std::string, DatabasePaper> papers;
  // Equivalents are set aside until all files are read, since the product one refers to may stand
  // later in the file or be an equivalent itself.
  std::map<std::string, std::string> equivalents;
  for (const QString& name : folder.entryList({"*-templates.xml"})) {
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::ReadOnly)) continue;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("Template")) continue;
      const QXmlStreamAttributes a = xml.attributes();
      const std::string brand = a.value("brand").toString().toStdString();
      const std::string number = ProductNumber(brand, a.value("part").toString().toStdString());
      if (a.hasAttribute("equiv")) {
        equivalents[number] = ProductNumber(brand, a.value("equiv").toString().toStdString());
      } else if (a.value("size") == QLatin1String("Other")) {
        // A product of size "Other" gives its page's width and height itself; the rest name an
        // entry of paper-sizes.xml.
        papers[number] = {Points(a.value("width").toString()), Points(a.value("height").toString())};
      } else {
        // A name that is not in the list yields a paper of 0 x 0, which no page matches.
        papers[number] = named[a.value("size").toString()];
      }
    }
  }
  for (const auto& [number, base] : equivalents) {
    std::string at = base;
    // Follows the chain to a product with a paper of its own: for A to B to C it starts at B and
    // stops at C. The limit of ten steps ends a chain that runs in a circle.
    for (int step = 0; step < 10 && equivalents.count(at); ++step) at = equivalents[at];
    papers[number] = papers[at];
  }
  return papers;
}

TEST(InstalledProductPapers, EveryProductPrintsOnItsOwnPaperInItsOrientation) {
  if (!std::filesystem::is_directory(kSystemProductFolder))
    GTEST_SKIP() << "the product database is not installed (Debian package glabels-data)";
  const ProductDatabaseState db = ReadProductDatabase(kSystemProductFolder);
  const std::map<std::string, DatabasePaper> papers = PapersOfTheDatabase();
  // Equal counts, with each product looked up by number below, show that the program's reader
  // neither drops nor adds a product.
  ASSERT_EQ(db.Products.size(), papers.size());
  platform::RecordingPrinter pdf;
  pdf.setPrintsToPdf(true);
  std::map<std::pair<long, long>, std::string> distinct;  // one product per paper
  for (const ProductTemplate& p : db.Products) {
    const auto found = papers.find(p.Sheet.Number);
    ASSERT_NE(found, papers.end()) << p.Sheet.Number;
    const PageChoice page = ChoosePage(p.Sheet, pdf);
    ASSERT_TRUE(page.paper) << p.Sheet.Number;
    // A PaperSize is held upright and the orientation kept beside it, so a landscape page must be
    // turned back before comparing: 250 x 150 mm is held as 150 x 250 and Landscape.
    const bool landscape = page.orientation == Orientation::Landscape;
    const double across = (landscape ? page.paper->heightMm : page.paper->widthMm) * 72 / 25.4;
    const double down = (landscape ? page.paper->widthMm : page.paper->heightMm) * 72 / 25.4;
    EXPECT_NEAR(across, found->second.widthPt, 0.5) << p.Sheet.Number;
    EXPECT_NEAR(down, found->second.heightPt, 0.5) << p.Sheet.Number;
    // Sizes are rounded to a tenth of a point, so A4 has the key 5953, 8419. emplace keeps the
    // first product of each size, and a page and its turned form count as two.
    distinct.emplace(std::pair{std::lround(across * 10), std::lround(down * 10)}, p.Sheet.Number);
  }

  QTemporaryDir dir;
  platform::QtPrinter printer(dir.filePath("unused.pdf").toStdString());
  EditorState state;
  // Just the page's size is measured here, so a tiny image will do for each print.
  state.CanvasWidth = state.CanvasHeight = 40;
  state.Snapshot = CanvasSnapshot(gdi::Bitmap(40, 40, kDesign));
  state.MarginMode = 3;
  platform::ScriptedMessages messages;
  for (const auto& [size, number] : distinct) {
    for (const ProductTemplate& p : db.Products)
      if (p.Sheet.Number == number) state.CurrentTemplate = p.Sheet;
    const QString file = dir.filePath(QString::fromStdString(number) + ".pdf");
    printer.printToFile(file.toStdString());
    ASSERT_TRUE(PrintSheet(state, WholeSheet{1}, printer)) << number;
    const PdfInfo info = ReadPdfInfo(file);
    // Compared with the sizes read straight from the database files, not with the page the program
    // chose.
    EXPECT_NEAR(info.width, papers.at(number).widthPt, 0.5) << number;
    EXPECT_NEAR(info.height, papers.at(number).heightPt, 0.5) << number;
  }
}

}  // namespace
}  // namespace vellix
