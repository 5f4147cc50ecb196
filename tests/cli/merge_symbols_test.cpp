// Merged symbols and text as they print: the symbology chosen and no other,
// zint's warnings refusing a record, text kept inside its box.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli_merge_fixture.h"
#include "tests/support/pdf_words.h"
#include "tests/support/zbar.h"

namespace vellix {
namespace {

using testing_support::DecodeSymbols;
using testing_support::MergeCommandLine;
using testing_support::PdfWord;
using testing_support::PdfWords;
using testing_support::ProgramRun;
using testing_support::RunTool;

constexpr const char* kBarcodeOnly =
    "# Vellix fields 1\n[barcode]\nbox = 30 20 970 360\nsymbology = %1\ndata = ${Code}\n";

class MergeSymbols : public MergeCommandLine {
 protected:
  void useBarcode(const char* symbology, const std::string& codes) {
    write("5160KAddress.fields", QString(kBarcodeOnly).arg(symbology).toStdString());
    write("codes.csv", "Code\n" + codes);
  }
  std::vector<std::string> scanned() const {
    const QString pdf = QString::fromStdString(path("out.pdf"));
    RunTool("pdftoppm", {"-r", "300", "-gray", "-f", "1", "-l", "1", pdf, pdf + ".page"});
    return DecodeSymbols(path("out.pdf.page-1.pgm"));
  }
};

TEST_F(MergeSymbols, AnEan8WithItsCheckDigitPrintsAsThatEan8) {
  useBarcode("ean8", "59012344\n");
  const ProgramRun run = Merge({"--merge", "codes.csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(scanned(), std::vector<std::string>{"EAN-8:59012344"});
}

// A wrong check digit, zint's warning on a GS1 check digit and a UPC-E of
// number system 9 are refused with their reasons, exit status 1.
TEST_F(MergeSymbols, ACheckDigitOrNumberSystemThatIsWrongRefusesTheRecord) {
  const struct {
    const char* symbology;
    const char* data;
    const char* reason;
  } cases[] = {
      {"ean8", "59012341", "codes.csv: line 2: Error 276: Invalid check digit '1', expecting '4'"},
      {"gs1-128", "[01]09501101530004", "codes.csv: line 2: Warning 261: AI (01) position 14: Bad checksum '4', expected '3'"},
      {"upce", "9123456", "codes.csv: line 2: UPC-E's number system, its first digit, is 0 or 1, not 9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.data);
    useBarcode(c.symbology, std::string(c.data) + "\n");
    const ProgramRun run = Merge({"--merge", "codes.csv"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    EXPECT_FALSE(Printed());
  }
  // The others print with --skip-bad.
  useBarcode("gs1-128", "[01]09501101530004\n[01]09501101530003\n");
  const ProgramRun skipped = Merge({"--merge", "codes.csv", "--skip-bad"});
  EXPECT_EQ(skipped.status, 0) << skipped.err;
  EXPECT_NE(skipped.err.find("skipped codes.csv: line 2: Warning 261"), std::string::npos) << skipped.err;
  EXPECT_EQ(scanned(), std::vector<std::string>{"CODE-128:0109501101530003"});
}

// A record with an embedded line break gives four lines in a box three
// lines high: shrink fits them all inside it. Forty lines cannot fit at the
// smallest size: they are clipped to the box, and the record is named.
TEST_F(MergeSymbols, TextThatShrinksOrIsClippedStaysInsideItsBox) {
  write("5160KAddress.fields",
        "# Vellix fields 1\n[text]\nbox = 30 15 970 205\ntext = ${Name}\\n${Street}\\n${City}\n"
        "size = 10\nfit = shrink\n");
  std::string forty;
  for (int i = 0; i < 40; ++i) forty += "Row" + std::to_string(i) + "\n";
  write("list.csv", "Name,Street,City\nAnn Lee,\"Flat B\nOak Lane\",Leeds\nBo,\"" + forty + "\",York\n");
  const ProgramRun run = Merge({"--merge", "list.csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("warning: list.csv: line 4: the text does not fit its box; it is clipped"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(run.err.find("line 2:"), std::string::npos) << run.err;

  // The 5160 sheet on Letter: labels 2.625 x 1 in from (0.188, 0.5) in,
  // 2.75 in apart; the design is 1000 x 381 pixels.
  const double sx = 2.625 * 72 / 1000, sy = 72.0 / 381, tolerance = 0.3;
  std::vector<std::string> first;
  int inSecond = 0;
  for (const PdfWord& w : PdfWords(QString::fromStdString(path("out.pdf")))) {
    const int column = w.xMin < 0.188 * 72 + 2.75 * 72 ? 0 : 1;
    const double left = 0.188 * 72 + column * 2.75 * 72;
    SCOPED_TRACE(w.text);
    EXPECT_GE(w.xMin, left + 30 * sx - tolerance);
    EXPECT_LE(w.xMax, left + 970 * sx + tolerance);
    EXPECT_GE(w.yMin, 36 + 15 * sy - tolerance);
    EXPECT_LE(w.yMax, 36 + 205 * sy + tolerance);
    if (column == 0) first.push_back(w.text);
    else ++inSecond;
  }
  EXPECT_EQ(first, (std::vector<std::string>{"Ann", "Lee", "Flat", "B", "Oak", "Lane", "Leeds"}));
  EXPECT_GT(inSecond, 3);
}

// A box given in inches prints at those inches on the label, whatever the
// design's size in pixels.
TEST_F(MergeSymbols, ABoxInInchesPrintsThatFarFromTheLabelsEdges) {
  write("5160KAddress.fields",
        "# Vellix fields 1\n[text]\nbox = 0.5in 0.25in 63.5mm 0.75in\ntext = ${Name}\nsize = 12\n");
  write("list.csv", "Name\nAnn\n");
  const ProgramRun run = Merge({"--merge", "list.csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<PdfWord> words = PdfWords(QString::fromStdString(path("out.pdf")));
  ASSERT_EQ(words.size(), 1u);
  // The first 5160 label's top-left corner is at (0.188, 0.5) in.
  const double left = (0.188 + 0.5) * 72, top = (0.5 + 0.25) * 72, tolerance = 3;
  EXPECT_EQ(words[0].text, "Ann");
  EXPECT_NEAR(words[0].xMin, left, tolerance);
  EXPECT_NEAR(words[0].yMin, top, tolerance);
  EXPECT_LE(words[0].yMax, (0.5 + 0.75) * 72);
}

}  // namespace
}  // namespace vellix
