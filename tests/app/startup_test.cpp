/*
 * Checks start-up from finding the program's folder to the first activation of the window. The
 * path helpers and ChooseAppDir decide where data lives, seeding a user folder from shipped data
 * when needed; InitEditorState then sets the start values and clears stale partial files.
 * RunFirstActivation sizes the canvas, loads the catalogue and reads the settings, reaching the
 * window through hooks that the tests replace with log entries. It needs a state that
 * InitEditorState has prepared, and runs once per state.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/startup.h"
#include "editor/editor_state.h"
#include "platform/ui/error.h"
#include "tests/support/temp_dir.h"

namespace vellix {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadFileBytes;
using testing_support::TempDir;
using testing_support::WriteFileBytes;

TEST(AppDirOf, KeepsTheDirectoryWithItsSlash) {
  EXPECT_EQ(AppDirOf("/opt/vellix/vellix"), "/opt/vellix/");
  EXPECT_EQ(AppDirOf("/vellix"), "/");
  // A bare name has no slash to cut at, so the current folder is given, still with a trailing
  // slash.
  EXPECT_EQ(AppDirOf("vellix"), "./");
  // A path longer than 255 characters is kept whole.
  const std::string deep = "/" + std::string(300, 'd') + "/sub/";
  EXPECT_EQ(AppDirOf(deep + "vellix"), deep);
}

TEST(ExecutablePath, IsTheRunningTestProgram) {
  const std::string path = ExecutablePath();
  // On Linux /proc/self/exe links to the running program. equivalent() compares the files
  // themselves, so a different spelling of the path does not matter.
  EXPECT_TRUE(fs::equivalent(path, "/proc/self/exe")) << path;
  EXPECT_EQ(AppDirOf(path), fs::path(path).parent_path().string() + "/");
}

// Program folders as a build tree, an unpacked folder or an installation
// lay them out, and the user's data folder beside them.
class AppDirTest : public ::testing::Test {
 protected:
  // Creates the missing parent folders first, so a test can lay out a whole tree by naming its
  // files.
  void Write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    WriteFileBytes(file, bytes);
  }
  static std::string Read(const fs::path& file) { return ReadFileBytes(file); }
  // Folder strings carry a trailing slash throughout the start-up code, while fs::path drops none
  // and adds none by itself.
  static std::string Dir(const fs::path& dir) { return dir.string() + "/"; }

  TempDir temp{"vellix-appdir-"};
  const fs::path& root = temp.path();
};

TEST_F(AppDirTest, WritableFolderWithItsDataIsTheProgramsOwn) {
  Write(root / "app/vellix", "program");
  Write(root / "app/b1.kdt", "catalogue");
  const std::string user = Dir(root / "home/vellix");
  // The arguments are the program's folder, whether it is writable, the user's data folder and the
  // program's file name, which seeding leaves out.
  EXPECT_EQ(ChooseAppDir(Dir(root / "app"), true, user, "vellix"), Dir(root / "app"));
  EXPECT_FALSE(fs::exists(user)) << "nothing is seeded";
}

TEST_F(AppDirTest, ProgramWithoutShippedDataKeepsItsFolder) {
  EXPECT_EQ(ShippedDataDir(Dir(root / "bin")), "");
  // Passed as not writable, yet it is still chosen: with no shipped data there is nothing to seed
  // a user folder from.
  EXPECT_EQ(ChooseAppDir(Dir(root / "bin"), false, Dir(root / "home"), "vellix"), Dir(root / "bin"));
  EXPECT_FALSE(fs::exists(root / "home"));
}

TEST_F(AppDirTest, InstalledProgramUsesTheSeededUserFolder) {
  const fs::path share = root / "prefix/share/vellix";
  Write(root / "prefix/bin/vellix", "program");
  Write(share / "b1.kdt", "shipped catalogue");
  Write(share / "pa00.kdt", "tile");
  Write(share / "help/vellix.htm", "guide");
  // Shipped data is looked for beside bin, so prefix/bin leads to prefix/share/vellix.
  EXPECT_EQ(ShippedDataDir(Dir(root / "prefix/bin")), Dir(share));

  // The user already has a catalogue of their own: it stays.
  const fs::path user = root / "home/.local/share/vellix";
  Write(user / "b1.kdt", "my catalogue");
  EXPECT_EQ(ChooseAppDir(Dir(root / "prefix/bin"), true, Dir(user), "vellix"), Dir(user))
      << "an installed program uses the user's folder even where bin/ is writable";
  // Seeding copies only files the user lacks, so their own catalogue survives while the tile and
  // the help page arrive.
  EXPECT_EQ(Read(user / "b1.kdt"), "my catalogue");
  EXPECT_EQ(Read(user / "pa00.kdt"), "tile");
  EXPECT_EQ(Read(user / "help/vellix.htm"), "guide");

  // A later start keeps the user's changes and adds only what is new.
  Write(user / "pa00.kdt", "my tile");
  Write(share / "pa01.kdt", "new tile");
  // Now passed as not writable, and the user's folder is seeded just the same. Only the effect on
  // the files matters here, so the result is dropped.
  ChooseAppDir(Dir(root / "prefix/bin"), false, Dir(user), "vellix");
  EXPECT_EQ(Read(user / "pa00.kdt"), "my tile");
  EXPECT_EQ(Read(user / "pa01.kdt"), "new tile");
  EXPECT_EQ(Read(share / "b1.kdt"), "shipped catalogue") << "the installation is untouched";
  // Walks the subfolders too, so a temporary copy left beside a nested file is also found.
  for (const auto& entry : fs::recursive_directory_iterator(user))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(AppDirTest, ReadOnlyUnpackedFolderSeedsTheUserFolderWithoutTheProgram) {
  Write(root / "opt/vellix", "program");
  Write(root / "opt/b1.kdt", "catalogue");
  Write(root / "opt/textures/wood/oak.jpg", "jpeg");
  const fs::path user = root / "data/vellix";
  EXPECT_EQ(ChooseAppDir(Dir(root / "opt"), false, Dir(user), "vellix"), Dir(user));
  EXPECT_EQ(Read(user / "b1.kdt"), "catalogue");
  EXPECT_EQ(Read(user / "textures/wood/oak.jpg"), "jpeg");
  // Data and program share one folder here, so the copy has to skip the program by its name.
  EXPECT_FALSE(fs::exists(user / "vellix"));
}

TEST_F(AppDirTest, UnmakeableUserFolderFallsBackToTheShippedData) {
  Write(root / "prefix/share/vellix/b1.kdt", "catalogue");
  Write(root / "home", "a file where the folder should be");
  // The file named home blocks the creation of home/vellix. The shipped folder is returned instead
  // of an error, so the program can still read its data.
  EXPECT_EQ(ChooseAppDir(Dir(root / "prefix/bin"), false, Dir(root / "home/vellix"), "vellix"),
            Dir(root / "prefix/share/vellix"));
  std::string error;
  // Called directly, seeding reports the same obstacle by returning false and filling in the
  // message; it does not throw.
  EXPECT_FALSE(SeedUserDataDir(Dir(root / "prefix/share/vellix"), Dir(root / "home/vellix"), "", error));
  EXPECT_NE(error.find("Cannot create folder"), std::string::npos) << error;
}

// Sets an environment variable for one scope, or unsets it for a null value.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string at once, because the pointer from getenv() may no longer hold the old
    // value after setenv() or unsetenv().
    if (const char* old = std::getenv(name)) old_ = old;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  // An empty optional means the variable did not exist before, so it is removed again rather than
  // set to an empty string.
  ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
  // A copy would restore the variable a second time, possibly after someone else had changed it.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object; string literals do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(UserDataDir, FollowsTheXdgRule) {
  struct Case {
    const char* xdgDataHome;
    const char* home;
    const char* expected;
  };
  // An absolute XDG_DATA_HOME wins, with or without a trailing slash. An unset, empty or relative
  // one falls back to .local/share under HOME, and with neither variable set the result is empty.
  const Case cases[] = {
      {"/x/data", "/home/u", "/x/data/vellix/"},
      {"/x/data/", "/home/u", "/x/data/vellix/"},
      {nullptr, "/home/u", "/home/u/.local/share/vellix/"},
      {"", "/home/u", "/home/u/.local/share/vellix/"},
      {"relative/data", "/home/u", "/home/u/.local/share/vellix/"},
      {nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    // Both variables are put back at the end of each round, so no row sees the values of the one
    // before.
    ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
    ScopedEnv home("HOME", c.home);
    // Streaming a null char pointer is not allowed, so an unset variable is shown by a word
    // instead.
    EXPECT_EQ(UserDataDir(), c.expected) << (c.xdgDataHome ? c.xdgDataHome : "(unset)");
  }
}

TEST(InitEditorState, PutsTheStartUpValuesInForceAndKeepsTheCanvasWindow) {
  EditorState state;
  int repaints = 0;
  state.CanvasWindow.onChanged = [&](const gdi::Rect&) { ++repaints; };
  // These fields get values unlike the start-up ones, so the checks below fail for any that
  // InitEditorState leaves alone.
  state.CurrentLabelFile = "/tmp/user/5260Kold.BMP";
  state.CurrentTool = 31;
  state.FirstActivation = false;
  state.TemplateCatalogue = {"x"};
  state.CurrentTemplate.Number = "9";

  InitEditorState(state, "/opt/vellix/vellix");
  EXPECT_EQ(state.AppDir, "/opt/vellix/");
  EXPECT_EQ(state.CurrentLabelFile, "");
  EXPECT_EQ(state.CurrentTool, 1);
  EXPECT_TRUE(state.FirstActivation);
  EXPECT_TRUE(state.TemplateCatalogue.empty());
  EXPECT_EQ(state.CurrentTemplate, BuiltInTemplate());
  EXPECT_EQ(state.PrimaryColor, 0xFF0000u);
  EXPECT_EQ(state.SecondaryColor, 0xFFFFFFu);
  EXPECT_EQ(state.ColorTable[60], gdi::kWhite);
  EXPECT_EQ(state.ColorTable[69], gdi::kBlack);
  EXPECT_EQ(state.LabelPalette.declaredEntries, 240);
  EXPECT_EQ(state.FontFace, "Arial");
  EXPECT_EQ(state.RotationAngle, 45);
  EXPECT_EQ(state.ModifierList, ModifierListKind::None);
  EXPECT_TRUE(state.Snapshot.picture().empty());

  state.CanvasWindow.resizeClient(4, 4);
  // The counter has run since before InitEditorState, so exactly 1 also shows that the
  // initialisation itself caused no repaint.
  EXPECT_EQ(repaints, 1) << "the panel's repaint hook survives";
}

// Runs the first activation without a window: the hooks write what they are asked to do into log,
// and the tests compare its order and content. Files go into a temporary program folder.
class FirstActivationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only the folder part of this path counts; no program file has to exist there.
    InitEditorState(state, (dir / "vellix").string());
    hooks.processMessages = [&] { log.push_back("messages"); };
    hooks.clientSize = [&] {
      log.push_back("size");
      // The client area that the expected canvas positions and sizes in the tests are worked out
      // from.
      return CanvasSize{1000, 700};
    };
    hooks.placeCanvasPanel = [&](const CanvasPanelBounds& b) {
      log.push_back("place " + std::to_string(b.x) + "," + std::to_string(b.y) + " " +
                    std::to_string(b.width) + "x" + std::to_string(b.height));
      // Notes the flag at the moment of placing, since after the run it can no longer be seen
      // whether it was still set then.
      firstActivationWhenPlaced = state.FirstActivation;
    };
    hooks.uncheckSettingsItems = [&] { log.push_back("uncheck"); };
    hooks.checkSettingsItems = [&](const SettingsMenuTicks& t) {
      // Writes one mark per tick, so mode 2 without the warning reads "check 2" and mode 1 with it
      // reads "check 1w".
      log.push_back(std::string("check ") + (t.compression ? "1" : "") + (t.clipped ? "2" : "") +
                    (t.noPrint ? "3" : "") + (t.showWarning ? "w" : ""));
    };
  }
  void WriteFile(const char* name, const std::string& bytes) { temp.write(name, bytes); }

  TempDir temp{"vellix-startup-"};
  const fs::path& dir = temp.path();
  EditorState state;
  FirstActivationHooks hooks;
  std::vector<std::string> log;
  bool firstActivationWhenPlaced = false;
};

// What a write killed half-way left behind goes at the next start, from
// every folder the program writes; a partial file of a write that may still
// be running in another instance, and anything not ours, stays.
TEST_F(FirstActivationTest, StartingRemovesStalePartialFilesOfOursOnly) {
  const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
  // Three forms of partial file name, one each in the program folder, user and print.
  const std::vector<std::string> stale = {".b1.kdt.vellix-Ab12Cd.tmp", "user/.5260KTest.BMP.1f2e3d4c.tmp",
                                          "print/.Vellix.pdf.partial.pdf"};
  // Each is kept for its own reason: the first is recent, the second is a finished label, the
  // third does not have the form of a partial name of ours, and the last lies in a folder that is
  // not cleaned.
  const std::vector<std::string> kept = {".Vellix.ini.vellix-Ab12Cd.tmp", "user/5260KTest.BMP",
                                         "user/.hidden.tmp", "textures/.t.bmp.vellix-Ab12Cd.tmp"};
  for (const std::string& name : stale) {
    fs::create_directories((dir / name).parent_path());
    WriteFile(name.c_str(), "partial");
    // Set after the write, which would otherwise stamp the file with the current time.
    fs::last_write_time(dir / name, old);
  }
  for (const std::string& name : kept) {
    fs::create_directories((dir / name).parent_path());
    WriteFile(name.c_str(), "keep");
    // This file keeps its fresh time and so stands for a write still under way; the others are
    // aged so that their name or place alone must save them.
    if (name != ".Vellix.ini.vellix-Ab12Cd.tmp") fs::last_write_time(dir / name, old);
  }
  // SetUp already ran this once on the empty folder; the second call is the start that finds the
  // files.
  InitEditorState(state, (dir / "vellix").string());
  for (const std::string& name : stale) EXPECT_FALSE(fs::exists(dir / name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(dir / name)) << name;
}

TEST_F(FirstActivationTest, RunsItsStepsInOrderOnce) {
  WriteFile("b1.kdt", "5160,Address Label,2.625,1,0.125,0,0.188,0.5,10,3,3\r\n");
  WriteFile("Vellix.ini", "2\r\n0\r\n");
  RunFirstActivation(state, hooks);
  // The panel takes the full client width of 1000, and its height follows the 2.625 by 1 inch
  // label: 1000 / 2.625 = 380.95, rounded to 381. The old ticks are cleared before the new ones
  // are set.
  EXPECT_EQ(log, (std::vector<std::string>{"messages", "size", "place 0,72 1000x381", "messages",
                                           "uncheck", "messages", "check 2"}));
  EXPECT_TRUE(firstActivationWhenPlaced);
  EXPECT_FALSE(state.FirstActivation);
  EXPECT_EQ(state.CanvasWidth, 1000);
  EXPECT_EQ(state.CanvasHeight, 381);
  EXPECT_EQ(state.TemplateCatalogue.size(), 1u);
  EXPECT_EQ(state.MarginMode, 2);
  EXPECT_EQ(state.ShowMarginWarning, 0);
  EXPECT_EQ(state.CurrentTemplate, BuiltInTemplate()) << "the catalogue is not looked up";

  // Later activations (after a dialog closes) do nothing.
  log.clear();
  // Different settings, so a second read would show up as mode 3.
  WriteFile("Vellix.ini", "3\r\n1\r\n");
  RunFirstActivation(state, hooks);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(state.MarginMode, 2);
}

TEST_F(FirstActivationTest, ShowsTheBlankLabelAndItsSnapshot) {
  // An empty catalogue is accepted; the file only has to exist.
  WriteFile("b1.kdt", "");
  WriteFile("Vellix.ini", "1\r\n1\r\n");
  RunFirstActivation(state, hooks);
  const gdi::Bitmap& canvas = state.CanvasWindow.pixels();
  // The drawing area is 2 pixels smaller each way than the 1000 x 381 panel. The checks are fatal
  // because the pixels read below must lie inside it.
  ASSERT_EQ(canvas.width(), 998);
  ASSERT_EQ(canvas.height(), 379);
  EXPECT_EQ(canvas.at(0, 0), gdi::kBlack) << "rounded corner";
  EXPECT_EQ(canvas.at(499, 190), gdi::kWhite);
  EXPECT_EQ(state.Snapshot.picture().at(0, 0), gdi::kBlack);
  EXPECT_EQ(state.Snapshot.picture().at(499, 190), gdi::kWhite);
  // The snapshot covers the full panel width, so column 999 is its last one, outside the 998
  // columns of the canvas window.
  EXPECT_EQ(state.Snapshot.picture().at(999, 190), gdi::kBlack) << "the border";
}

TEST_F(FirstActivationTest, MissingCatalogueStopsTheStepForGood) {
  // A valid settings file, so that a mode of 0 afterwards shows the run stopped before reading it.
  WriteFile("Vellix.ini", "2\r\n0\r\n");
  EXPECT_THROW(RunFirstActivation(state, hooks), platform::Error);
  // The flag is cleared before the catalogue is loaded, so the exception does not lead to another
  // attempt at the next activation.
  EXPECT_FALSE(state.FirstActivation);
  EXPECT_TRUE(state.TemplateCatalogue.empty());
  EXPECT_EQ(state.MarginMode, 0) << "the settings are not read";
  EXPECT_EQ(log.back(), "messages") << "nothing is ticked";
  log.clear();
  RunFirstActivation(state, hooks);
  EXPECT_TRUE(log.empty()) << "not tried again";
}

TEST_F(FirstActivationTest, MalformedSettingsTickNothing) {
  WriteFile("b1.kdt", "5160,Address Label,2.625,1,0.125,0,0.188,0.5,10,3,3\r\n");
  WriteFile("Vellix.ini", "3\r\nno\r\n");
  EXPECT_THROW(RunFirstActivation(state, hooks), platform::Error);
  EXPECT_EQ(state.TemplateCatalogue.size(), 1u);
  // The first line was stored before the second failed, so the mode is 3 although no menu item was
  // ticked for it.
  EXPECT_EQ(state.MarginMode, 3);
  EXPECT_EQ(state.ShowMarginWarning, 0);
  EXPECT_EQ(log.back(), "messages");
}

TEST_F(FirstActivationTest, FirstRunWithoutSettingsCreatesThem) {
  WriteFile("b1.kdt", "");
  RunFirstActivation(state, hooks);
  // The defaults written to the new file, 1 and 1, are also the ones ticked: compression and the
  // warning.
  EXPECT_EQ(log.back(), "check 1w");
  EXPECT_TRUE(fs::exists(dir / "Vellix.ini"));
}

}  // namespace
}  // namespace vellix
