/*
 * Checks the template catalogue in three ways: loading and saving b1.kdt in a temporary program
 * folder, finding a template by number in a list of lines, and judging the contents of the shipped
 * catalogue. The file tests share a state whose AppDir points into the temporary folder, so
 * loading and saving reach the same b1.kdt that a test handles as raw bytes. The shipped-data
 * tests split the real file into lines, parse them and compare the results with paper sizes and,
 * where it is installed, with the system's product database.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "editor/editor_state.h"
#include "platform/ui/error.h"
#include "printing/paper_choice.h"
#include "templates/product_database.h"
#include "templates/template_catalogue.h"
#include "templates/template_field.h"
#include "templates/template_line.h"
#include "templates/text_lines.h"
#include "tests/support/temp_dir.h"

namespace vellix {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadFileBytes;
using testing_support::TempDir;
using testing_support::WriteFileBytes;

// Gives each test its own folder and state, so no catalogue passes from one test to the next. The
// folder has no b1.kdt until a test writes one.
class CatalogueFileTest : public ::testing::Test {
 protected:
  void SetUp() override { state.AppDir = temp.appDir(); }

  TempDir temp{"vellix-catalogue-"};
  // Refers into temp, so temp must stay declared above it: members are initialised in the order of
  // their declaration.
  const fs::path& dir = temp.path();
  EditorState state;
};

TEST_F(CatalogueFileTest, ReadsAnyLineEndAndDropsBlankLines) {
  // Covers CR LF, a lone LF and a lone CR. A line of a space and a tab counts as blank, and the
  // last line is kept without a line end.
  WriteFileBytes(dir / "b1.kdt", "a,1\r\nb,2\nc,3\rd,4\r\n\r\n \t\r\n\n\re,5");
  LoadTemplateCatalogue(state);
  EXPECT_EQ(state.TemplateCatalogue, (std::vector<std::string>{"a,1", "b,2", "c,3", "d,4", "e,5"}));
}

// Ten megabytes of blank lines hold no template and cost no memory.
TEST_F(CatalogueFileTest, ACatalogueOfBlankLinesIsEmpty) {
  WriteFileBytes(dir / "b1.kdt", std::string(5u << 20, '\n') + "a,1\r\n" + std::string(5u << 20, '\r'));
  LoadTemplateCatalogue(state);
  EXPECT_EQ(state.TemplateCatalogue, std::vector<std::string>{"a,1"});
  // Looks at the capacity, not the size: a vector that had held the blank lines and then dropped
  // them would still own their room.
  EXPECT_LT(state.TemplateCatalogue.capacity(), 16u);
}

TEST_F(CatalogueFileTest, WritesCrLfAndReadsItBack) {
  state.TemplateCatalogue = {"5260,Mailing Label,2.625,1,0.125,0,0.188,0.5,10,3,3", "x"};
  SaveTemplateCatalogue(state);
  // Compares raw bytes, since loading accepts several line ends and would hide a wrong one.
  EXPECT_EQ(ReadFileBytes(dir / "b1.kdt"),
            "5260,Mailing Label,2.625,1,0.125,0,0.188,0.5,10,3,3\r\nx\r\n");
  const auto written = state.TemplateCatalogue;
  state.TemplateCatalogue.clear();
  LoadTemplateCatalogue(state);
  EXPECT_EQ(state.TemplateCatalogue, written);
}

TEST_F(CatalogueFileTest, MissingFileThrowsAndKeepsTheList) {
  state.TemplateCatalogue = {"kept"};
  EXPECT_THROW(LoadTemplateCatalogue(state), platform::Error);
  EXPECT_EQ(state.TemplateCatalogue, std::vector<std::string>{"kept"});
}

TEST_F(CatalogueFileTest, UnwritableCatalogueThrowsTheFileMessage) {
  // The slash is needed: the expected file name is AppDir with b1.kdt put straight after it.
  state.AppDir = (dir / "missing-folder").string() + "/";
  state.TemplateCatalogue = {"new"};
  try {
    SaveTemplateCatalogue(state);
    FAIL() << "no error";
  } catch (const platform::Error& e) {
    // rfind from position 0 tests for a prefix; whatever follows the file name is left open.
    EXPECT_EQ(std::string(e.what()).rfind("Cannot create file \"" + state.AppDir + "b1.kdt\"", 0), 0u)
        << e.what();
  }
}

TEST(FindTemplate, IgnoresLetterCaseAndTakesTheFirstMatch) {
  const std::vector<std::string> catalogue = {
      "a12,First,1,1,0,0,0,0,1,1,1", "A12,Second,1,1,0,0,0,0,1,1,1", "",
      "B7,Third,1,1,0,0,0,0,1,1,1"};
  EXPECT_EQ(FindTemplate(catalogue, "A12"), 0u);
  EXPECT_EQ(FindTemplate(catalogue, "a12"), 0u);
  EXPECT_EQ(FindTemplate(catalogue, "b7"), 3u);
  EXPECT_EQ(FindTemplate(catalogue, "B"), std::nullopt);
  EXPECT_EQ(FindTemplate(catalogue, ""), 2u);  // the empty line has an empty number
}

// The catalogue shipped beside the program.
TEST(ShippedCatalogue, HoldsWellFormedDistinctSheetsThatFitTheirPage) {
  const std::string bytes = ReadFileBytes(fs::path(VELLIX_DATA_DIR) / "b1.kdt");
  ASSERT_FALSE(bytes.empty());
  const auto lines = SplitTextLines(bytes);
  EXPECT_EQ(JoinTextLines(lines), bytes) << "every line ends in CR LF";
  ASSERT_GE(lines.size(), 40u);
  EXPECT_EQ(lines[0], "5260,Mailing Label,2.625,1,0.125,0,0.188,0.5,10,3,3");
  std::set<std::string> numbers;
  std::set<std::string> papers;
  for (const std::string& line : lines) {
    std::string why;
    const auto t = ParseTemplateLine(line, &why);
    ASSERT_TRUE(t) << line << ": " << why;
    EXPECT_EQ(t->Number.find_first_of("Kk,/\\ "), std::string::npos) << line;
    EXPECT_LE(t->Description.size(), 25u) << line;
    // second is false when the number was already in the set. Upper case makes a12 and A12
    // duplicates, as FindTemplate would only ever reach the first.
    EXPECT_TRUE(numbers.insert(UpperCaseNumber(t->Number)).second) << "duplicate " << line;
    EXPECT_GE(t->Shape, 1);
    EXPECT_LE(t->Shape, 3);
    // Made for US Letter or A4, and every label on it, whichever the
    // system's default paper is.
    for (const DefaultPaper preferred : {DefaultPaper::Letter, DefaultPaper::A4}) {
      const PaperSize paper = PaperForSheet(*t, preferred);
      EXPECT_TRUE(paper.name == "Letter" || paper.name == "A4") << line << ": " << paper.name;
      const SheetExtent labels = LabelsExtent(*t);
      // Paper is measured in millimetres and labels in inches, hence 25.4; 0.005 inches allow for
      // rounded measures.
      EXPECT_LE(labels.across, paper.widthMm / 25.4 + 0.005) << line;
      EXPECT_LE(labels.down, paper.heightMm / 25.4 + 0.005) << line;
    }
    papers.insert(PaperForSheet(*t, DefaultPaper::Letter).name);
  }
  EXPECT_EQ(papers, (std::set<std::string>{"Letter", "A4"}));
}

// Every shipped sheet is a real product: equal, within 0.005 inches on
// every length and exactly in its counts and shape, to a product of the
// database Debian installs (glabels-data).
TEST(ShippedCatalogue, EverySheetIsARealProduct) {
  if (!fs::is_directory(kSystemProductFolder))
    GTEST_SKIP() << "the product database is not installed (Debian package glabels-data)";
  const ProductDatabaseState db = ReadProductDatabase(kSystemProductFolder);
  ASSERT_FALSE(db.Products.empty());
  const auto same = [](const LabelTemplate& a, const LabelTemplate& b) {
    const float lengths[][2] = {{a.Width, b.Width},           {a.Height, b.Height},
                                {a.HSpace, b.HSpace},         {a.VSpace, b.VSpace},
                                {a.LeftMargin, b.LeftMargin}, {a.TopMargin, b.TopMargin}};
    // A width of 2.625 matches 2.628 but not 2.635.
    for (const auto& l : lengths)
      if (std::abs(l[0] - l[1]) > 0.005f) return false;
    return a.Rows == b.Rows && a.Columns == b.Columns && a.Shape == b.Shape;
  };
  const auto lines = SplitTextLines(ReadFileBytes(fs::path(VELLIX_DATA_DIR) / "b1.kdt"));
  for (const std::string& line : lines) {
    const auto t = ParseTemplateLine(line);
    ASSERT_TRUE(t) << line;
    const bool real = std::any_of(db.Products.begin(), db.Products.end(),
                                  [&](const ProductTemplate& p) { return same(*t, p.Sheet); });
    EXPECT_TRUE(real) << line << " is no product of " << kSystemProductFolder;
    // Every number offered names one template: no product has a shipped
    // sheet's number.
    for (const ProductTemplate& p : db.Products)
      EXPECT_NE(UpperCaseNumber(p.Sheet.Number), UpperCaseNumber(t->Number)) << line;
  }
}

}  // namespace
}  // namespace vellix
