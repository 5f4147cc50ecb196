// Changes to the catalogue file made one at a time on the file as it is now,
// under a lock, so that two running programs keep each other's templates,
// and never on a file that could not be read whole.
#include "templates/catalogue_update.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "editor/editor_state.h"
#include "platform/ui/error.h"
#include "templates/editor_checks.h"
#include "templates/template_catalogue.h"
#include "templates/template_field.h"
#include "templates/text_lines.h"
#include "tests/support/temp_dir.h"

namespace vellix {
namespace {

namespace fs = std::filesystem;
using Kind = CatalogueChange::Kind;

constexpr const char* k5260 = "5260,Mailing Label,2.625,1,0.125,0,0.188,0.5,10,3,3";
constexpr const char* k5163 = "5163,Shipping Label,4,2,0.1875,0,0.1625,0.5,5,2,3";

std::string Line(const std::string& number) { return number + ",Mine,1,1,0,0,0,0,1,1,1"; }

class CatalogueUpdate : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write("b1.kdt", std::string(k5260) + "\r\n" + k5163 + "\r\n");
    for (EditorState* s : {&a, &b}) {
      s->AppDir = dir.appDir();
      LoadTemplateCatalogue(*s);
    }
  }
  std::vector<std::string> fileLines() const { return ReadCatalogueFile(dir.appDir() + "b1.kdt"); }

  testing_support::TempDir dir{"vellix-update-"};
  EditorState a, b;  // two programs that read the catalogue at start
};

TEST_F(CatalogueUpdate, AnInstanceThatReadItEarlierKeepsTheOthersNewTemplate) {
  EXPECT_EQ(ApplyCatalogueChange(a, {Kind::Add, Line("9101"), {}}), "");
  EXPECT_EQ(ApplyCatalogueChange(b, {Kind::Add, Line("9102"), {}}), "");
  const std::vector<std::string> both = {k5260, k5163, Line("9101"), Line("9102")};
  EXPECT_EQ(fileLines(), both);
  EXPECT_EQ(b.TemplateCatalogue, both);
  // The number the other took meanwhile is refused, and nothing is written.
  EXPECT_EQ(ApplyCatalogueChange(a, {Kind::Add, Line("9102"), {}}), kNumberUsed);
  EXPECT_EQ(fileLines(), both);
}

TEST_F(CatalogueUpdate, EditsAndDeletionsChangeOnlyTheirLine) {
  ASSERT_EQ(ApplyCatalogueChange(a, {Kind::Add, Line("9101"), {}}), "");
  // b still has the catalogue of the start.
  const std::string edited = "5163,Edited,4,2,0.1875,0,0.1625,0.5,5,2,1";
  ASSERT_EQ(ApplyCatalogueChange(b, {Kind::Replace, edited, k5163}), "");
  EXPECT_EQ(fileLines(), (std::vector<std::string>{k5260, edited, Line("9101")}));
  // a edits 5163 too, from its old copy: found by number, the edit holds.
  const std::string again = "5163,Again,4,2,0.1875,0,0.1625,0.5,5,2,2";
  ASSERT_EQ(ApplyCatalogueChange(a, {Kind::Replace, again, k5163}), "");
  EXPECT_EQ(fileLines(), (std::vector<std::string>{k5260, again, Line("9101")}));
  ASSERT_EQ(ApplyCatalogueChange(b, {Kind::Delete, {}, k5260}), "");
  EXPECT_EQ(fileLines(), (std::vector<std::string>{again, Line("9101")}));
  // An edit of a template the other deleted is kept, at the end.
  const std::string revived = "5260,Revived,2.625,1,0.125,0,0.188,0.5,10,3,3";
  ASSERT_EQ(ApplyCatalogueChange(a, {Kind::Replace, revived, k5260}), "");
  EXPECT_EQ(fileLines(), (std::vector<std::string>{again, Line("9101"), revived}));
  EXPECT_EQ(a.TemplateCatalogue, fileLines());
}

TEST_F(CatalogueUpdate, AMissingFileIsStartedAndOneNotReadWholeIsNeverWritten) {
  fs::remove(dir.path() / "b1.kdt");
  ASSERT_EQ(ApplyCatalogueChange(a, {Kind::Add, Line("1"), {}}), "");
  EXPECT_EQ(fileLines(), std::vector<std::string>{Line("1")});

  // A catalogue over the read limit (as one that could not be read at start).
  fs::resize_file(dir.path() / "b1.kdt", kMaxTextFileBytes + 1);
  a.TemplateCatalogue = {};
  try {
    ApplyCatalogueChange(a, {Kind::Add, Line("2"), {}});
    ADD_FAILURE() << "written";
  } catch (const platform::Error& e) {
    EXPECT_NE(std::string(e.what()).find("could not be read whole"), std::string::npos) << e.what();
  }
  EXPECT_EQ(fs::file_size(dir.path() / "b1.kdt"), kMaxTextFileBytes + 1);
  EXPECT_TRUE(a.TemplateCatalogue.empty());
}

TEST_F(CatalogueUpdate, AFileThatCannotBeReadIsNotWritten) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser reads every file";
  fs::permissions(dir.path() / "b1.kdt", fs::perms::owner_write);
  EXPECT_THROW(ApplyCatalogueChange(a, {Kind::Add, Line("2"), {}}), platform::Error);
  fs::permissions(dir.path() / "b1.kdt", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fileLines(), (std::vector<std::string>{k5260, k5163}));
}

// Two programs adding templates at the same moment, each a slow writer (it
// waits between reading and writing): the lock makes the other wait, so no
// change is lost.
TEST_F(CatalogueUpdate, TwoProcessesAddingAtOnceLoseNothing) {
  constexpr int kEach = 15;
  const auto adder = [&](const std::string& prefix) {
    EditorState state;
    state.AppDir = dir.appDir();
    LoadTemplateCatalogue(state);
    for (int i = 0; i < kEach; ++i) {
      const std::string refused = ApplyCatalogueChange(
          state, {Kind::Add, Line(prefix + std::to_string(i)), {}},
          [] { std::this_thread::sleep_for(std::chrono::milliseconds(3)); });
      if (!refused.empty()) return 1;
    }
    return 0;
  };
  std::vector<pid_t> children;
  for (const char* prefix : {"A", "B"}) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      int status = 1;
      try {
        status = adder(prefix);
      } catch (...) {
      }
      ::_exit(status);
    }
    children.push_back(pid);
  }
  for (const pid_t pid : children) {
    int status = -1;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  std::set<std::string> numbers;
  for (const std::string& line : fileLines()) numbers.insert(TemplateField(line, 1));
  EXPECT_EQ(numbers.size(), 2u + 2 * kEach);
  for (int i = 0; i < kEach; ++i) {
    EXPECT_TRUE(numbers.count("A" + std::to_string(i))) << i;
    EXPECT_TRUE(numbers.count("B" + std::to_string(i))) << i;
  }
}

}  // namespace
}  // namespace vellix
