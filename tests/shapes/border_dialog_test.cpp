/*
 * Drives the border style dialog with mouse positions and checks both the settings it writes and
 * the picture it shows. Two generated pictures stand in for its artwork, and since a pixel's
 * colour encodes its coordinates, a test can tell which sprite rectangle was copied to which place
 * on the face. SetUp writes them into a temporary folder and points AppDir there; activating or
 * showing the dialog then loads them, which has to happen before the face is compared. Clicks
 * change the EditorState that the dialog shares with the test.
 */
#include "shapes/border_dialog.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QPushButton>
#include <filesystem>
#include <memory>
#include <string>

#include "editor/editor_state.h"
#include "platform/codecs/bmp.h"
#include "platform/ui/message_script.h"
#include "platform/ui/modal.h"

namespace vellix {
namespace {

namespace fs = std::filesystem;

// Every pixel of the test pictures tells where it came from.
gdi::Color SpriteAt(int x, int y) { return gdi::Rgb(x & 0xFF, y, 0x80 | (x >> 8)); }
// Differs from SpriteAt in the base value of blue, 0x40 against 0x80, so a backdrop pixel cannot
// pass for a sprite pixel. Blue also carries bit 8 of x, as the sprites are up to 430 wide: x =
// 300 gives red 44 and blue 0x41.
gdi::Color BackdropAt(int x, int y) { return gdi::Rgb(x & 0xFF, y, 0x40 | (x >> 8)); }

gdi::Bitmap Picture(int w, int h, gdi::Color (*at)(int, int)) {
  gdi::Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.set(x, y, at(x, y));
  return b;
}

class BorderDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vellix-border-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so `pattern` holds the real folder name afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    // The slash is needed because file names are appended to AppDir directly.
    state.AppDir = dir_.string() + "/";
    std::string error;
    ASSERT_TRUE(codecs::WriteBmpFile(state.AppDir + "a30.kdt", Picture(400, 155, BackdropAt), error));
    ASSERT_TRUE(codecs::WriteBmpFile(state.AppDir + "a32.kdt", Picture(430, 205, SpriteAt), error));
  }
  void TearDown() override {
    // Passing an error code keeps remove_all from throwing out of the teardown.
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  // Whether the w x h block of the face at (dx, dy) is the sprite from (sx, sy).
  ::testing::AssertionResult showsSprite(int dx, int dy, int w, int h, int sx, int sy) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (dialog.face().at(dx + x, dy + y) != SpriteAt(sx + x, sy + y))
          return ::testing::AssertionFailure() << "differs at " << dx + x << "," << dy + y;
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult isBlack(int dx, int dy, int w, int h) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (dialog.face().at(dx + x, dy + y) != gdi::kBlack)
          return ::testing::AssertionFailure() << "not black at " << dx + x << "," << dy + y;
    return ::testing::AssertionSuccess();
  }

  fs::path dir_;
  EditorState state;
  // Built before SetUp fills in AppDir, so its construction cannot depend on the pictures. `state`
  // has to be declared first because the dialog is made from it.
  BorderStyleDialog dialog{state};
};

TEST_F(BorderDialogTest, StartStateShowsTheLineFramePictures) {
  dialog.onActivate();
  EXPECT_EQ(dialog.windowTitle(), "Border Style");
  EXPECT_EQ(dialog.face().at(5, 150), BackdropAt(5, 150));
  EXPECT_TRUE(showsSprite(80, 4, 212, 80, 1, 103));
  EXPECT_TRUE(showsSprite(296, 4, 48, 99, 143, 3));
  EXPECT_TRUE(showsSprite(348, 4, 48, 99, 248, 3));
  EXPECT_TRUE(isBlack(306, 114, 78, 31));  // no inner-lines switch for line frames
  // Markers: outer and inner solid at 160, 6 outer lines at 245, 2 inner at 214.
  EXPECT_TRUE(showsSprite(155, 84, 11, 9, 33, 83));
  EXPECT_TRUE(showsSprite(155, 138, 11, 9, 33, 83));
  EXPECT_TRUE(showsSprite(240, 84, 11, 9, 33, 83));
  EXPECT_TRUE(showsSprite(209, 138, 11, 9, 33, 83));
  EXPECT_TRUE(isBlack(90, 84, 65, 10));  // the rest of the track
  EXPECT_EQ(dialog.okButton->geometry(), QRect(302, 170, 75, 25));
  EXPECT_TRUE(dialog.okButton->isDefault());
}

TEST_F(BorderDialogTest, ClicksChangeTheSettingsByRegion) {
  struct Click {
    int x, y;
    int EditorState::*field;
    int value;
  };
  const Click clicks[] = {
      {90, 65, &EditorState::OuterLineStyle, 2},   {118, 87, &EditorState::OuterLineStyle, 2},
      {119, 70, &EditorState::OuterLineStyle, 3},  {140, 70, &EditorState::OuterLineStyle, 1},
      {206, 55, &EditorState::OuterLineCount, 1},  {218, 60, &EditorState::OuterLineCount, 2},
      {233, 60, &EditorState::OuterLineCount, 5},  {268, 83, &EditorState::OuterLineCount, 8},
      {278, 60, &EditorState::OuterLineCount, 9},  {296, 4, &EditorState::BorderKind, 3},
      {395, 102, &EditorState::BorderKind, 2},     {291, 50, &EditorState::BorderKind, 1},
      {176, 141, &EditorState::InnerLineStyle, 1}, {100, 120, &EditorState::InnerLineStyle, 2},
      {130, 130, &EditorState::InnerLineStyle, 3}, {206, 114, &EditorState::InnerLineCount, 1},
      {250, 137, &EditorState::InnerLineCount, 7},
  };
  dialog.onActivate();
  // Settings carry over from click to click. The check after the loop relies on this: BorderKind 1
  // comes from the click at (291, 50), and the clicks on the inner lines after it leave it alone.
  for (const Click& c : clicks) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    dialog.onMouseDown(c.x, c.y);
    EXPECT_EQ(state.*c.field, c.value);
  }
  dialog.onMouseDown(50, 50);  // the backdrop outside every control
  EXPECT_EQ(state.BorderKind, 1);
  EXPECT_EQ(state.InnerLineCount, 7);
}

TEST_F(BorderDialogTest, OuterLineControlsAlsoSelectTheLineFrame) {
  state.BorderKind = 2;
  dialog.onActivate();
  dialog.onMouseDown(100, 70);
  EXPECT_EQ(state.OuterLineStyle, 2);
  EXPECT_EQ(state.BorderKind, 1);
  EXPECT_TRUE(showsSprite(98, 84, 11, 9, 33, 83));  // dashed stop 103
  EXPECT_TRUE(showsSprite(80, 4, 212, 60, 1, 103));
}

TEST_F(BorderDialogTest, InnerLinesSwitchWorksForBevelsOnly) {
  dialog.onActivate();
  dialog.onMouseDown(320, 130);
  EXPECT_FALSE(state.BevelLinesOff);
  // Each frame picture has a selected and an unselected sprite. Choosing the wide bevel moves the
  // line frame's source from (1, 103) to (215, 103) and its own from (248, 3) to (196, 3).
  dialog.onMouseDown(350, 50);  // wide bevel
  EXPECT_EQ(state.BorderKind, 2);
  EXPECT_TRUE(showsSprite(80, 4, 212, 80, 215, 103));
  EXPECT_TRUE(showsSprite(348, 4, 48, 99, 196, 3));
  EXPECT_TRUE(showsSprite(306, 114, 78, 31, 0, 0));
  dialog.onMouseDown(345, 145);
  EXPECT_TRUE(state.BevelLinesOff);
  // The two states of the switch lie one above the other in the sprite picture, 31 rows apart.
  EXPECT_TRUE(showsSprite(306, 114, 78, 31, 0, 31));
  dialog.onMouseDown(300, 50);  // narrow bevel
  EXPECT_TRUE(showsSprite(296, 4, 48, 99, 89, 3));
  EXPECT_TRUE(showsSprite(348, 4, 48, 99, 248, 3));
}

TEST_F(BorderDialogTest, OkClosesTheShownDialog) {
  platform::ScopedModalScript script([](QDialog& d) {
    auto& border = static_cast<BorderStyleDialog&>(d);
    // The test has not called onActivate, so showing the dialog must have loaded the pictures.
    EXPECT_EQ(border.face().at(80, 4), SpriteAt(1, 103));  // loaded when shown
    border.okButton->click();
  });
  platform::ShowModal(dialog);
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(BorderDialogTest, AMissingPictureIsReported) {
  fs::remove(dir_ / "a32.kdt");
  platform::ScriptedMessages messages;
  // The dialog still opens without its sprites, and clicking OK is what lets ShowModal return.
  platform::ScopedModalScript script(
      [](QDialog& d) { static_cast<BorderStyleDialog&>(d).okButton->click(); });
  platform::ShowModal(dialog);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.last().kind, platform::MessageKind::Error);
}

}  // namespace
}  // namespace vellix
