// The command line and real label stock: the paper each sheet prints on,
// --paper, `vellix templates`, and products of the product database by
// number or file name. The real program runs as a separate process in a
// program folder of its own, in the C locale.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_templates.h"
#include "platform/codecs/bmp.h"
#include "platform/files/atomic_file.h"
#include "templates/product_database.h"
#include "tests/support/label_boxes.h"
#include "tests/support/pdf_page.h"
#include "tests/support/program_run.h"

namespace vellix {
namespace {

using testing_support::GridBoxes;
using testing_support::RunTool;

// Runs the program on real label stock and checks the paper size, the place of the printed labels,
// the template listing and the messages. SetUp copies the program into one temporary folder and
// writes a one-colour design into another; vellix() then runs the copy in a controlled
// environment, and print() adds the arguments for a design and a PDF. pageSize() and render() read
// that PDF, so they come after a successful print. One test calls the listing function directly,
// to give it text that no product file here needs to hold.
constexpr gdi::Color kDesign = 0xC04020;  // red 32, green 64, blue 192

struct ProgramResult {
  // Stays -1 when the program does not start or finish in time, and becomes -2 when it crashes;
  // otherwise it is the exit code. No test expects a negative value, so both show up as failures.
  int status = -1;
  std::string out, err;
  std::vector<std::string> lines() const {
    std::vector<std::string> all;
    std::istringstream in(out);
    // getline drops the line ends, so a final one adds no empty entry and empty output gives an
    // empty list.
    for (std::string line; std::getline(in, line);) all.push_back(line);
    return all;
  }
};

// GoogleTest builds a new fixture for each test, so every test has its own two folders, which
// QTemporaryDir removes afterwards.
class StockCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so a missing tool is reported
    // once by name instead of as a string of odd failures.
    ASSERT_FALSE(QStandardPaths::findExecutable("pdftoppm").isEmpty())
        << "pdftoppm is missing: install poppler-utils";
    const std::filesystem::path app = appDir.path().toStdString();
    testing_support::CopyProgram(VELLIX_EXECUTABLE, app);
    std::string error;
    ASSERT_TRUE(files::WriteFileText((app / "Vellix.ini").string(), "3\r\n0\r\n", error));  // No Print
    // The name matters: it begins with 5260, and a print without --template finds its template
    // from the file name.
    ASSERT_TRUE(codecs::WriteBmpFile(path("5260KBar.BMP"), gdi::Bitmap(400, 152, kDesign), error));
  }

  std::string path(const std::string& name) const {
    return work.filePath(QString::fromStdString(name)).toStdString();
  }
  // The program in the C locale, without a display; `products` is the
  // product database's folder ("" none, nullptr the one installed).
  ProgramResult vellix(const QStringList& arguments, const char* products = "") const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // These would let the caller's desktop, locale, paper or product settings change the results.
    // LC_ALL has to go for another reason too: it overrides the LANG set below.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_PAPER",
                             "PAPERSIZE", "VELLIX_PRODUCTS"})
      env.remove(name);
    env.insert("LANG", "C.UTF-8");
    // An empty string is still set, which means no products. A null pointer leaves the variable
    // removed, so the program looks in its usual place.
    if (products) env.insert("VELLIX_PRODUCTS", products);
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(work.path());
    process.start(appDir.filePath("vellix"), arguments);
    ProgramResult run;
    // The wait also fails if the program could not be started. One that is still running after 60
    // seconds is killed when process is destroyed.
    if (!process.waitForFinished(60000)) return run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
  }
  ProgramResult print(const std::string& design, const std::string& pdf, const QStringList& more = {},
            const char* products = "") const {
    // The further options come after the design and the PDF. Both names are taken inside the work
    // folder, so tests pass bare file names.
    return vellix(QStringList{"print", QString::fromStdString(path(design)), "--pdf",
                              QString::fromStdString(path(pdf))} + more,
                  products);
  }
  std::string pageSize(const std::string& pdf) const {
    const std::string info = RunTool("pdfinfo", {QString::fromStdString(path(pdf))});
    const std::size_t at = info.find("Page size:");
    // Returns the line from its label to its end, with pdfinfo's own spacing, which the expected
    // strings repeat. If the label is missing, all of pdfinfo's output comes back, so the failed
    // comparison shows what it said.
    return at == std::string::npos ? info : info.substr(at, info.find('\n', at) - at);
  }
  // The image name is built from the PDF's name, so a test that renders two PDFs keeps their
  // images apart.
  testing_support::PdfPage render(const std::string& pdf) const {
    return testing_support::RenderPdfPage(QString::fromStdString(path(pdf)),
                                          QString::fromStdString(path(pdf + ".page")));
  }

  QTemporaryDir appDir, work;
  const std::string fixtures = std::string(VELLIX_FIXTURES) + "/products";
};

TEST_F(StockCommands, ALetterSheetPrintsOnLetterAndAnA4SheetOnA4) {
  const ProgramResult letter = print("5260KBar.BMP", "letter.pdf");
  ASSERT_EQ(letter.status, 0) << letter.err;
  EXPECT_EQ(letter.err, "");
  // A point is 1/72 inch: 8.5 x 72 = 612 and 11 x 72 = 792.
  EXPECT_EQ(pageSize("letter.pdf"), "Page size:       612 x 792 pts (letter)");
  // No Print, and still every label of the sheet at full size.
  testing_support::ExpectLabelBoxes(render("letter.pdf"), GridBoxes(3, 10, 2.625, 1, 0.188, 0.5, 2.75, 1),
                                    "5260");

  // The design's name still says 5260; the template given as an option takes precedence over it.
  const ProgramResult a4 = print("5260KBar.BMP", "a4.pdf", {"--template", "L7160"});
  ASSERT_EQ(a4.status, 0) << a4.err;
  EXPECT_EQ(pageSize("a4.pdf"), "Page size:       595 x 842 pts (A4)");
  testing_support::ExpectLabelBoxes(render("a4.pdf"), GridBoxes(3, 7, 2.5, 1.5, 0.284, 0.596, 2.6, 1.5),
                                    "L7160");
}

TEST_F(StockCommands, PaperChoosesThePaperAndSaysOnceWhenItCannotHoldTheSheet) {
  // The sheet's third column ends at 0.188 + 2 x 2.75 + 2.625 = 8.313 in, beyond A4's width of
  // 8.27 in. The print still goes ahead, with a warning.
  const ProgramResult a4 = print("5260KBar.BMP", "forced.pdf", {"--paper", "a4", "--margins", "clipped"});
  ASSERT_EQ(a4.status, 0) << a4.err;
  // Searching backwards from position 0 can match only at the start, so this tests how standard
  // error begins.
  EXPECT_EQ(a4.err.rfind("vellix: warning: The paper A4 (8.27 x 11.69 in) cannot hold the label sheet 5260", 0),
            0u) << a4.err;
  // The first line end must also be the last character, which proves that the warning came once
  // and nothing followed it.
  EXPECT_EQ(a4.err.find('\n'), a4.err.size() - 1) << "one line: " << a4.err;
  EXPECT_EQ(pageSize("forced.pdf"), "Page size:       595 x 842 pts (A4)");

  ASSERT_EQ(print("5260KBar.BMP", "auto.pdf", {"--paper=auto"}).status, 0);
  EXPECT_EQ(pageSize("auto.pdf"), "Page size:       612 x 792 pts (letter)");
  // In points, 250 mm is 250 / 25.4 x 72 = 708.661 and 300 mm is 850.394. This paper is larger
  // than the sheet, so no warning is due.
  const ProgramResult big = print("5260KBar.BMP", "big.pdf", {"--paper", "250x300mm"});
  ASSERT_EQ(big.status, 0) << big.err;
  EXPECT_EQ(big.err, "");
  // Exactly the size asked, in fractions of a point.
  EXPECT_NE(pageSize("big.pdf").find("708.661 x 850.394 pts"), std::string::npos) << pageSize("big.pdf");

  const ProgramResult bad = print("5260KBar.BMP", "bad.pdf", {"--paper", "b5"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("--paper: 'b5' is not one of auto, letter, a4, legal, a5, a3 or WxHmm"),
            std::string::npos) << bad.err;
}

TEST_F(StockCommands, TemplatesListsWhatIsOfferedAndFiltersItAsTheChooserDoes) {
  const ProgramResult catalogue = vellix({"templates"});
  ASSERT_EQ(catalogue.status, 0) << catalogue.err;
  const std::vector<std::string> own = catalogue.lines();
  // Fatal, because the next check reads the first entry.
  ASSERT_EQ(own.size(), 48u);
  EXPECT_EQ(own[0], "5260\tMailing Label\t2.625 x 1 in\t10 x 3\tLetter");

  const ProgramResult products = vellix({"templates"}, fixtures.c_str());
  ASSERT_EQ(products.status, 0) << products.err;
  const std::vector<std::string> all = products.lines();
  ASSERT_EQ(all.size(), 48u + 9u);
  // Products follow the program's own 48 templates, so index 48 is the first of them.
  EXPECT_EQ(all[48], "TESTA-100\tTesta 100 Squared Labels\t2 x 1 in\t10 x 4\tLetter");
  // An unreadable product file is named on standard error and passed over; the other products are
  // still listed and the status stays 0.
  EXPECT_NE(products.err.find("skipped " + fixtures + "/b-broken-templates.xml"), std::string::npos);

  // The three words together leave one product of the 57 listed, and their case need not match the
  // listing's.
  const ProgramResult round = vellix({"templates", "testa", "ROUND", "40"}, fixtures.c_str());
  EXPECT_EQ(round.lines(), std::vector<std::string>{"TESTA-R40\tTesta R40 Round 40 mm\t1.575 x 1.575 in\t6 x 4\tA4"});

  // No match is a failure, said on standard error, as grep has it.
  const ProgramResult none = vellix({"templates", "no such label"}, fixtures.c_str());
  EXPECT_EQ(none.status, 1);
  EXPECT_TRUE(none.lines().empty());
  EXPECT_NE(none.err.find("vellix: no template matches 'no such label'"), std::string::npos) << none.err;

  // This stands last so that the checks above run on machines without the database too.
  if (!std::filesystem::is_directory(kSystemProductFolder)) {
    GTEST_SKIP() << "the product database is not installed (Debian package glabels-data)";
  }
  const ProgramResult installed = vellix({"templates"}, nullptr);
  // A lower bound, since the number of products depends on the installed package.
  EXPECT_GE(installed.lines().size(), 1000u);
}

// A listing line is five fields between tabs whatever the catalogue's text
// holds: control characters, tabs, line ends and bytes that are not UTF-8
// are shown escaped, and UTF-8 stays as it is.
TEST(TemplateListing, EscapesWhatTheCatalogueHolds) {
  // shown holds only the first two fields; the loop adds the other three, which are the same for
  // each case. The second description is given its length, 13, so that the NUL inside it does not
  // end it.
  const struct {
    std::string number, description, shown;
  } cases[] = {
      {"5260", "Mailing Label", "5260\tMailing Label"},
      {"9001", std::string("a\0b\xff\xfe\x1b[31mred", 13), "9001\ta\\0b\\xFF\\xFE\\x1B[31mred"},
      {"9\t1", "two\tcols\nand a line", "9\\t1\ttwo\\tcols\\nand a line"},
      {"Z\xc3\xa9", "caf\xc3\xa9 \xe2\x80\x94", "Z\xc3\xa9\tcaf\xc3\xa9 \xe2\x80\x94"},
  };
  for (const auto& c : cases) {
    LabelTemplate t;
    t.Number = c.number;
    t.Description = c.description;
    t.Width = 2.625f;
    t.Height = 1;
    t.Rows = 10;
    t.Columns = 3;
    const std::string line = TemplateListingLine(t, DefaultPaper::Letter);
    EXPECT_EQ(line, c.shown + "\t2.625 x 1 in\t10 x 3\tLetter");
    // Tab is left out of this set because it divides the fields. The byte 0xFF never occurs in
    // valid UTF-8, so finding it would mean that a raw byte got through.
    EXPECT_EQ(line.find_first_of(std::string("\0\n\x1b\xff", 4)), std::string::npos);
  }
}

TEST_F(StockCommands, AProductIsFoundByItsNumberAndByADesignsFileName) {
  std::string error;
  // The design's name goes on after the product number, TESTA-R40, so the number has to be
  // recognised at the start of a longer name.
  ASSERT_TRUE(codecs::WriteBmpFile(path("TESTA-R40KJars.BMP"), gdi::Bitmap(300, 300, kDesign), error));
  const ProgramResult byName = print("TESTA-R40KJars.BMP", "round.pdf", {}, fixtures.c_str());
  ASSERT_EQ(byName.status, 0) << byName.err;
  EXPECT_EQ(pageSize("round.pdf"), "Page size:       595 x 842 pts (A4)");
  // GridBoxes takes inches, while this product is measured in millimetres: 40 mm becomes the 1.575
  // in seen in the listing.
  const double mm = 1 / 25.4;
  testing_support::ExpectLabelBoxes(render("round.pdf"),
                                    GridBoxes(4, 6, 40 * mm, 40 * mm, 16 * mm, 13.5 * mm, 46 * mm, 46 * mm),
                                    "TESTA-R40");

  const ProgramResult byNumber = print("5260KBar.BMP", "number.pdf", {"--template", "testa-100"}, fixtures.c_str());
  ASSERT_EQ(byNumber.status, 0) << byNumber.err;
  // GridBoxes takes columns before rows, 4 and 10, while the listing shows the same sheet as 10 x
  // 4.
  testing_support::ExpectLabelBoxes(render("number.pdf"), GridBoxes(4, 10, 2, 1, 0.25, 0.5, 2, 1), "TESTA-100");

  // The same design without the product folder: its name matches none of the program's own
  // templates, so the print fails with status 1.
  const ProgramResult without = print("TESTA-R40KJars.BMP", "none.pdf");
  EXPECT_EQ(without.status, 1);
  EXPECT_NE(without.err.find("names no template"), std::string::npos) << without.err;
}

}  // namespace
}  // namespace vellix

namespace vellix {
namespace {

// On the command line: a label printer's copies are pages of the label's
// size, --paper keeps a product's orientation, and --layout names the
// layout a column is counted in.
TEST_F(StockCommands, ProductsPrintOnTheirOwnPaperAndLayoutsAreNamed) {
  const std::string shapes = std::string(VELLIX_FIXTURES) + "/product_shapes";
  const ProgramResult roll = print("5260KBar.BMP", "roll.pdf", {"--template", "ROLLA-20X60", "--copies", "3"}, shapes.c_str());
  ASSERT_EQ(roll.status, 0) << roll.err;
  // The page is the label itself, 20 x 60 mm: 20 / 25.4 x 72 = 56.6929 points and 60 / 25.4 x 72 =
  // 170.079. With one label to a page, three copies make three pages.
  EXPECT_EQ(pageSize("roll.pdf"), "Page size:       56.6929 x 170.079 pts");
  EXPECT_NE(RunTool("pdfinfo", {QString::fromStdString(path("roll.pdf"))}).find("Pages:           3"), std::string::npos);

  const ProgramResult wide = print("5260KBar.BMP", "wide.pdf", {"--template", "ROLLA-WIDE", "--paper", "a4"}, shapes.c_str());
  ASSERT_EQ(wide.status, 0) << wide.err;
  EXPECT_EQ(pageSize("wide.pdf"), "Page size:       842 x 595 pts (A4)") << "the product's landscape page, on A4";

  // Column 3 is beyond layout 1, which has two columns and is used when no layout is named, but it
  // is accepted in layout 2. A layout without a position is a usage error, hence status 2.
  const struct {
    QStringList options;
    int status;
    const char* error;  // the start of standard error, after "vellix: "
  } cases[] = {
      {{"--column", "3", "--layout", "2"}, 0, ""},
      {{"--column", "3"}, 1, "--column: 3 is not on the sheet; template ROLLA-WIDE layout 1 has 2 columns and 2 rows"},
      {{"--label", "1,1", "--layout", "3"}, 1, "--layout: 3 is not on the sheet; template ROLLA-WIDE has 2 layouts"},
      {{"--layout", "2"}, 2, "--layout goes with --column, --row or --label only"},
  };
  for (const auto& c : cases) {
    const ProgramResult r = print("5260KBar.BMP", "layout.pdf", QStringList{"--template", "ROLLA-WIDE"} + c.options, shapes.c_str());
    EXPECT_EQ(r.status, c.status) << c.error << r.err;
    // An empty error marks the case that succeeds; there only the status is checked.
    if (*c.error) {
      EXPECT_EQ(r.err.rfind(std::string("vellix: ") + c.error, 0), 0u) << r.err;
    }
  }
}

}  // namespace
}  // namespace vellix
