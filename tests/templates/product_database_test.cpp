// The product database: numbers, lengths, shapes and layouts, their bounds,
// files that cannot be read, and the database Debian installs.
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

// VELLIX_FIXTURES has to be defined by the build as a string. The folder's text matters as well as
// its place, because the report is later compared with it character for character.
const std::string kFixtures = std::string(VELLIX_FIXTURES) + "/products";

// A number is the brand, a hyphen and the part in upper case, where each run of characters a
// number cannot hold becomes one underscore. In "OL9600 (main label)" the blank and the bracket
// after 9600 make one underscore and the closing bracket another, giving OL9600_MAIN_LABEL_.
// Hyphens stay, as in TOUGH-TAGS.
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
    // The K added here parts the number from the design's name, so the number itself may hold no
    // K. That is why Zweckform becomes ZWEC_FORM and 1414K becomes 1414_; otherwise the number
    // could not be told from the name after it.
    const std::string file = number + "KInvoice.BMP";
    EXPECT_EQ(TemplateNumberOfFile(file), number);
    EXPECT_EQ(DisplayName(file), "Invoice");
  }
}

// A bare number is in points, 72 to the inch, and 6 pc make an inch too. Blanks around the text
// and a sign are accepted. A text without digits, "" or "in", reads as zero, whereas an unknown
// unit, a word, "inf" or trailing text gives no length at all.
TEST(ProductLength, ReadsEveryUnitOfTheFiles) {
  const struct {
    const char* text;
    // An empty optional means the text must be refused, which is not the same as a length of 0.0.
    std::optional<double> inches;
  } cases[] = {
      {"72", 1.0},      {"72pt", 1.0},   {"1in", 1.0},       {"25.4mm", 1.0},   {"2.54cm", 1.0},
      {"6pc", 1.0},     {" 36pt ", 0.5}, {"+0.5in", 0.5},    {"-1in", -1.0},    {"", 0.0},
      {"1e-17pt", 0.0}, {"in", 0.0},   {"1ft", {}},     {"abc", {}},        {"inf", {}},       {"1 in x", {}},
  };
  for (const auto& c : cases) {
    const std::optional<double> read = ProductLengthInches(c.text);
    // This stops the test when only one side has a value, so the expected length can be
    // dereferenced below.
    ASSERT_EQ(read.has_value(), c.inches.has_value()) << "'" << c.text << "'";
    if (read) {
      EXPECT_NEAR(*read, *c.inches, 1e-12) << "'" << c.text << "'";
    }
  }
}

// The sheet of a product as a catalogue line would hold it.
void ExpectSheet(const ProductTemplate& p, float w, float h, float hs, float vs, float left,
                 float top, int rows, int columns, int shape) {
  // Measures are in inches. The spaces are the gaps between labels, not the pitch from one label
  // to the next, and both come before the margins in the parameter list.
  const LabelTemplate& t = p.Sheet;
  // The tolerance is a ten-thousandth of a millimetre, about 0.000004 inch. It absorbs float
  // rounding where a length was converted from millimetres or points, but still shows a wrong
  // unit.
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

TEST(ProductDatabase, OffersEveryShapeAndLayoutAndSaysWhyTheRestIsLeftOut) {
  const ProductDatabaseState db = ReadProductDatabase(kFixtures);
  EXPECT_TRUE(db.Installed);
  std::vector<std::string> numbers;
  for (const ProductTemplate& p : db.Products) numbers.push_back(p.Sheet.Number);
  // File order, equivalents where they stand; the broken file offers nothing.
  EXPECT_EQ(numbers, (std::vector<std::string>{"TESTA-100", "TESTA-100_1_", "TESTA-A4-21", "TESTA-R40",
                                               "TESTA-E2", "TESTA-OVAL", "TESTA-CD", "TESTA-TWO-LAYOUTS",
                                               "TESTA-200"}));
  // The checks below index the products directly, so the test has to stop here if the count is
  // wrong.
  ASSERT_EQ(db.Products.size(), 9u);
  // Sheets hold inches, so a value in inches stays as it is and one in millimetres is multiplied
  // by 1/25.4.
  const float in = 1, mm = 1 / 25.4f;
  ExpectSheet(db.Products[0], 2 * in, 1 * in, 0, 0, 0.25f, 0.5f, 10, 4, kShapeSquared);
  ExpectSheet(db.Products[1], 2 * in, 1 * in, 0, 0, 0.25f, 0.5f, 10, 4, kShapeSquared);
  ExpectSheet(db.Products[2], 63.5f * mm, 38.1f * mm, 2.5f * mm, 0, 7.25f * mm, 15.15f * mm, 7, 3,
              kShapeRounded);
  // The gap of 6 mm between 40 mm labels means a pitch of 46 mm from one label to the next.
  ExpectSheet(db.Products[3], 40 * mm, 40 * mm, 6 * mm, 6 * mm, 16 * mm, 13.5f * mm, 6, 4, kShapeRound);
  ExpectSheet(db.Products[4], 2, 2, 0.625f, 0.5f, 0.625f, 0.625f, 4, 3, kShapeRound);
  ExpectSheet(db.Products[5], 3, 2, 0.5f, 0.5f, 1, 1, 4, 2, kShapeOval);
  // A disc's width and height are both its outer diameter; the diameter and the hole are also kept
  // in fields of their own.
  ExpectSheet(db.Products[6], 4.625f, 4.625f, 0, 0.375f, 1.9375f, 0.6875f, 2, 1, kShapeDisc);
  EXPECT_FLOAT_EQ(db.Products[6].Sheet.Diameter, 4.625f);
  EXPECT_FLOAT_EQ(db.Products[6].Sheet.HoleDiameter, 1.625f);
  ExpectSheet(db.Products[7], 1, 1, 0.5f, 0.5f, 1, 1, 2, 2, kShapeSquared);
  // The sheet's own fields hold one 2 by 2 layout, and the other goes into MoreLayouts with its
  // own gaps, offsets and counts.
  EXPECT_EQ(db.Products[7].Sheet.MoreLayouts, (std::vector<LabelLayout>{{0.5f, 0.5f, 5, 5, 2, 2}}));
  ExpectSheet(db.Products[8], 2 * in, 1 * in, 0, 0, 0.25f, 0.5f, 10, 4, kShapeSquared);
  // The description and the part keep the text as the file has it, while the number is altered: in
  // "100.1 (K)" the point becomes one underscore and the whole run " (K)" another, giving
  // TESTA-100_1_.
  EXPECT_EQ(db.Products[1].Sheet.Description, "Testa 100.1 (K) Squared Labels");
  EXPECT_EQ(db.Products[1].Brand, "Testa");
  EXPECT_EQ(db.Products[1].Part, "100.1 (K)");
  EXPECT_EQ(db.Products[4].Description, "Circle as an ellipse");
  // Each product keeps its paper; an equivalent has its part's.
  EXPECT_EQ(db.Products[0].Sheet.Paper, (SheetPaper{"US-Letter", 215.9, 279.4}));
  EXPECT_EQ(db.Products[8].Sheet.Paper, db.Products[0].Sheet.Paper);
  EXPECT_EQ(db.Products[3].Sheet.Paper, (SheetPaper{"A4", 210, 297}));

  // Two shapes, 600 columns, feet, a missing base and R40 a second time.
  const std::map<std::string, std::string> reasons = {
      {"TESTA-TWO-SHAPES", "it has labels of several shapes"},
      {"TESTA-HUGE", "a layout has not 1 to 500 rows and columns"},
      {"TESTA-FEET", "its width is not a length in pt, in, mm, cm or pc"},
      {"TESTA-NOBASE", "it is an equivalent of Testa MISSING, which is not in the database"},
      {"TESTA-R40", "its number is another product's"}};
  // Keyed by number, the map forgets order and would merge two products left out under one number;
  // the count of 5 below rules that out. TESTA-R40 is both offered and left out, since only its
  // second appearance is refused.
  std::map<std::string, std::string> leftOut;
  for (const LeftOutProduct& p : db.LeftOutProducts) leftOut[p.Number] = p.Reason;
  EXPECT_EQ(leftOut, reasons);
  EXPECT_EQ(db.LeftOut, 5u);
  EXPECT_EQ(db.FilesRead, 2u);  // paper-sizes.xml is not one of them
  ASSERT_EQ(db.SkippedFiles.size(), 2u);
  EXPECT_EQ(fs::path(db.SkippedFiles[0].Path).filename(), "b-broken-templates.xml");
  // Only a part of the reason is compared, because the XML parser's own detail may follow it.
  EXPECT_NE(db.SkippedFiles[0].Reason.find("not well-formed XML"), std::string::npos);
  EXPECT_EQ(fs::path(db.SkippedFiles[1].Path).filename(), "c-other-templates.xml");
  // This file is refused for what it contains, not for broken XML: the reason names the element
  // found there.
  EXPECT_NE(db.SkippedFiles[1].Reason.find("<Glabels-paper-sizes>"), std::string::npos);

  const std::vector<std::string> report = ProductDatabaseReport(db);
  // Two heading lines come first, then one line for each of the five products left out and one for
  // each of the two skipped files, so the skipped files begin at index 7.
  ASSERT_EQ(report.size(), 2u + 5u + 2u);
  EXPECT_EQ(report[0], "Product database: 9 products from 2 files in " + kFixtures);
  EXPECT_EQ(report[1], "Products left out: 5");
  EXPECT_EQ(report[2], "Left out: TESTA-TWO-SHAPES: it has labels of several shapes.");
  // Searching backwards from position 0 can match only at the start, so this tests the beginning
  // of the line and leaves the rest free.
  EXPECT_EQ(report[7].rfind("Skipped: " + db.SkippedFiles[0].Path + ": It is not well-formed", 0), 0u);
}

// Lengths, gaps, papers and texts a sheet cannot have, and equivalents in a
// chain or a ring: each product is left out with its reason, the rest of
// its file is read.
TEST(ProductDatabase, BoundsEveryLengthAndFollowsEquivalentsThroughAnyChain) {
  const std::string rect = R"(<Label-rectangle id="0" width="1in" height="1in" round="0">)";
  // The label argument must be an opening Label-rectangle tag, since the layout is put inside it
  // and the closing tag is added here.
  const auto product = [](const std::string& part, const std::string& attributes, const std::string& label,
                          const std::string& layout) {
    return "<Template brand=\"B\" part=\"" + part + "\" " + attributes + ">" + label + "<Layout " + layout +
           "/></Label-rectangle></Template>";
  };
  const std::string page = R"(size="US-Letter")";
  // The pitch of 1 in equals the label's side in rect, so labels touch and the gaps are zero.
  const std::string grid = R"(nx="2" ny="2" x0="0" y0="0" dx="1in" dy="1in")";
  // Each case changes one thing about a valid product. The pitch may fall below the label's side
  // but not below half of it: 0.96 in on a 1 in label is offered, 0 is refused. With a single
  // column the pitch across places nothing, so a zero there is accepted.
  const struct {
    std::string xml;
    const char* reason;  // empty: offered
  } cases[] = {
      {product("FINE", page, rect, grid), ""},
      {product("HUGE", page, R"(<Label-rectangle id="0" width="1e30in" height="1in" round="0">)", grid),
       "its label is not 0.05 to 200 in a side"},
      {product("MARGIN", page, rect, R"(nx="1" ny="1" x0="1e6in" y0="0")"), "a layout's offsets or pitch are not 0 to 200 in"},
      {product("ON-TOP", page, rect, R"(nx="2" ny="1" x0="0" y0="0" dx="0" dy="0")"),
       "a layout's pitch is less than half the label, which puts labels on top of one another"},
      {product("OVERLAP", page, rect, R"(nx="2" ny="2" x0="0" y0="0" dx="0.96in" dy="1in")"), ""},
      {product("BEHIND", page, rect, R"(nx="2" ny="1" x0="0" y0="0" dx="-1in" dy="0")"), "a layout's offsets or pitch are not 0 to 200 in"},
      {product("ONE-COLUMN", page, rect, R"(nx="1" ny="2" x0="0" y0="0" dx="0" dy="1in")"), ""},
      {product("PAPER", R"(size="Tabloid")", rect, grid), "its paper \"Tabloid\" is not one this program knows"},
      {product("TINY", R"(size="Other" width="0.001mm" height="0.001mm")", rect, grid), "its paper is not 0.05 to 200 in a side"},
      {product("LONG", page + " _description=\"" + std::string(kMaxProductText + 1, 'D') + "\"", rect, grid),
       "its description is longer than 400 bytes"},
      {R"(<Template brand="B" part="CHAIN-2" equiv="CHAIN-1"/><Template brand="B" part="CHAIN-1" equiv="FINE"/>)", ""},
      {R"(<Template brand="B" part="RING-1" equiv="RING-2"/><Template brand="B" part="RING-2" equiv="RING-1"/>)",
       "its equivalents come round to itself"},
  };
  const testing_support::TempDir dir("vellix-products-");
  std::string xml = "<Glabels-templates>";
  // All cases share one file, so each faulty product also shows that its neighbours are still
  // read, and the chain can reach FINE. CHAIN-2 stands before the CHAIN-1 it refers to, so
  // equivalents must be followed whatever their order in the file.
  for (const auto& c : cases) xml += c.xml;
  dir.write("x-templates.xml", xml + "</Glabels-templates>");
  const ProductDatabaseState db = ReadProductDatabase(dir.str());
  std::map<std::string, std::string> leftOut;
  for (const LeftOutProduct& p : db.LeftOutProducts) leftOut[p.Number] = p.Reason;
  std::set<std::string> offered;
  for (const ProductTemplate& p : db.Products) offered.insert(p.Sheet.Number);
  for (const auto& c : cases) {
    // The 6 is the length of the text part=" and takes the position to the part's first character.
    // The parts used here hold nothing that a number would replace, so "B-" and the part make the
    // number unchanged.
    const std::size_t at = c.xml.find("part=\"") + 6;
    const std::string number = "B-" + c.xml.substr(at, c.xml.find('"', at) - at);
    if (*c.reason) {
      // A product offered by mistake has no entry, so the lookup gives an empty text and the
      // comparison fails.
      EXPECT_EQ(leftOut[number], c.reason) << number;
    } else {
      EXPECT_TRUE(offered.count(number)) << number << ": " << leftOut[number];
    }
  }
  // The loop looks only at the first part in each case, so the second product of the chain and of
  // the ring is checked here.
  EXPECT_TRUE(offered.count("B-CHAIN-1"));
  EXPECT_EQ(leftOut["B-RING-2"], "its equivalents come round to itself");
}

TEST(ProductDatabase, AFileTooLargeOrAMissingFolderCostsOnlyItsOwn) {
  const testing_support::TempDir dir("vellix-products-");
  // These two fixture files hold all nine good products. They are copied in reverse order among
  // entries that cannot be read, and none of that may change the count.
  fs::copy_file(kFixtures + "/d-more-templates.xml", dir.path() / "d-more-templates.xml");
  fs::copy_file(kFixtures + "/a-sample-templates.xml", dir.path() / "a-sample-templates.xml");
  dir.write("big-templates.xml");
  // One byte over the limit is the smallest size that must be refused.
  fs::resize_file(dir.path() / "big-templates.xml", kMaxProductFileBytes + 1);
  // The folder, the dangling link and the pipe are named like product files, so the reader has to
  // turn them away by their kind.
  dir.mkdir("folder-templates.xml");
  fs::create_symlink(dir.path() / "gone.xml", dir.path() / "gone-templates.xml");
  // Opening a pipe to read normally waits until something opens it to write, so a reader that did
  // not check the kind first could hang here.
  ASSERT_EQ(mkfifo((dir.path() / "fifo-templates.xml").c_str(), 0600), 0);
  const ProductDatabaseState db = ReadProductDatabase(dir.str());
  EXPECT_EQ(db.Products.size(), 9u);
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
  // The order is checked on the list itself, since the map sorts by name.
  EXPECT_EQ(fs::path(db.SkippedFiles[3].Path).filename(), "big-templates.xml");

  // A folder that is not there is no error: the state says it is not installed and the report is a
  // single line naming the folder.
  const ProductDatabaseState none = ReadProductDatabase(dir.str() + "/missing");
  EXPECT_FALSE(none.Installed);
  EXPECT_TRUE(none.Products.empty());
  EXPECT_EQ(ProductDatabaseReport(none),
            std::vector<std::string>{"Product database: not installed (" + dir.str() + "/missing)"});
  // A state that was never read gets a different line from a folder that was looked for and not
  // found.
  EXPECT_EQ(ProductDatabaseReport(ProductDatabaseState{}), std::vector<std::string>{"Product database: none"});
}

// The database Debian installs (glabels-data), where it is installed.
TEST(InstalledProductDatabase, OffersOverAThousandProductsUnderNumbersFileNamesCarry) {
  // The test depends on what the machine has installed, so without the folder it is skipped rather
  // than failed.
  if (!fs::is_directory(kSystemProductFolder))
    GTEST_SKIP() << "the product database is not installed (Debian package glabels-data)";
  const ProductDatabaseState db = ReadProductDatabase(kSystemProductFolder);
  EXPECT_TRUE(db.SkippedFiles.empty());
  EXPECT_GE(db.Products.size(), 1000u);
  // Every product: CD/DVD labels, ovals, several layouts, chains of equivalents.
  EXPECT_EQ(db.LeftOut, 0u) << (db.LeftOutProducts.empty() ? "" : db.LeftOutProducts[0].Number + ": " +
                                                                      db.LeftOutProducts[0].Reason);
  std::set<std::string> numbers;
  for (const ProductTemplate& p : db.Products) {
    // Searches ignore case, so numbers have to differ in upper case too; insert reports false for
    // a second one that is the same.
    EXPECT_TRUE(numbers.insert(UpperCaseNumber(p.Sheet.Number)).second) << p.Sheet.Number;
    EXPECT_EQ(CheckNumberForFileName(p.Sheet.Number), "") << p.Sheet.Number;
  }
  // The result points into db.Products, so it holds only while that list is unchanged, and it is
  // null when nothing matches. The return type is written out because the two returns have
  // different types.
  const auto find = [&](const std::string& number) -> const ProductTemplate* {
    for (const ProductTemplate& p : db.Products)
      if (p.Sheet.Number == number) return &p;
    return nullptr;
  };
  const ProductTemplate* avery = find("AVERY-5160");
  const ProductTemplate* equivalent = find("AVERY-5260");
  // Both pointers are dereferenced below, so a missing product has to end the test here.
  ASSERT_TRUE(avery && equivalent);
  EXPECT_EQ(avery->Sheet.Columns, 3);
  EXPECT_EQ(avery->Sheet.Rows, 10);
  // With the number and description copied from the other product, the comparison covers
  // everything else a sheet holds, such as its measures and paper.
  LabelTemplate same = equivalent->Sheet;
  same.Number = avery->Sheet.Number;
  same.Description = avery->Sheet.Description;
  EXPECT_EQ(same, avery->Sheet) << "an equivalent has its part's sheet";
}

}  // namespace
}  // namespace vellix
