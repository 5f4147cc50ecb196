/*
 * Checks the rules that tie a label's file name to its template: number, the letter K, the name
 * the user typed, then the extension. The first tests cover which names may be typed, the next
 * ones split and build file names, and the last ones search the user folder on disk. Splitting
 * relies on the first K, which is why numbers containing that letter are refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "editor/label_file_names.h"
#include "templates/template_catalogue.h"
#include "tests/support/labels_fixture.h"

namespace vellix {
namespace {

using testing_support::LabelsTest;

TEST(CheckLabelFileName, AcceptsAndRefusesAsTheNameRulesSay) {
  const struct {
    std::string name;
    std::string message;
  } cases[] = {
      {"Invoice", ""},
      {"My Label", ""},
      {std::string(99, 'x'), ""},
      {std::string(100, 'x'), "File name too long."},
      {std::string(150, 'x') + ".", "File name too long."},  // length is checked first
      {"a.b", "Illegal character: [.] val = 46 no save!"},
      {"a/b", "Illegal character: [/] val = 47 no save!"},
      {"a\\b", "Illegal character: [\\] val = 92 no save!"},
      {"x=y:z", "Illegal character: [=] val = 61 no save!"},  // the first one found
      {"tab\there", "Illegal character: [\t] val = 9 no save!"},
      {"Caf\xC3\xA9", ""},  // letters beyond ASCII are fine
  };
  for (const auto& c : cases) EXPECT_EQ(CheckLabelFileName(c.name), c.message) << c.name;
  // The table shows only some of the forbidden characters; here each one is tried as a name of its
  // own.
  for (const char c : std::string(":\\+|/.*?><=")) EXPECT_NE(CheckLabelFileName(std::string(1, c)), "");
}

TEST(CheckLabelFileName, CountsCharactersNotBytes) {
  std::string name;
  for (int i = 0; i < 99; ++i) name += "\xC3\xA9";  // 99 characters, 198 bytes
  EXPECT_EQ(CheckLabelFileName(name), "");
  // One more letter makes 100 characters. A count in bytes would have refused the name before it,
  // which already has 198.
  EXPECT_EQ(CheckLabelFileName(name + "e"), "File name too long.");
}

TEST(LabelFileNames, TemplateAndDisplayNameComeFromTheFirstK) {
  const struct {
    std::string file, number, display;
  } cases[] = {
      {"5260KInvoice.BMP", "5260", "Invoice"},
      {"5260kInvoice.bmp", "5260", "Invoice"},
      {"ab12KMy Label.BMP", "AB12", "My Label"},
      {"5260KKite.BMP", "5260", "Kite"},
      {"Plain.bmp", "PLAIN.BMP", "Plain"},
  };
  // Only the first K splits, in either case, so "5260KKite.BMP" keeps the second one in its name.
  // Numbers come back in capitals. Without a K the whole file name counts as the number, and the
  // display name just loses its extension.
  for (const auto& c : cases) {
    EXPECT_EQ(TemplateNumberOfFile(c.file), c.number) << c.file;
    EXPECT_EQ(DisplayName(c.file), c.display) << c.file;
  }
  EXPECT_EQ(LabelWindowTitle("5260KInvoice.BMP"), "[Invoice] -- Vellix");
  EXPECT_EQ(SavedLabelPath("/opt/v/", "5260", "Invoice"), "/opt/v/user/5260KInvoice.BMP");
  const std::vector<std::string> catalogue = testing_support::SmallCatalogue();
  // The result is a position in the catalogue, or nullopt for a number that is not listed.
  EXPECT_EQ(TemplateOfFile(catalogue, "5163kbox.bmp"), 1u);
  EXPECT_EQ(TemplateOfFile(catalogue, "tallKx.bmp"), 2u);
  EXPECT_EQ(TemplateOfFile(catalogue, "9999KOld.BMP"), std::nullopt);
}

TEST(LabelFileNames, NumbersThatCannotStartAFileNameAreRefused) {
  EXPECT_EQ(CheckNumberForFileName("5260"), "");
  // With the number "5k", a label Box would be saved as "5kKBox.BMP" and read back as template 5
  // with the name KBox.
  for (const char* number : {"K12", "5k", "a/b", "a.b", "a\\b"})
    EXPECT_NE(CheckNumberForFileName(number), "") << number;
}

TEST_F(LabelsTest, SavedLabelsAreFoundWhateverTheCaseAndSorted) {
  writeFile("user/5260kb.bmp", "x");
  writeFile("user/5260KA.BMP", "x");
  writeFile("user/5260KC.Bmp", "x");
  writeFile("user/notes.txt", "x");
  writeFile("user/bmp", "x");
  std::filesystem::create_directories(dir() / "user" / "folder.bmp");
  // Sorting ignores case; by plain bytes "5260kb.bmp" would come last. The text file, the file
  // without an extension and the folder named like a picture are left out.
  EXPECT_EQ(FindSavedLabels(appDir()),
            (std::vector<std::string>{"user/5260KA.BMP", "user/5260kb.bmp", "user/5260KC.Bmp"}));
  // The second argument caps how many labels are returned.
  EXPECT_EQ(FindSavedLabels(appDir(), 2).size(), 2u);
  EXPECT_TRUE(AnySavedLabelStartsWith(appDir(), "526"));
  EXPECT_TRUE(AnySavedLabelStartsWith(appDir(), "5260k"));
  EXPECT_FALSE(AnySavedLabelStartsWith(appDir(), "5163"));
  // A file with this prefix exists, but it is no label and must not count.
  EXPECT_FALSE(AnySavedLabelStartsWith(appDir(), "notes"));
}

TEST_F(LabelsTest, AMissingUserFolderHoldsNoLabels) {
  // A folder that cannot be listed has to give an empty result, not an exception.
  EXPECT_TRUE(FindSavedLabels(appDir()).empty());
  EXPECT_FALSE(AnySavedLabelStartsWith(appDir(), ""));
}

}  // namespace
}  // namespace vellix
