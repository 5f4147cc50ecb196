/*
 * Tests the fill chooser from its paging arithmetic up to complete clicks. Paging works on the
 * first and last shown index in ImportState, and PickAt turns a position into a fill number and a
 * texture slot. The fixture joins these: FillPanelClick opens the chooser, a script plays the user
 * while it is open, and the test then reads the fill and texture left in the state. The texture
 * list is cleared when the chooser closes, so it has to be examined inside the script.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTest>
#include <QPalette>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/import_state.h"
#include "editor/tool_ids.h"
#include "platform/codecs/bmp.h"
#include "platform/files/file_finder.h"
#include "platform/ui/message_script.h"
#include "platform/ui/modal.h"
#include "shapes/fill_chooser_pages.h"
#include "shapes/fill_styles_dialog.h"
#include "templates/label_canvas.h"
#include "tests/support/temp_dir.h"

namespace vellix {
namespace {

using Pages = std::vector<std::pair<int, int>>;

// An empty list has last index -1. FirstTexturePage has to run after the index is set, because the
// shown range depends on it.
ImportState Textures(int count) {
  ImportState import;
  import.TextureLastIndex = count - 1;
  FirstTexturePage(import);
  return import;
}

std::pair<int, int> Shown(const ImportState& import) { return {import.TextureFirstShown, import.TextureLastShown}; }

// A page that would run past the end is moved back to the last nine: after 9-17 comes 11-19, not
// 18-26. Going backwards from 11 gives 2-10, then 2 - 9 is below zero and becomes 0-8. Both
// directions wrap around at the ends.
TEST(TexturePages, TwentyTexturesPageForwardsAndBackwardsWithTheLastNine) {
  ImportState import = Textures(20);
  Pages forwards{Shown(import)};
  for (int i = 0; i < 3; ++i) {
    NextTexturePage(import);
    forwards.push_back(Shown(import));
  }
  EXPECT_EQ(forwards, (Pages{{0, 8}, {9, 17}, {11, 19}, {0, 8}}));
  Pages backwards;
  for (int i = 0; i < 4; ++i) {
    PreviousTexturePage(import);
    backwards.push_back(Shown(import));
  }
  EXPECT_EQ(backwards, (Pages{{11, 19}, {2, 10}, {0, 8}, {11, 19}}));
}

TEST(TexturePages, NineOrFewerStayOnOnePage) {
  for (const int count : {0, 1, 5, 9}) {
    ImportState import = Textures(count);
    const auto first = Shown(import);
    // With no textures the range is 0 to -1, which is how an empty page is expressed.
    EXPECT_EQ(first, std::make_pair(0, count - 1));
    NextTexturePage(import);
    EXPECT_EQ(Shown(import), first) << count;
    PreviousTexturePage(import);
    EXPECT_EQ(Shown(import), first) << count;
  }
}

TEST(ChooserClicks, ChartSquaresAndThumbnailSlots) {
  struct Case {
    int x, y;
    int fill, slot;  // fill -1: nothing picked
  };
  // The chart has eight squares a row, so (70, 40) in column 2 of row 1 is fill 1 x 8 + 2 = 10.
  // Fill 40 stands for a texture, and its slot is row x 3 + column in the grid below. One pixel
  // further in both directions, from (160, 284) to (161, 285), leads from the middle slot 4 to the
  // last slot 8.
  const Case cases[] = {
      {70, 40, 10, -1},  {5, 5, 0, -1},     {254, 33, 7, -1},  {0, 34, 8, -1},   {40, 93, 17, -1},
      {40, 94, 25, -1},  {254, 159, 39, -1}, {100, 161, -1, -1}, {50, 164, 40, 0}, {98, 221, 40, 4},
      {200, 300, 40, 8}, {32, 300, -1, -1},  {225, 300, -1, -1}, {160, 284, 40, 4}, {161, 285, 40, 8},
  };
  for (const Case& c : cases) {
    const auto pick = PickAt(c.x, c.y);
    if (c.fill < 0) {
      EXPECT_FALSE(pick) << c.x << "," << c.y;
      continue;
    }
    ASSERT_TRUE(pick) << c.x << "," << c.y;
    EXPECT_EQ(pick->fill, c.fill) << c.x << "," << c.y;
    EXPECT_EQ(pick->textureSlot, c.slot) << c.x << "," << c.y;
  }
}

class FillChooser : public ::testing::Test {
 protected:
  void SetUp() override {
    state().AppDir = dir_.str() + "/";
    state().CanvasWidth = 100;
    state().CanvasHeight = 80;
    state().CanvasWindow.resizeClient(98, 78);
    state().Snapshot.reset(100, 80);
    for (int n = 0; n < 24; ++n) {
      // Numbers below 10 get a leading zero, so the names run from pa00.kdt to pa23.kdt.
      const std::string tile = (n < 10 ? "pa0" : "pa") + std::to_string(n) + ".kdt";
      std::filesystem::copy_file(std::filesystem::path(VELLIX_DATA_DIR) / tile, dir_.path() / tile);
    }
  }
  EditorState& state() { return state_; }
  ImportState& import() { return ImportVariables(state_); }

  void writeTexture(const std::string& name, gdi::Color colour) {
    // Writing an empty file first yields the path and a place for the bitmap, which then replaces
    // it.
    const std::string path = dir_.write("textures/" + name, "");
    std::string error;
    ASSERT_TRUE(codecs::WriteBmpFile(path, gdi::Bitmap(60, 40, colour), error)) << error;
  }
  // The fill panel clicked; `act` stands in for the user in the chooser.
  void clickPanel(const std::function<void()>& act) {
    platform::ScopedModalScript script([&](QDialog&) { act(); });
    FillPanelClick(state(), chooser_, fillPanel_);
  }
  gdi::Color shownAt(int x, int y) const { return chooser_.chooserPicture.picture().at(x, y); }

  testing_support::TempDir dir_;
  platform::ScriptedMessages messages_;
  EditorState state_;
  QFrame fillPanel_;
  // Made from state_, so it has to be declared after it.
  FillChooserDialog chooser_{state_};
};

TEST_F(FillChooser, TexturePageShowsTheFoundFilesAndAClickChoosesOne) {
  for (int i = 0; i < 6; ++i) writeTexture("t" + std::to_string(i) + ".bmp", gdi::Rgb(10 * i, 0, 0));
  for (int i = 0; i < 4; ++i) writeTexture("more/m" + std::to_string(i) + ".BMP", gdi::Rgb(0, 10 * i, 0));
  std::vector<std::string> expected;
  // The expected order comes from the same search the chooser uses, so the test does not depend on
  // the order in which the file system lists the files.
  FindFiles(expected, state().AppDir + "textures/", "*.*", {});
  std::string chosenBefore;
  clickPanel([&] {
    EXPECT_EQ(import().TextureList, expected);
    EXPECT_EQ(chooser_.height(), FillChooserDialog::kClientHeight);
    // Slot 0 shows the top-left 54 x 54 of the first texture (40 high).
    std::string error;
    const gdi::Bitmap first = *codecs::ReadBmpFile(expected[0], error);
    EXPECT_EQ(shownAt(39, 163), first.at(0, 0));
    // The texture is 60 x 40 and the slot 54 x 54: the width is cropped at 54, and the last
    // picture row is 39. The picture is not stretched to fill the slot.
    EXPECT_EQ(shownAt(39 + 53, 163 + 39), first.at(0, 0));
    EXPECT_NE(shownAt(39 + 54, 163), first.at(0, 0));
    chooser_.nextPageButton.click();  // ten textures: the last nine, 1..9
    EXPECT_EQ(Shown(import()), std::make_pair(1, 9));
    // The slot counts from the first texture shown, so slot 4 on a page starting at 1 is entry 5.
    chooser_.onChooserPressed(130, 230);  // slot 4: entry 5
  });
  ASSERT_EQ(expected.size(), 10u);
  EXPECT_EQ(state().FillStyle, 40);
  EXPECT_EQ(import().TextureFile, expected[5]);
  EXPECT_TRUE(import().TextureList.empty());
  std::string error;
  EXPECT_EQ(state().TextureBitmap, *codecs::ReadBmpFile(expected[5], error));
  // The list went to tex.tmp too, one path a line.
  std::string lines;
  for (const std::string& path : expected) lines += path + "\n";
  std::ifstream in(dir_.path() / "tex.tmp");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), lines);
}

TEST_F(FillChooser, EmptySlotsAndPlacesOutsideLeaveTheFillAndClose) {
  for (int i = 0; i < 5; ++i) writeTexture("t" + std::to_string(i) + ".bmp", 0x123456);
  // With five textures slot 8 is empty, x 240 lies to the right of the grid, and (100, 162) falls
  // between the chart and the grid.
  for (const auto& at : std::vector<std::pair<int, int>>{{200, 300}, {240, 300}, {100, 162}}) {
    state().FillStyle = 3;
    clickPanel([&] { chooser_.onChooserPressed(at.first, at.second); });
    EXPECT_EQ(state().FillStyle, 3);
    EXPECT_FALSE(chooser_.isVisible());
  }
  clickPanel([&] { chooser_.onChooserPressed(70, 40); });
  EXPECT_EQ(state().FillStyle, 10);
  EXPECT_TRUE(messages_.shown().empty());
}

TEST_F(FillChooser, WithoutATextureFolderTheGridIsEmptyAndFloodFillShowsTheChartOnly) {
  state().CurrentTool = tool::kFloodFill;
  state().FillStyle = 2;
  clickPanel([&] {
    EXPECT_EQ(chooser_.height(), FillChooserDialog::kFloodFillHeight);
    EXPECT_TRUE(import().TextureList.empty());
    // This position is texture slot 0 in the full chooser; here it has to leave the fill as it
    // was.
    chooser_.onChooserPressed(50, 170);
  });
  EXPECT_EQ(state().FillStyle, 2);
}

TEST_F(FillChooser, AnUnreadableTextureIsReportedAndKeepsTheFillBefore) {
  dir_.write("textures/bad.jpg", "not a picture");
  // Starting from 40 as well shows that a texture already in use survives, with its bitmap and
  // file name, when the new one cannot be read.
  for (const int before : {3, 40}) {
    state().FillStyle = before;
    state().TextureBitmap = gdi::Bitmap(3, 3, 0x123456);
    import().TextureFile = "earlier.bmp";
    clickPanel([&] { chooser_.onChooserPressed(50, 170); });
    EXPECT_EQ(state().FillStyle, before);
    EXPECT_EQ(state().TextureBitmap, gdi::Bitmap(3, 3, 0x123456));
    EXPECT_EQ(import().TextureFile, "earlier.bmp");
    ASSERT_FALSE(messages_.shown().empty());
    EXPECT_NE(messages_.last().text.find("bad.jpg"), std::string::npos);
  }
  // The swatch shows the fill kept, not the texture that failed.
  const QImage swatch = fillPanel_.palette().brush(QPalette::Window).textureImage();
  ASSERT_FALSE(swatch.isNull());
  // The state's colours have red in the low byte while QImage has it in the third, so 0x123456
  // reads as 0x563412.
  EXPECT_EQ(swatch.pixel(1, 1) & 0xFFFFFF, 0x563412u);  // the kept 3 x 3 texture, $00123456 as RGB
}

TEST_F(FillChooser, TheRestOfTheClickThatChoseDoesNotReachTheWindowBelow) {
  struct Canvas : QWidget {
    int presses = 0;
    void mousePressEvent(QMouseEvent*) override { ++presses; }
  } below;
  below.resize(100, 100);
  below.show();
  QStyleHints& hints = *QGuiApplication::styleHints();
  const int interval = hints.mouseDoubleClickInterval();
  // A short interval lets the 300 ms wait below outlast it with a margin. The hint belongs to the
  // whole application, so it is put back at the end.
  hints.setMouseDoubleClickInterval(100);
  state().FillStyle = 3;
  clickPanel([&] { QTest::mouseClick(&chooser_.chooserPicture, Qt::LeftButton, {}, QPoint(47, 20)); });
  EXPECT_EQ(state().FillStyle, 1);  // solid, and the chooser closed
  // Follows at once, within the interval, so it counts as the rest of the click that closed the
  // chooser and is swallowed.
  QTest::mouseClick(&below, Qt::LeftButton, {}, QPoint(10, 10));  // a double click's second click
  EXPECT_EQ(below.presses, 0);
  QTest::qWait(300);
  QTest::mouseClick(&below, Qt::LeftButton, {}, QPoint(10, 10));  // a click of its own
  EXPECT_EQ(below.presses, 1);
  hints.setMouseDoubleClickInterval(interval);
}

TEST_F(FillChooser, WithTheFloodFillOnlyTheChartRowsShownCanBeChosen) {
  state().CurrentTool = tool::kFloodFill;
  struct Case {
    int x, y, fill;
  };
  // Row 126 is the last that can be chosen. From 127 on a click leaves the fill at 2, the value
  // set before each case.
  for (const Case c : {Case{40, 126, 25}, Case{40, 127, 2}, Case{40, 129, 2}, Case{5, 5, 0}}) {
    state().FillStyle = 2;
    clickPanel([&] { chooser_.onChooserPressed(c.x, c.y); });
    EXPECT_EQ(state().FillStyle, c.fill) << c.y;
  }
}

TEST_F(FillChooser, TheTextureFolderIsReadOneLevelDownNotThroughLinksAndBounded) {
  writeTexture("top.bmp", 0x010101);
  writeTexture("sub/one.bmp", 0x020202);
  writeTexture("sub/deeper/two.bmp", 0x030303);
  testing_support::TempDir elsewhere;
  elsewhere.write("far.bmp");
  // The link leads to a folder with a picture in it, so following it would add far.bmp to the
  // list.
  std::filesystem::create_directory_symlink(elsewhere.path(), dir_.path() / "textures" / "link");
  clickPanel([&] {
    std::vector<std::string> listed = import().TextureList;
    // Sorted because the order of the search is not part of what is tested.
    std::sort(listed.begin(), listed.end());
    const std::string t = state().AppDir + "textures/";
    EXPECT_EQ(listed, (std::vector<std::string>{t + "sub/one.bmp", t + "top.bmp"}));
    // A click on the chart closes the chooser and so ends the modal run.
    chooser_.onChooserPressed(5, 5);
  });
  // A folder of more entries than the limit gives no more than the limit.
  for (std::size_t i = 0; i < kMaxTextureEntries + 5; ++i) dir_.write("textures/many/f" + std::to_string(i), "");
  clickPanel([&] {
    EXPECT_LE(import().TextureList.size(), kMaxTextureEntries);
    // The list may fall a few entries short of the limit, but a much shorter one would mean that
    // the search gave up early.
    EXPECT_GT(import().TextureList.size(), kMaxTextureEntries - 10);
    chooser_.onChooserPressed(5, 5);
  });
}

}  // namespace
}  // namespace vellix
