/*
 * Checks the design browser at two levels: the paging and thumbnail size functions called
 * directly, and the dialog shown modally with a script pressing its controls. The dialog tests
 * first write designs under user/, then call browse, whose callback checks the slots and closes
 * the dialog, and afterwards look at what was left in the label file variables. Paths are relative
 * to the fixture's directory, so the files must be written before browse lists them.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "fields/fields_file.h"
#include "labels/browser_paging.h"
#include "labels/label_commands.h"
#include "labels/thumbs_dialog.h"
#include "tests/support/labels_fixture.h"
#include "platform/ui/message_script.h"
#include "platform/ui/modal.h"

namespace vellix {
namespace {

namespace fs = std::filesystem;

class BrowserTest : public testing_support::LabelsTest {
 protected:
  // The base SetUp comes first because it creates the directory the two placeholder pictures are
  // copied into.
  void SetUp() override {
    LabelsTest::SetUp();
    for (const char* name : {"a920.bmp", "a921.bmp"})
      fs::copy_file(fs::path(VELLIX_DATA_DIR) / name, dir() / name);
  }

  // Shows the browser as Open does; `act` stands in for the user.
  void browse(const std::function<void()>& act) {
    // Cleared so that a true value afterwards can come from this showing alone, not from an
    // earlier one.
    files().BrowserPicked = false;
    platform::ScopedModalScript script([&](QDialog&) { act(); });
    platform::ShowModal(thumbs_);
  }
  std::string pageText() const { return thumbs_.pageLabel.text().toStdString(); }
  QSize boxSize(int slot) { return thumbs_.images()[slot]->size(); }
  LabelFilesState& files() { return LabelFileVariables(state()); }
  // Names run from 5260Ka.BMP upwards, so a count of 10 ends at j. A second call with a larger
  // count rewrites the earlier files and adds the new ones.
  void saveDesigns(int count) {
    for (int i = 0; i < count; ++i)
      writeDesign("user/5260K" + std::string(1, static_cast<char>('a' + i)) + ".BMP", 4, 2, 0x00FF00);
  }

  // Built with the fixture object, before SetUp has made the directory, so the dialog can find the
  // designs no earlier than when it is shown.
  DesignBrowserDialog thumbs_{Editor()};
  platform::ScriptedMessages messages_;
};

TEST(BrowserPaging, PagesAreNotAlignedOnFours) {
  LabelFilesState files;
  // The index is zero-based, so 9 means ten files. Pages start at 0 and 4; a start at 8 would run
  // past the end, so the third page is pulled back to 6, shown as 7 - 10, and the next step wraps
  // to 0.
  files.LastFileIndex = 9;
  FirstBrowserPage(files);
  std::vector<std::string> seen{BrowserPageText(files)};
  for (int i = 0; i < 3; ++i) {
    NextBrowserPage(files);
    seen.push_back(BrowserPageText(files));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"1 - 4 of 10", "5 - 8 of 10", "7 - 10 of 10", "1 - 4 of 10"}));
  PreviousBrowserPage(files);
  EXPECT_EQ(BrowserPageText(files), "7 - 10 of 10");
  // One step back from a start of 6 gives 2, shown as 3 - 6, a page that going forward never
  // produced.
  PreviousBrowserPage(files);
  EXPECT_EQ(BrowserPageText(files), "3 - 6 of 10");
  PreviousBrowserPage(files);
  EXPECT_EQ(BrowserPageText(files), "7 - 10 of 10");  // 3 - 4 < 0: the last four
}

TEST(BrowserPaging, FewerThanFourFilesStayOnOnePage) {
  // These are last indexes, so they stand for one, three and four files; with 3 the single page is
  // exactly full.
  for (const int last : {0, 2, 3}) {
    LabelFilesState files;
    files.LastFileIndex = last;
    FirstBrowserPage(files);
    const std::string first = BrowserPageText(files);
    NextBrowserPage(files);
    EXPECT_EQ(BrowserPageText(files), first);
    PreviousBrowserPage(files);
    EXPECT_EQ(BrowserPageText(files), first);
  }
}

TEST(ThumbSize, FollowsTheTemplatesProportions) {
  const std::vector<std::string> catalogue = testing_support::SmallCatalogue();
  // The template is named by what comes before the K, in either case, and the longer side becomes
  // 200. For 5260 the height is 200 / 2.625 = 76.19, cut to 76.
  EXPECT_EQ(ThumbSizeFor(catalogue, "5163KBox.BMP"), (ThumbSize{200, 100}));   // 4 by 2
  EXPECT_EQ(ThumbSizeFor(catalogue, "tallkX.bmp"), (ThumbSize{100, 200}));     // 2 by 4
  EXPECT_EQ(ThumbSizeFor(catalogue, "5260KInvoice.BMP"), (ThumbSize{200, 76}));  // 76.19
  EXPECT_EQ(ThumbSizeFor(catalogue, "9999KOld.BMP"), std::nullopt);
  // A template of zero width has no proportions to follow, so it gives no size, just as an unknown
  // one does.
  EXPECT_EQ(ThumbSizeFor({"Z,bad,0,1,0,0,0,0,1,1,1"}, "ZKx.bmp"), std::nullopt);
}

TEST_F(BrowserTest, OneFileIsPageOneOfOneWhateverIsPressed) {
  writeDesign("user/5163KBox.BMP", 40, 20, 0x00FF00);
  browse([&] {
    EXPECT_EQ(thumbs_.windowTitle(), "Click on a Label to Open...");
    EXPECT_EQ(pageText(), "1 - 1 of 1");
    EXPECT_EQ(boxSize(0), QSize(200, 100));
    EXPECT_EQ(thumbs_.thumb1.picture(), readDesign("user/5163KBox.BMP"));
    // The other slots hold the empty-slot picture at their full size.
    EXPECT_EQ(thumbs_.thumb2.picture(), readDesign("a920.bmp"));
    EXPECT_EQ(boxSize(3), QSize(200, 150));
    thumbs_.nextButton.click();
    EXPECT_EQ(pageText(), "1 - 1 of 1");
    thumbs_.previousButton.click();
    EXPECT_EQ(pageText(), "1 - 1 of 1");
    thumbs_.cancelButton.click();
  });
  EXPECT_FALSE(files().BrowserPicked);
  EXPECT_TRUE(files().SavedFileList.empty());
}

TEST_F(BrowserTest, TenFilesPageAsTheButtonsSay) {
  saveDesigns(10);
  browse([&] {
    EXPECT_EQ(pageText(), "1 - 4 of 10");
    thumbs_.nextButton.click();
    thumbs_.nextButton.click();
    EXPECT_EQ(pageText(), "7 - 10 of 10");
    // PageFirst is zero-based, so 6 goes with the 7 in the page text; the fourth slot is then file
    // 6 + 3 = 9, the tenth, whose letter is j.
    EXPECT_EQ(files().PageFirst, 6);
    thumbs_.onThumb4Clicked();
  });
  EXPECT_TRUE(files().BrowserPicked);
  EXPECT_EQ(files().ChosenFile, "user/5260Kj.BMP");
  // The expected value equals the template's place in SmallCatalogue: 5260 is entry 0, and the
  // later test that picks a 5163 design expects 1.
  EXPECT_EQ(state().DialogMode, 0);
}

// A tall or square label is shown whole in its slot, in its proportions,
// and covers no other slot.
TEST_F(BrowserTest, TallAndSquareLabelsFitTheirSlots) {
  state().TemplateCatalogue.push_back("TALL,Tall,2,4,0,0,0,0,1,1,3");
  state().TemplateCatalogue.push_back("SQ,Square,2,2,0,0,0,0,1,1,3");
  writeDesign("user/SQKa.BMP", 20, 20, 0x00FF00);
  writeDesign("user/TALLKb.BMP", 20, 40, 0x00FF00);
  browse([&] {
    // A slot is 200 by 150, so the height is the limit here: the square becomes 150 by 150, and
    // the 2 by 4 label, 100 by 200 from ThumbSizeFor, shrinks to 75 by 150.
    EXPECT_EQ(boxSize(0), QSize(150, 150));
    EXPECT_EQ(boxSize(1), QSize(75, 150));
  });
}

TEST_F(BrowserTest, AnUnknownTemplateShowsThePlaceholderAndIgnoresClicks) {
  writeDesign("user/9999KOld.BMP", 40, 20, 0x00FF00);
  browse([&] {
    EXPECT_EQ(boxSize(0), QSize(128, 64));
    EXPECT_EQ(thumbs_.thumb1.picture(), readDesign("a921.bmp"));
    // The slot is tried both through its handler and with a real mouse click, and neither may
    // close the dialog or pick the file.
    thumbs_.onThumb1Clicked();
    EXPECT_TRUE(thumbs_.isVisible());
    QTest::mouseClick(&thumbs_.thumb1, Qt::LeftButton);
    EXPECT_TRUE(thumbs_.isVisible());
    EXPECT_FALSE(files().BrowserPicked);
    // A click on an empty slot closes with nothing picked.
    QTest::mouseClick(&thumbs_.thumb2, Qt::LeftButton);
    EXPECT_FALSE(thumbs_.isVisible());
  });
  EXPECT_FALSE(files().BrowserPicked);
  // The rest of that click (a double click's second) reaches no window below.
  struct Below : QWidget {
    int presses = 0;
    void mousePressEvent(QMouseEvent*) override { ++presses; }
  } below;
  below.show();
  QTest::mouseClick(&below, Qt::LeftButton);
  EXPECT_EQ(below.presses, 0);
  // Waits past the double-click interval, with 200 ms to spare, so that the next press counts as a
  // new click and must reach the window.
  QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 200);
  QTest::mouseClick(&below, Qt::LeftButton);
  EXPECT_EQ(below.presses, 1);
}

TEST_F(BrowserTest, AFileThatIsNoBitmapSaysSoInItsSlotAndThePageGoesOn) {
  writeFile("user/5163KBroken.BMP", "not a bitmap");
  writeDesign("user/5163KGood.BMP", 40, 20, 0x00FF00);
  browse([&] {
    EXPECT_TRUE(thumbs_.thumb1.picture().empty());
    EXPECT_NE(thumbs_.thumb1.text().toStdString().find("5163KBroken.BMP"), std::string::npos)
        << thumbs_.thumb1.text().toStdString();
    // The whole message shows in the thumbnail's box, the long path wrapped.
    const platform::FittedTextLabel& box = thumbs_.thumb1;
    // Measures the wrapped text in the font the box really uses; if it were taller than the box,
    // the end of the message would be cut off.
    EXPECT_LE(platform::WrappedTextHeight(box.text(), box.fittedFont(), box.width()), box.height());
    EXPECT_EQ(thumbs_.thumb2.picture(), readDesign("user/5163KGood.BMP"));
    EXPECT_EQ(pageText(), "1 - 2 of 2");
    thumbs_.onThumb1Clicked();
    EXPECT_TRUE(thumbs_.isVisible());
    thumbs_.onThumb2Clicked();
  });
  // The broken file is reported in its slot alone, so no message box may have interrupted the
  // page.
  EXPECT_TRUE(messages_.shown().empty());
  EXPECT_EQ(files().ChosenFile, "user/5163KGood.BMP");
  EXPECT_EQ(state().DialogMode, 1);
}

TEST_F(BrowserTest, MissingPlaceholdersAreExplainedInTheirSlots) {
  fs::remove(dir() / "a920.bmp");
  writeDesign("user/5163KBox.BMP", 40, 20, 0x00FF00);
  browse([&] {
    EXPECT_EQ(thumbs_.thumb1.picture(), readDesign("user/5163KBox.BMP"));
    EXPECT_NE(thumbs_.thumb2.text().toStdString().find("a920.bmp"), std::string::npos);
    thumbs_.cancelButton.click();
  });
  EXPECT_TRUE(messages_.shown().empty());
}

TEST_F(BrowserTest, AtMost250DesignsAreListed) {
  fs::create_directories(dir() / "user");
  // Starting at 1000 keeps the numbers at four digits. The contents are no bitmaps, which does not
  // matter to the count. Going back from the first page lands on start 250 - 4 = 246, shown as
  // 247.
  for (int i = 0; i < 260; ++i) writeFile("user/5260K" + std::to_string(1000 + i) + ".bmp", "x");
  browse([&] {
    EXPECT_EQ(pageText(), "1 - 4 of 250");
    thumbs_.previousButton.click();
    EXPECT_EQ(pageText(), "247 - 250 of 250");
    thumbs_.cancelButton.click();
  });
}

TEST_F(BrowserTest, EachShowingStartsAfreshFromTheFolder) {
  saveDesigns(5);
  browse([&] {
    thumbs_.nextButton.click();
    // With five files a start of 4 would leave the page short, so it moves back to 1, shown as 2 -
    // 5.
    EXPECT_EQ(pageText(), "2 - 5 of 5");
    thumbs_.cancelButton.click();
  });
  saveDesigns(6);
  browse([&] {
    EXPECT_EQ(pageText(), "1 - 4 of 6");
    QTest::keyClick(&thumbs_, Qt::Key_Escape);
  });
  EXPECT_FALSE(files().BrowserPicked);
}

// "first" and "copy one" of one look tell apart by their names, and a
// design made only of fields shows them on its white thumbnail.
TEST_F(BrowserTest, EachBoxNamesItsDesignAndShowsItsFields) {
  writeDesign("user/5260Kcopy one.BMP", 400, 152, gdi::kWhite);
  writeDesign("user/5260Kfirst.BMP", 400, 152, gdi::kWhite);
  MergeField field;
  field.box = {10, 10, 390, 140};
  field.text = "{name}";
  field.size = 40;
  std::string error;
  // The fields live in a file of their own beside the bitmap, so the two all-white designs differ
  // only in that one.
  ASSERT_TRUE(WriteFieldsFile(FieldsPathFor((dir() / "user/5260Kfirst.BMP").string()), {field}, error)) << error;
  browse([&] {
    std::vector<std::string> names;
    for (ThumbImage* box : thumbs_.images()) names.push_back(box->caption().toStdString());
    EXPECT_EQ(names, (std::vector<std::string>{"copy one", "first", "", ""}));
    // Counts pixels that are not white: the plain design must have none, so whatever ink the other
    // shows comes from its field.
    const auto inked = [](const gdi::Bitmap& b) {
      int n = 0;
      for (gdi::Color p : b.pixels()) n += p != gdi::kWhite;
      return n;
    };
    EXPECT_EQ(inked(thumbs_.images()[0]->picture()), 0);
    EXPECT_GT(inked(thumbs_.images()[1]->picture()), 20) << "the field's template is drawn";
    thumbs_.cancelButton.click();
  });
}

}  // namespace
}  // namespace vellix
