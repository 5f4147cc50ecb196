/*
 * Drives the clip art import dialog against a temporary folder of small generated metafiles. Some
 * tests run the whole command under a scripted modal, where the script plays the user and the
 * checks after it see what the command left behind; others call the dialog's handlers directly
 * without showing it. Both ways meet in the shared editor and import state: a preview sets the
 * loaded flag and path, OK passes on the chosen file and float size, and the float is then built
 * from those. Failed or cancelled imports must leave the tool and canvas as they were.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "canvas/float_image.h"
#include "editor/canvas_snapshot.h"
#include "editor/tool_ids.h"
#include "import/clip_art_import.h"
#include "import/wmf_import_dialog.h"
#include "import_fixture.h"
#include "metafile_writer.h"
#include "platform/ui/error.h"
#include "platform/ui/modal.h"
#include "templates/label_canvas.h"

namespace vellix {
namespace {

// Red sits in the low byte.
constexpr gdi::Color kRed = 0x0000FF, kGreen = 0x00FF00;

// The longer side is scaled to 450, up or down, before the percentage applies: 300 x 150 becomes
// 450 x 225, and 40% of that is 180 x 90.
TEST(FitClipArt, LongerSideFittedTo450ThenThePercentage) {
  struct Case {
    int w, h, percent;
    PictureSize preview;
  };
  // The last case shows that a side has no minimum of one pixel: 1000 x 1 scales by 0.45, so its
  // height rounds to 0.
  const Case cases[] = {
      {300, 150, 100, {450, 225}}, {300, 150, 40, {180, 90}}, {300, 150, 50, {225, 112}},  // 112.5: to even
      {900, 600, 100, {450, 300}}, {100, 200, 100, {225, 450}}, {450, 450, 10, {45, 45}},
      {1, 1, 100, {450, 450}},     {1000, 1, 100, {450, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FitClipArt(c.w, c.h, c.percent), c.preview) << c.w << "x" << c.h << " at " << c.percent;
}

// The dialog is a member, so it is constructed before SetUp writes any file; tests must activate
// it or call a handler to make it see them.
class ClipArtImport : public testing_support::ImportTest {
 protected:
  // The base class goes first because files() is used right after it. a2.kdt is needed to build
  // the float: without it BuildClipArtFloat throws, as the last test checks.
  void SetUp() override {
    ImportTest::SetUp();
    std::filesystem::copy_file(std::filesystem::path(VELLIX_DATA_DIR) / "a2.kdt", files().path() / "a2.kdt");
    files().mkdir("clips");
    // A 300 x 150 picture: a red rectangle in the middle, white around it.
    clip_ = files().write("clips/Box.WMF",
                          testing_support::MetafileWriter(300, 150).solidBrush(kRed).rectangle(100, 50, 200, 100).bytes());
  }
  // The script must outlive the command, since `act` runs while the command has the dialog open.
  // Once this returns, the command has finished and its results can be checked.
  void runImport(const std::function<void()>& act) {
    platform::ScopedModalScript script([&](QDialog&) { act(); });
    ImportClipArtCommand(state(), wmfimg_);
  }
  // Activation reads the folder and previews its metafile without a click, so callers find clip_
  // loaded.
  void openClipsFolder() {
    wmfimg_.manualFolderList.setDirectory(files().str() + "/clips");
    wmfimg_.onActivate();
  }
  std::string text(const QLabel& label) const { return label.text().toStdString(); }

  std::string clip_;
  ClipArtImportDialog wmfimg_{state()};
};

TEST_F(ClipArtImport, PreviewSizeBarsStayTogetherAndThePlacedArtHasTheShownSize) {
  // Any tool other than the floating image would do; it must come back as ToolBeforeFloat below.
  state().CurrentTool = 31;
  runImport([&] {
    EXPECT_EQ(wmfimg_.tabs.currentWidget(), &wmfimg_.automaticTab);
    openClipsFolder();
    EXPECT_TRUE(import().WmfLoaded);
    EXPECT_EQ(import().WmfPath, clip_);
    EXPECT_EQ(wmfimg_.windowTitle().toStdString(), clip_);
    EXPECT_EQ(text(wmfimg_.manualNativeSizeLabel), "Native: 300x150");
    // The bars start at 50%: half of 450 x 225, with 112.5 rounded to the even 112.
    EXPECT_EQ(text(wmfimg_.manualPreviewSizeLabel), "225 x 112");
    wmfimg_.manualScaleBar.setValue(100);
    EXPECT_EQ(text(wmfimg_.manualPreviewSizeLabel), "450 x 225");
    EXPECT_EQ(text(wmfimg_.manualScaleLabel), "Size: 100%");
    EXPECT_EQ(wmfimg_.automaticScaleBar.value(), 100);
    wmfimg_.automaticScaleBar.setValue(40);
    EXPECT_EQ(wmfimg_.manualScaleBar.value(), 40);
    EXPECT_EQ(text(wmfimg_.automaticScaleLabel), "Size: 40%");
    EXPECT_EQ(text(wmfimg_.manualScaleLabel), "Size: 40%");
    EXPECT_EQ(text(wmfimg_.automaticPreviewSizeLabel), "180 x 90");
    EXPECT_EQ(wmfimg_.preview.size(), QSize(180, 90));
    wmfimg_.manualOkButton.click();
  });
  EXPECT_EQ(import().ChosenFile, clip_);
  EXPECT_EQ(state().CurrentTool, tool::kFloatingImage);
  EXPECT_EQ(state().ToolBeforeFloat, 31);
  EXPECT_EQ(state().FloatWidth, 180);
  EXPECT_EQ(state().FloatHeight, 90);
  // White is see-through; the rectangle covers the canvas.
  state().CanvasWindow.pixels().fill(kGreen);
  // Centred on (200, 150), 180 x 90 begins at 200 - 90 = 110 and 150 - 45 = 105. The red part,
  // scaled by 0.6, covers about x 170 to 230 and y 135 to 165, so (115, 110) lies in the art's
  // white margin and (200, 150) in the red.
  StartFloat(state(), 200, 150);  // the art spans x 110..289, y 105..194
  EXPECT_EQ(state().CanvasWindow.pixels().at(115, 110), kGreen);
  EXPECT_EQ(state().CanvasWindow.pixels().at(200, 150), kRed);
}

TEST_F(ClipArtImport, OkWithoutAPreviewOrCancelPlacesNothing) {
  state().CanvasWindow.pixels().fill(kGreen);
  state().Snapshot.save(state().CanvasWindow, state().Merge.Fields);
  const gdi::Bitmap before = state().CanvasWindow.pixels();
  // The first user presses OK in the folder above clips, where the fixture puts no metafile; the
  // second has a preview but cancels.
  const std::vector<std::function<void()>> users{
      [&] {
        wmfimg_.manualFolderList.setDirectory(files().str());
        wmfimg_.onActivate();
        wmfimg_.automaticOkButton.click();
      },
      [&] {
        openClipsFolder();
        wmfimg_.automaticCancelButton.click();
      },
  };
  for (const auto& user : users) {
    runImport(user);
    EXPECT_TRUE(import().ChosenFile.empty());
    EXPECT_EQ(state().CurrentTool, 1);
    EXPECT_EQ(state().CanvasWindow.pixels(), before);
  }
}

// A folder's own files come before those of its subfolders, the extension matches in either case,
// and note.txt is left out.
TEST_F(ClipArtImport, TheDriveSearchListsEveryMetafileInFinderOrder) {
  files().write("clips/deeper/Second.wmf",
                testing_support::MetafileWriter(100, 200).solidBrush(kRed).rectangle(0, 0, 50, 50).bytes());
  files().write("clips/note.txt");
  wmfimg_.automaticDriveBox.setDrives({files().str() + "/clips"});
  wmfimg_.onAutomaticDriveChanged();
  ASSERT_EQ(wmfimg_.foundList.count(), 2);
  EXPECT_EQ(wmfimg_.foundList.item(0)->text(), "Box.WMF");
  EXPECT_EQ(wmfimg_.foundList.item(1)->text(), "Second.wmf");
  // Rows show bare names, so FoundClipArt keeps the full paths under the same indexes.
  EXPECT_EQ(wmfimg_.FoundClipArt[1], files().str() + "/clips/deeper/Second.wmf");
  EXPECT_EQ(state().FoundFiles, wmfimg_.FoundClipArt);
  wmfimg_.foundList.setCurrentRow(0);
  wmfimg_.onFoundFileClicked();
  // The keyboard's Down previews the next metafile, as a click on it does.
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  // sendEvent delivers the key before it returns, so the preview can be checked at once.
  QCoreApplication::sendEvent(&wmfimg_.foundList, &down);
  EXPECT_EQ(import().WmfPath, files().str() + "/clips/deeper/Second.wmf");
  EXPECT_EQ(text(wmfimg_.automaticNativeSizeLabel), "Native: 100x200");
  // A drive without metafiles leaves the list empty and nothing loaded.
  wmfimg_.automaticDriveBox.setDrives({files().str() + "/clips/deeper/none"});
  wmfimg_.onAutomaticDriveChanged();
  EXPECT_EQ(wmfimg_.foundList.count(), 0);
  EXPECT_FALSE(import().WmfLoaded);
}

TEST_F(ClipArtImport, TheDriveSearchCountsAsItGoesAndCancelStopsIt) {
  // With clips itself that makes 31 folders, and with Box.WMF 31 files. The contents are no
  // metafiles, so the search has to go by name alone.
  for (int i = 0; i < 30; ++i) files().write("clips/f" + std::to_string(i) + "/n.wmf", "x");
  wmfimg_.automaticDriveBox.setDrives({files().str() + "/clips"});
  wmfimg_.onAutomaticDriveChanged();
  EXPECT_EQ(wmfimg_.foundList.count(), 31);
  EXPECT_EQ(wmfimg_.searchLine.text(), "Folders searched: 31, files found: 31");

  // Cancel while the search looks at its first folder: it stops there, the
  // dialog stays, and what was found is listed.
  bool searchingWhenClicked = false;
  // The timer can only fire when events are processed, which the search must do while it runs. If
  // it fired too late, searchingWhenClicked would stay false and fail the check below.
  QTimer::singleShot(0, &wmfimg_, [&] {
    searchingWhenClicked = wmfimg_.searching();
    // A folder is counted on entry, before its files are added; hence one folder and no files
    // here, but one file after the stop.
    EXPECT_EQ(wmfimg_.searchLine.text(), "Searching... Folders searched: 1, files found: 0");
    EXPECT_FALSE(wmfimg_.foundList.isEnabled());
    EXPECT_TRUE(wmfimg_.automaticCancelButton.isEnabled());
    wmfimg_.automaticCancelButton.click();
  });
  // The same button has two meanings: during a search it only stops the search, otherwise it
  // closes the dialog.
  platform::ScopedModalScript script([&](QDialog&) {
    wmfimg_.tabs.setCurrentWidget(&wmfimg_.automaticTab);
    wmfimg_.onAutomaticDriveChanged();
    EXPECT_TRUE(wmfimg_.isVisible());
    wmfimg_.automaticCancelButton.click();  // now it closes the dialog
    EXPECT_FALSE(wmfimg_.isVisible());
  });
  platform::ShowModal(wmfimg_);
  EXPECT_TRUE(searchingWhenClicked);
  EXPECT_EQ(wmfimg_.foundList.count(), 1);  // Box.WMF, in the first folder
  EXPECT_EQ(wmfimg_.searchLine.text(), "Search stopped. Folders searched: 1, files found: 1");
  EXPECT_TRUE(wmfimg_.foundList.isEnabled());
  // A busy cursor left on the override stack would stay for the whole application.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Names that are no UTF-8 are shown escaped and opened by their own bytes.
TEST_F(ClipArtImport, AFileNameThatIsNoUtf8IsShownEscapedAndOpens) {
  const std::string odd = files().write("clips/bad\xffname.wmf",
                                        testing_support::MetafileWriter(40, 20).solidBrush(kRed).rectangle(0, 0, 9, 9).bytes());
  // With Box.WMF gone the odd name is the only file, so it is row 0 and the one previewed on
  // activation.
  std::filesystem::remove(clip_);
  openClipsFolder();
  ASSERT_EQ(wmfimg_.manualFileList.count(), 1);
  EXPECT_EQ(wmfimg_.manualFileList.item(0)->text(), "bad\\xFFname.wmf");
  EXPECT_EQ(wmfimg_.manualFileList.fileName(), "bad\xffname.wmf");
  EXPECT_TRUE(import().WmfLoaded);
  EXPECT_EQ(import().WmfPath, odd);
  EXPECT_TRUE(wmfimg_.windowTitle().endsWith("/clips/bad\\xFFname.wmf"));
  EXPECT_EQ(text(wmfimg_.manualNativeSizeLabel), "Native: 40x20");
  // The Automatic list shows it the same way.
  wmfimg_.automaticDriveBox.setDrives({files().str() + "/clips"});
  wmfimg_.onAutomaticDriveChanged();
  ASSERT_EQ(wmfimg_.foundList.count(), 1);
  EXPECT_EQ(wmfimg_.foundList.item(0)->text(), "bad\\xFFname.wmf");
  EXPECT_EQ(wmfimg_.FoundClipArt[0], odd);
}

// A file added while the dialog is open must appear on the next activation, even though the folder
// has not changed.
TEST_F(ClipArtImport, EveryActivationReadsTheFolderAgain) {
  openClipsFolder();
  EXPECT_EQ(wmfimg_.manualFileList.count(), 1);
  files().write("clips/Later.wmf", testing_support::MetafileWriter(10, 10).bytes());
  wmfimg_.onActivate();
  ASSERT_EQ(wmfimg_.manualFileList.count(), 2);
  EXPECT_EQ(wmfimg_.manualFileList.item(1)->text(), "Later.wmf");
}

// Typing only selects the folder; Return enters it.
TEST_F(ClipArtImport, TypingAFolderNamesFirstLettersGoesToIt) {
  for (const char* folder : {"clips/alpha", "clips/tmp", "clips/zeta"}) files().mkdir(folder);
  wmfimg_.manualFolderList.setDirectory(files().str() + "/clips");
  QTest::keyClicks(&wmfimg_.manualFolderList, "tm");
  ASSERT_NE(wmfimg_.manualFolderList.currentItem(), nullptr);
  EXPECT_EQ(wmfimg_.manualFolderList.currentItem()->text(), "tmp");
  QTest::keyClick(&wmfimg_.manualFolderList, Qt::Key_Return);
  EXPECT_EQ(wmfimg_.manualFolderList.directory(), files().str() + "/clips/tmp");
}

TEST_F(ClipArtImport, UnreadableFilesAreExplainedAndPlaceNothing) {
  const std::string broken = files().write("clips/broken.wmf", "not a metafile");
  // A good file is shown first, so the broken one has to clear a preview that was really loaded.
  wmfimg_.ShowMetafile(clip_);
  wmfimg_.ShowMetafile(broken);
  EXPECT_FALSE(import().WmfLoaded);
  EXPECT_FALSE(wmfimg_.manualNativeSizeLabel.text().isEmpty());
  // The dialog is never shown here, so isVisible would be false in any case; isVisibleTo tells
  // whether the bar itself was hidden.
  EXPECT_FALSE(wmfimg_.manualScaleBar.isVisibleTo(&wmfimg_));
  // The whole reason shows, the long path included, in the place of the
  // hidden size controls.
  const std::string longName = "clips/" + std::string(90, 'w') + ".wmf";
  // Ninety letters without a space give no word break, so the label has to split the name to fit
  // its width.
  wmfimg_.ShowMetafile(files().write(longName, "not a metafile either"));
  for (const platform::FittedTextLabel* label :
       {&wmfimg_.manualNativeSizeLabel, &wmfimg_.automaticNativeSizeLabel}) {
    EXPECT_NE(text(*label).find(std::string(90, 'w')), std::string::npos);
    EXPECT_GE(label->height(), 90);
    EXPECT_LE(platform::WrappedTextHeight(label->text(), label->fittedFont(), label->width()), label->height());
  }
  // A good file after a bad one must bring back the one-line label, 16 high.
  wmfimg_.ShowMetafile(clip_);
  EXPECT_EQ(text(wmfimg_.manualNativeSizeLabel), "Native: 300x150");
  EXPECT_EQ(wmfimg_.manualNativeSizeLabel.height(), 16);

  import().ChosenFile = broken;
  // OK would normally set the file and size; they are set by hand to reach BuildClipArtFloat
  // without the dialog. A bad metafile gives a warning and false, while a missing a2.kdt throws.
  state().FloatWidth = 10;
  state().FloatHeight = 10;
  EXPECT_FALSE(BuildClipArtFloat(state()));
  EXPECT_EQ(messages_.last().kind, platform::MessageKind::Warning);
  EXPECT_EQ(state().CurrentTool, 1);

  // Without the data bitmap the platform's file error stops the command.
  std::filesystem::remove(files().path() / "a2.kdt");
  import().ChosenFile = clip_;
  try {
    BuildClipArtFloat(state());
    ADD_FAILURE() << "no error without a2.kdt";
  } catch (const platform::Error& e) {
    const std::string text = e.what();
    const std::string path = (files().path() / "a2.kdt").string();
    // Comparing the whole text also catches a path or reason that is repeated.
    EXPECT_EQ(text, "Cannot open file \"" + path + "\". No such file or directory") << "said once";
  }
  EXPECT_EQ(state().CurrentTool, 1);
  EXPECT_TRUE(state().FloatImage.empty());
}

}  // namespace
}  // namespace vellix
