// The product database: numbers, lengths, which layouts a catalogue line can
// hold, files that cannot be read, and the database Debian installs.
#include "templates/product_database.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "editor/editor_state.h"
#include "editor/label_file_names.h"
#include "tests/support/temp_dir.h"

namespace vellix {
namespace {

namespace fs = std::filesystem;

const std::string kFixtures = std::string(VELLIX_FIXTURES) + "/products";

TEST(ProductNumber, CarriesBrandAndPartInAFileNameAndBack) {
  const struct {
    const char* brand;
    const char* part;
    const char* number;
  } cases[] = {
      {"Avery", "5160", "AVERY-5160"},
      {"Avery", "3274.1", "AVERY-3274_1"},
      {"Avery", "LSK-8.5", "AVERY-LS_-8_5"},
      {"Zweckform", "3474", "ZWEC_FORM-3474"},
      {"Online Labels", "OL9600 (main label)", "ONLINE_LABELS-OL9600_MAIN_LABEL_"},
      {"Rayfilm", "1414K", "RAYFILM-1414_"},
      {"Great Gizmos", "CD/DVD", "GREAT_GIZMOS-CD_DVD"},
      {"Neato", "Slimline CD Case, spine", "NEATO-SLIMLINE_CD_CASE_SPINE"},
      {"Southworth", "BC#11", "SOUTHWORTH-BC_11"},
      {"Tough-Tags", "x\t\xC3\xA9", "TOUGH-TAGS-X_"},
  };
  for (const auto& c : cases) {
    const std::string number = ProductNumber(c.brand, c.part);
    EXPECT_EQ(number, c.number);
    EXPECT_EQ(CheckNumberForFileName(number), "") << number;
    const std::string file = number + "KInvoice.BMP";
    EXPECT_EQ(TemplateNumberOfFile(file), number);
    EXPECT_EQ(DisplayName(file), "Invoice");
  }
}

TEST(ProductLength, ReadsEveryUnitOfTheFiles) {
  const struct {
    const char* text;
    std::optional<double> inches;
  } cases[] = {
      {"72", 1.0},      {"72pt", 1.0},   {"1in", 1.0},       {"25.4mm", 1.0},   {"2.54cm", 1.0},
      {"6pc", 1.0},     {" 36pt ", 0.5}, {"+0.5in", 0.5},    {"-1in", -1.0},    {"", 0.0},
      {"1e-17pt", 0.0}, {"1ft", {}},     {"abc", {}},        {"inf", {}},       {"1 in x", {}},
  };
  for (const auto& c : cases) {
    const std::optional<double> read = ProductLengthInches(c.text);
    ASSERT_EQ(read.has_value(), c.inches.has_value()) << "'" << c.text << "'";
    if (read) {
      EXPECT_NEAR(*read, *c.inches, 1e-12) << "'" << c.text << "'";
    }
  }
}

// The sheet of a product as a catalogue line would hold it.
void ExpectSheet(const ProductTemplate& p, float w, float h, float hs, float vs, float left,
                 float top, int rows, int columns, int shape) {
  const LabelTemplate& t = p.Sheet;
  const float mm = 1 / 25.4f;
  EXPECT_NEAR(t.Width, w, 1e-4 * mm) << t.Number;
  EXPECT_NEAR(t.Height, h, 1e-4 * mm) << t.Number;
  EXPECT_NEAR(t.HSpace, hs, 1e-4 * mm) << t.Number;
  EXPECT_NEAR(t.VSpace, vs, 1e-4 * mm) << t.Number;
  EXPECT_NEAR(t.LeftMargin, left, 1e-4 * mm) << t.Number;
  EXPECT_NEAR(t.TopMargin, top, 1e-4 * mm) << t.Number;
  EXPECT_EQ(t.Rows, rows) << t.Number;
  EXPECT_EQ(t.Columns, columns) << t.Number;
  EXPECT_EQ(t.Shape, shape) << t.Number;
}

TEST(ProductDatabase, OffersTheLayoutsALineCanHoldAndCountsTheRest) {
  const ProductDatabaseState db = ReadProductDatabase(kFixtures);
  EXPECT_TRUE(db.Installed);
  std::vector<std::string> numbers;
  for (const ProductTemplate& p : db.Products) numbers.push_back(p.Sheet.Number);
  // File order, equivalents where they stand; the broken file offers nothing.
  EXPECT_EQ(numbers, (std::vector<std::string>{"TESTA-100", "TESTA-100_1_", "TESTA-A4-21",
                                               "TESTA-R40", "TESTA-E2", "TESTA-200"}));
  ASSERT_EQ(db.Products.size(), 6u);
  const float in = 1, mm = 1 / 25.4f;
  ExpectSheet(db.Products[0], 2 * in, 1 * in, 0, 0, 0.25f, 0.5f, 10, 4, kShapeSquared);
  ExpectSheet(db.Products[1], 2 * in, 1 * in, 0, 0, 0.25f, 0.5f, 10, 4, kShapeSquared);
  ExpectSheet(db.Products[2], 63.5f * mm, 38.1f * mm, 2.5f * mm, 0, 7.25f * mm, 15.15f * mm, 7, 3,
              kShapeRounded);
  ExpectSheet(db.Products[3], 40 * mm, 40 * mm, 6 * mm, 6 * mm, 16 * mm, 13.5f * mm, 6, 4, kShapeRound);
  ExpectSheet(db.Products[4], 2, 2, 0.625f, 0.5f, 0.625f, 0.625f, 4, 3, kShapeRound);
  ExpectSheet(db.Products[5], 2 * in, 1 * in, 0, 0, 0.25f, 0.5f, 10, 4, kShapeSquared);
  EXPECT_EQ(db.Products[1].Sheet.Description, "Testa 100.1 (K) Squared Labels");
  EXPECT_EQ(db.Products[1].Brand, "Testa");
  EXPECT_EQ(db.Products[1].Part, "100.1 (K)");
  EXPECT_EQ(db.Products[4].Description, "Circle as an ellipse");
  // The oval, the CD, two layouts, two shapes, 600 columns, feet, a missing
  // base and R40 a second time.
  EXPECT_EQ(db.LeftOut, 8u);
  EXPECT_EQ(db.FilesRead, 2u);  // paper-sizes.xml is not one of them
  ASSERT_EQ(db.SkippedFiles.size(), 2u);
  EXPECT_EQ(fs::path(db.SkippedFiles[0].Path).filename(), "b-broken-templates.xml");
  EXPECT_NE(db.SkippedFiles[0].Reason.find("not well-formed XML"), std::string::npos);
  EXPECT_EQ(fs::path(db.SkippedFiles[1].Path).filename(), "c-other-templates.xml");
  EXPECT_NE(db.SkippedFiles[1].Reason.find("<Glabels-paper-sizes>"), std::string::npos);

  const std::vector<std::string> report = ProductDatabaseReport(db);
  ASSERT_EQ(report.size(), 4u);
  EXPECT_EQ(report[0], "Product database: 6 products from 2 files in " + kFixtures);
  EXPECT_EQ(report[1], "Products left out: 8 (layouts a catalogue line cannot hold)");
  EXPECT_EQ(report[2].rfind("Skipped: " + db.SkippedFiles[0].Path + ": It is not well-formed", 0), 0u);
}

TEST(ProductDatabase, AFileTooLargeOrAMissingFolderCostsOnlyItsOwn) {
  const testing_support::TempDir dir("vellix-products-");
  fs::copy_file(kFixtures + "/d-more-templates.xml", dir.path() / "d-more-templates.xml");
  fs::copy_file(kFixtures + "/a-sample-templates.xml", dir.path() / "a-sample-templates.xml");
  dir.write("big-templates.xml");
  fs::resize_file(dir.path() / "big-templates.xml", kMaxProductFileBytes + 1);
  dir.mkdir("folder-templates.xml");
  fs::create_symlink(dir.path() / "gone.xml", dir.path() / "gone-templates.xml");
  ASSERT_EQ(mkfifo((dir.path() / "fifo-templates.xml").c_str(), 0600), 0);
  const ProductDatabaseState db = ReadProductDatabase(dir.str());
  EXPECT_EQ(db.Products.size(), 6u);
  // What the folder's listing shows comes first, in the listing's order;
  // the file too large to read is found when it is read.
  std::map<std::string, std::string> skipped;
  for (const SkippedProductFile& f : db.SkippedFiles) skipped[fs::path(f.Path).filename()] = f.Reason;
  EXPECT_EQ(skipped, (std::map<std::string, std::string>{
                         {"gone-templates.xml", "The file it names is missing."},
                         {"folder-templates.xml", "It is not a regular file."},
                         {"fifo-templates.xml", "It is not a regular file."},
                         {"big-templates.xml", skipped["big-templates.xml"]}}));
  ASSERT_EQ(db.SkippedFiles.size(), 4u);
  EXPECT_EQ(fs::path(db.SkippedFiles[3].Path).filename(), "big-templates.xml");

  const ProductDatabaseState none = ReadProductDatabase(dir.str() + "/missing");
  EXPECT_FALSE(none.Installed);
  EXPECT_TRUE(none.Products.empty());
  EXPECT_EQ(ProductDatabaseReport(none),
            std::vector<std::string>{"Product database: not installed (" + dir.str() + "/missing)"});
  EXPECT_EQ(ProductDatabaseReport(ProductDatabaseState{}), std::vector<std::string>{"Product database: none"});
}

// The database Debian installs (glabels-data), where it is installed.
TEST(InstalledProductDatabase, OffersOverAThousandProductsUnderNumbersFileNamesCarry) {
  if (!fs::is_directory(kSystemProductFolder))
    GTEST_SKIP() << "the product database is not installed (Debian package glabels-data)";
  const ProductDatabaseState db = ReadProductDatabase(kSystemProductFolder);
  EXPECT_TRUE(db.SkippedFiles.empty());
  EXPECT_GE(db.Products.size(), 1000u);
  EXPECT_GT(db.LeftOut, 0u) << "CD labels, at least";
  std::set<std::string> numbers;
  for (const ProductTemplate& p : db.Products) {
    EXPECT_TRUE(numbers.insert(UpperCaseNumber(p.Sheet.Number)).second) << p.Sheet.Number;
    EXPECT_EQ(CheckNumberForFileName(p.Sheet.Number), "") << p.Sheet.Number;
  }
  const auto find = [&](const std::string& number) -> const ProductTemplate* {
    for (const ProductTemplate& p : db.Products)
      if (p.Sheet.Number == number) return &p;
    return nullptr;
  };
  const ProductTemplate* avery = find("AVERY-5160");
  const ProductTemplate* equivalent = find("AVERY-5260");
  ASSERT_TRUE(avery && equivalent);
  EXPECT_EQ(avery->Sheet.Columns, 3);
  EXPECT_EQ(avery->Sheet.Rows, 10);
  LabelTemplate same = equivalent->Sheet;
  same.Number = avery->Sheet.Number;
  same.Description = avery->Sheet.Description;
  EXPECT_EQ(same, avery->Sheet) << "an equivalent has its part's sheet";
}

}  // namespace
}  // namespace vellix
