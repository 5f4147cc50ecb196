/*
 * Checks how the margin mode and the margin warning travel between EditorState and Vellix.ini in
 * the program folder. The file holds one integer per line, mode first, and reading it when it does
 * not exist creates it with defaults. Reading stores the first value before it parses the second,
 * so a failure can leave the state half updated. TicksForSettings then turns the two values into
 * menu ticks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/settings_file.h"
#include "editor/editor_state.h"
#include "platform/ui/error.h"
#include "tests/support/temp_dir.h"

namespace vellix {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadFileBytes;
using testing_support::TempDir;
using testing_support::WriteFileBytes;

class SettingsFileTest : public ::testing::Test {
 protected:
  // The read and write calls find the file through AppDir, so it must point into the temporary
  // folder before either runs.
  void SetUp() override { state.AppDir = temp.appDir(); }

  fs::path File() const { return dir / "Vellix.ini"; }
  void Write(const std::string& bytes) { WriteFileBytes(File(), bytes); }
  std::string Read() const { return ReadFileBytes(File()); }

  // Must stay declared before dir, which refers to the path held inside it; members are
  // initialised in declaration order.
  TempDir temp{"vellix-settings-"};
  const fs::path& dir = temp.path();
  EditorState state;
};

TEST_F(SettingsFileTest, FirstRunCreatesTheFileWithCompressionAndWarning) {
  ReadSettingsFile(state);
  EXPECT_EQ(state.MarginMode, 1);
  EXPECT_EQ(state.ShowMarginWarning, 1);
  // Both defaults are written out, so a later start finds a complete file.
  EXPECT_EQ(Read(), "1\r\n1\r\n");
  EXPECT_EQ(TicksForSettings(state.MarginMode, state.ShowMarginWarning),
            (SettingsMenuTicks{true, false, false, true}));
}

TEST_F(SettingsFileTest, ValidFilesSetTheValuesAndTicks) {
  // The rows also vary the line breaks: CR LF, a lone LF and a lone CR all separate lines, the
  // last line may lack its break, and lines after the second are ignored.
  const struct {
    const char* bytes;
    int mode, warning;
    // Compression, clipped, no print and warning, in that order. The first three go with modes 1,
    // 2 and 3, and the warning is ticked for 1 only: a stored 5 is kept but leaves it unticked.
    SettingsMenuTicks ticks;
  } cases[] = {
      {"3\r\n0\r\n", 3, 0, {false, false, true, false}},
      {"2\r\n1\r\n", 2, 1, {false, true, false, true}},
      {"7\n1", 7, 1, {false, false, false, true}},  // no margin item for mode 7
      {"1\r0\rextra\r\n", 1, 0, {true, false, false, false}},
      {"-2\r\n5\r\n", -2, 5, {false, false, false, false}},
  };
  for (const auto& c : cases) {
    Write(c.bytes);
    // The state is shared by all rows, so it is cleared to keep one row's values from passing for
    // the next one's.
    state.MarginMode = state.ShowMarginWarning = 0;
    ReadSettingsFile(state);
    EXPECT_EQ(state.MarginMode, c.mode) << c.bytes;
    EXPECT_EQ(state.ShowMarginWarning, c.warning) << c.bytes;
    EXPECT_EQ(TicksForSettings(state.MarginMode, state.ShowMarginWarning), c.ticks) << c.bytes;
  }
}

TEST_F(SettingsFileTest, MalformedFilesAreReportedAndKeepWhatWasRead) {
  const struct {
    const char* bytes;
    const char* message;
    // The mode left in the state after the error: 2 where the first line was good and the second
    // failed, 0 where the first line itself failed. An empty file counts as malformed, not as a
    // first run, and blanks around a number are refused.
    int mode;
  } cases[] = {
      {" 2 \r\n1\r\n", "' 2 ' is not a valid integer value", 0},
      {"2\r\nyes\r\n", "'yes' is not a valid integer value", 2},
      {"2\r\n", "List index out of bounds (1)", 2},
      {"", "List index out of bounds (0)", 0},
      {"\r\n1\r\n", "'' is not a valid integer value", 0},
  };
  for (const auto& c : cases) {
    Write(c.bytes);
    state.MarginMode = state.ShowMarginWarning = 0;
    try {
      ReadSettingsFile(state);
      // Reached only if nothing was thrown. It records the failure and lets the remaining rows
      // run.
      ADD_FAILURE() << "no error for " << c.bytes;
    } catch (const platform::Error& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    EXPECT_EQ(state.MarginMode, c.mode) << c.bytes;
    EXPECT_EQ(state.ShowMarginWarning, 0) << c.bytes;
    EXPECT_EQ(Read(), c.bytes) << "the file is left as it was";
  }
}

TEST_F(SettingsFileTest, WritingReplacesTheWholeFileAndReadsBack) {
  Write("3\r\n0\r\nold third line\r\n");
  ReadSettingsFile(state);
  state.MarginMode = 1;  // "Compression" chosen
  WriteSettingsFile(state);
  EXPECT_EQ(Read(), "1\r\n0\r\n");
  // A second state that shares only the folder, so its values can come from nowhere but the file.
  EditorState next;
  next.AppDir = state.AppDir;
  ReadSettingsFile(next);
  EXPECT_EQ(next.MarginMode, 1);
  EXPECT_EQ(next.ShowMarginWarning, 0);
}

TEST_F(SettingsFileTest, UnwritableFileIsReportedAndValuesStay) {
  state.AppDir = (dir / "no-such-folder").string() + "/";
  state.MarginMode = 2;
  state.ShowMarginWarning = 1;
  EXPECT_THROW(WriteSettingsFile(state), platform::Error);
  EXPECT_EQ(state.MarginMode, 2);
  // A first run that cannot create the file says so and ticks nothing.
  EditorState fresh;
  fresh.AppDir = state.AppDir;
  // Reading finds no file, tries to create it in the missing folder and passes that failure on,
  // before any default reaches the state.
  EXPECT_THROW(ReadSettingsFile(fresh), platform::Error);
  EXPECT_EQ(fresh.MarginMode, 0);
  EXPECT_EQ(fresh.ShowMarginWarning, 0);
}

TEST_F(SettingsFileTest, UnreadableFileIsReported) {
  fs::create_directory(File());  // exists, but is no file
  EXPECT_THROW(ReadSettingsFile(state), platform::Error);
  EXPECT_EQ(state.MarginMode, 0);
}

}  // namespace
}  // namespace vellix
