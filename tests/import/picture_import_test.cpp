/*
 * Checks how a picture file becomes the floating image on the canvas: the size it is fitted to,
 * how its colours are drawn, and the dialog in which it is picked. A click in the dialog puts the
 * path in PicturePath, OK hands it on as ChosenFile, and BuildPictureFloat turns that file into
 * the float's bitmaps and size and switches the tool. PictureImport enters this path at
 * ChosenFile, while PictureDialog runs the command with a script acting as the user. Both read the
 * outcome from the editor state and the scripted messages.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <filesystem>
#include <functional>

#include "canvas/float_image.h"
#include "editor/canvas_snapshot.h"
#include "editor/tool_ids.h"
#include "import/picture_import.h"
#include "import/picture_import_dialog.h"
#include "import/start_folder.h"
#include "import_fixture.h"
#include "platform/gdi/dc.h"
#include "platform/ui/fitted_text_label.h"
#include "platform/ui/modal.h"
#include "templates/label_canvas.h"

namespace vellix {
namespace {

// Red sits in the lowest byte and blue in the third, so cyan, 0xFFFF00, is blue plus green.
constexpr gdi::Color kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x00FF00, kCyan = 0xFFFF00;

TEST(FitPictureToCanvas, LargerPicturesEndAtEightyPercentKeepingProportions) {
  struct Case {
    int w, h;
    PictureSize fitted;
  };
  // The limits are 80 percent of the 400 x 300 panel, 320 x 240, but a side is reduced only when
  // it exceeds the panel itself. For 1000 x 500 the factor is 1000 / 320 = 3.125, and 500 / 3.125
  // = 160, which fits. For 300 x 900 it is 900 / 240 = 3.75, and 300 / 3.75 = 80.
  const Case cases[] = {
      {1000, 500, {320, 160}},  // wider than the panel
      {300, 900, {80, 240}},    // taller
      {200, 100, {200, 100}},   // fits: natural size
      {400, 300, {400, 300}},   // exactly the panel
      {401, 300, {320, 239}},   // one column too wide: 300 / (401 / 320) = 239.4
      {2000, 2000, {240, 240}}, // both: first to 320 x 320, then to 240 high
  };
  for (const Case& c : cases) EXPECT_EQ(FitPictureToCanvas(c.w, c.h, 400, 300), c.fitted) << c.w << "x" << c.h;
}

class PictureImport : public testing_support::ImportTest {
 protected:
  // The canvas filled with one colour and saved, then the floating image
  // dropped with its centre at (x, y); the canvas pixel at (px, py).
  gdi::Color dropAndRead(gdi::Color canvas, int x, int y, int px, int py) {
    // Repainting the canvas first lets one test call this several times with different colours,
    // without pixels of an earlier drop showing through.
    state().CanvasWindow.pixels().fill(canvas);
    StartFloat(state(), x, y);
    return state().CanvasWindow.pixels().at(px, py);
  }
};

TEST_F(PictureImport, WhiteTopLeftIsSeeThroughAndTheRestCovers) {
  state().CurrentTool = tool::kFloodFill;
  import().ChosenFile = writePicture("wide.bmp", 1000, 500, gdi::kWhite, kRed);
  ASSERT_TRUE(BuildPictureFloat(state()));
  EXPECT_EQ(state().FloatWidth, 320);
  EXPECT_EQ(state().FloatHeight, 160);
  // FloatImage is two floats wide, 2 x 320, while the scratch bitmap is as wide as one.
  EXPECT_EQ(state().FloatImage.width(), 640);
  EXPECT_EQ(state().FloatScratch.width(), 320);
  EXPECT_EQ(state().CurrentTool, tool::kFloatingImage);
  EXPECT_EQ(state().ToolBeforeFloat, tool::kFloodFill);
  // Centred on (200, 150): the picture spans x 40..359, y 70..229.
  EXPECT_EQ(dropAndRead(kGreen, 200, 150, 45, 75), kGreen);  // white ground: canvas shows
  // The red square covers the middle half of the picture in both directions, so after fitting it
  // spans x 120..279 and y 110..189 on the canvas, and this point lies well inside it.
  EXPECT_EQ(state().CanvasWindow.pixels().at(200, 150), kRed);
  EXPECT_TRUE(messages_.shown().empty());
}

TEST_F(PictureImport, OtherTopLeftColourShowsAndedWithTheCanvas) {
  import().ChosenFile = writePicture("blue.bmp", 200, 100, kBlue, kRed);
  ASSERT_TRUE(BuildPictureFloat(state()));
  EXPECT_EQ(state().FloatWidth, 200);  // fits: natural size
  // The 200 x 100 picture centred on (150, 150) spans x 50..249 and y 100..199, so (55, 105) is in
  // its blue ground. White has all bits set, and ANDing with it leaves the blue as it is.
  EXPECT_EQ(dropAndRead(gdi::kWhite, 150, 150, 55, 105), kBlue);
  EXPECT_EQ(dropAndRead(kCyan, 150, 150, 55, 105), kCyan & kBlue);
  // The canvas is cyan at this point. Red and cyan share no bits, so an AND would give black here;
  // red means that the centre replaces the canvas colour.
  EXPECT_EQ(state().CanvasWindow.pixels().at(150, 150), kRed);
}

TEST_F(PictureImport, AFileThatCannotBeDecodedIsReportedAndGivesNoPicture) {
  state().CurrentTool = tool::kFloodFill;
  // One content has no picture signature, the other starts like a BMP and ends after six bytes.
  // The length is given because a string built from the bare literal would stop at the first zero
  // byte.
  for (const std::string& bytes : {std::string("not a picture at all"), std::string("BM\x10\0\0\0", 6)}) {
    messages_.clear();
    import().ChosenFile = files().write("broken.jpg", bytes);
    EXPECT_FALSE(BuildPictureFloat(state()));
    ASSERT_EQ(messages_.shown().size(), 1u);
    EXPECT_EQ(messages_.last().kind, platform::MessageKind::Warning);
    EXPECT_NE(messages_.last().text.find("broken.jpg"), std::string::npos) << messages_.last().text;
    // A failed build must leave the tool as it was, since there is no float for the floating image
    // tool to work on.
    EXPECT_EQ(state().CurrentTool, tool::kFloodFill);
    EXPECT_TRUE(state().FloatImage.empty());
  }
}

class PictureDialog : public testing_support::ImportTest {
 protected:
  // Runs the command; `act` stands in for the user while the dialog is up.
  void runImport(const std::function<void()>& act) {
    // The script has to be in place before the command opens its modal dialog, as it is what
    // clicks and closes it. The QDialog it receives goes unused because the tests reach the same
    // dialog through openpic_.
    platform::ScopedModalScript script([&](QDialog&) { act(); });
    ImportPictureCommand(state(), openpic_);
  }
  // Opens the test folder in the dialog's lists and clicks `name`.
  void clickFile(const std::string& name) {
    // Setting the folder list's directory fills the file list as well, which is why the item can
    // be looked up straight afterwards.
    openpic_.folderList.setDirectory(files().str());
    const auto items = openpic_.fileList.findItems(QString::fromStdString(name), Qt::MatchExactly);
    // A failure here leaves this helper but not the test that called it, so the caller's later
    // checks still run.
    ASSERT_EQ(items.size(), 1);
    openpic_.fileList.setCurrentItem(items.front());
    openpic_.onFileClicked();
  }
  std::vector<std::string> listed() const {
    std::vector<std::string> names;
    for (int i = 0; i < openpic_.fileList.count(); ++i)
      names.push_back(openpic_.fileList.item(i)->text().toStdString());
    return names;
  }

  // Constructed before SetUp runs, and kept for the whole test, so several runImport calls show
  // the same dialog and can reveal what it carries over from one showing to the next.
  PictureImportDialog openpic_{state()};
};

TEST_F(PictureDialog, OkAfterAClickImportsTheFileShownWithItsSize) {
  writePicture("Tall.BMP", 300, 900, gdi::kWhite, kRed);
  // Differs from the starting tool, 1, so ToolBeforeFloat below proves that the tool in use was
  // remembered.
  state().CurrentTool = 31;
  runImport([&] {
    EXPECT_EQ(openpic_.windowTitle(), "Import Picture (JPG, GIF, PNG, BMP)");
    EXPECT_EQ(openpic_.driveBox.drive(), "/");
    clickFile("Tall.BMP");
    EXPECT_EQ(import().PicturePath, files().str() + "/Tall.BMP");
    EXPECT_EQ(openpic_.sizeLabel.text(), "300 x 900");
    // The preview has the picture's natural size; fitting to 80 x 240 happens later, when the
    // float is built.
    EXPECT_EQ(openpic_.preview->size(), QSize(300, 900));
    openpic_.okButton.click();
  });
  EXPECT_EQ(import().ChosenFile, files().str() + "/Tall.BMP");
  EXPECT_EQ(state().FloatWidth, 80);
  EXPECT_EQ(state().FloatHeight, 240);
  EXPECT_EQ(state().CurrentTool, tool::kFloatingImage);
  EXPECT_EQ(state().ToolBeforeFloat, 31);
}

TEST_F(PictureDialog, CancelOrOkWithoutAClickImportsNothing) {
  writePicture("a.bmp", 20, 10, gdi::kWhite, kRed);
  state().CanvasWindow.pixels().fill(kGreen);
  state().Snapshot.save(state().CanvasWindow, state().Merge.Fields);
  const gdi::Bitmap before = state().CanvasWindow.pixels();
  const std::vector<std::function<void()>> users{
      [&] { openpic_.okButton.click(); },
      [&] { clickFile("a.bmp"); openpic_.cancelButton.click(); },
      [&] { clickFile("a.bmp"); openpic_.onActivate(); openpic_.okButton.click(); },  // activation forgets it
  };
  // The users share one dialog, so the file clicked before Cancel must not survive into the
  // following showing.
  for (const auto& user : users) {
    runImport(user);
    EXPECT_TRUE(import().ChosenFile.empty());
    EXPECT_EQ(state().CurrentTool, 1);
    EXPECT_EQ(state().CanvasWindow.pixels(), before);
  }
}

// The files hold junk, so listing goes by extension and not by content. The expected order ignores
// letter case as well: by plain character codes C.Bmp would come before a.JPG. The folder with a
// picture's extension must stay out.
TEST_F(PictureDialog, ListsEveryPictureTheDecoderReadsWhateverTheLetterCase) {
  for (const char* name : {"a.JPG", "b.gif", "C.Bmp", "d.PNG", "e.wmf", "f.jpeg", "g.Jpe", "h.txt"})
    files().write(name, "junk");
  files().mkdir("folder.jpg");
  openpic_.folderList.setDirectory(files().str());
  EXPECT_EQ(listed(), (std::vector<std::string>{"a.JPG", "b.gif", "C.Bmp", "d.PNG", "f.jpeg", "g.Jpe"}));
}

// After a large preview (scrolled to its far corner) the reason a file
// cannot be read fills the visible preview area, whole.
TEST_F(PictureDialog, WhyAFileCannotBeReadShowsWholeAfterALargePreview) {
  writePicture("large.bmp", 2000, 1500, gdi::kWhite, kRed);
  // 124 characters without a space, so the message fits only if the name itself can be broken
  // across lines.
  const std::string bad = std::string(120, 'n') + ".gif";
  files().write(bad, "junk");
  runImport([&] {
    clickFile("large.bmp");
    openpic_.previewArea.ensureVisible(1999, 1499);
    clickFile(bad);
    EXPECT_TRUE(openpic_.sizeLabel.text().isEmpty());
    const std::string message = openpic_.preview->text().toStdString();
    EXPECT_NE(message.find(bad), std::string::npos) << message;
    EXPECT_EQ(openpic_.preview->size(), openpic_.previewArea.viewport()->size());
    EXPECT_EQ(openpic_.preview->pos(), QPoint(0, 0));
    const QSize room = openpic_.preview->size() - QSize(12, 12);  // inside its margin
    EXPECT_GT(room.height(), 200);
    // Measures the text in the font the label settled on, wrapped at the width inside the margin;
    // a greater height than the room would mean that lines are cut off.
    EXPECT_LE(
        platform::WrappedTextHeight(openpic_.preview->text(), openpic_.preview->fittedFont(), room.width()),
        room.height());
    clickFile("large.bmp");  // a picture again: no message left over
    EXPECT_TRUE(openpic_.preview->text().isEmpty());
    EXPECT_EQ(openpic_.preview->size(), QSize(2000, 1500));
    openpic_.cancelButton.click();
  });
}

// Files made while the program runs show when the dialog is shown again.
TEST_F(PictureDialog, EveryShowingReadsTheFolderAgain) {
  writePicture("first.bmp", 4, 4, gdi::kWhite, kRed);
  runImport([&] {
    openpic_.folderList.setDirectory(files().str());
    EXPECT_EQ(listed(), std::vector<std::string>{"first.bmp"});
    openpic_.cancelButton.click();
  });
  writePicture("later.bmp", 4, 4, gdi::kWhite, kRed);
  files().mkdir("new folder");
  runImport([&] {
    EXPECT_EQ(openpic_.folderList.directory(), files().str());
    EXPECT_EQ(listed(), (std::vector<std::string>{"first.bmp", "later.bmp"}));
    // Subfolders come last in the folder list, after the folders leading down to the open one.
    EXPECT_EQ(openpic_.folderList.item(openpic_.folderList.count() - 1)->text(), "new folder");
    openpic_.cancelButton.click();
  });
  // A folder removed meanwhile: the nearest one above it is shown.
  files().mkdir("gone");
  runImport([&] {
    openpic_.folderList.setDirectory(files().str() + "/gone");
    openpic_.cancelButton.click();
  });
  // Removed between two showings, while the dialog still remembers it as its last folder.
  std::filesystem::remove(files().path() / "gone");
  runImport([&] {
    EXPECT_EQ(openpic_.folderList.directory(), files().str());
    openpic_.cancelButton.click();
  });
}

TEST_F(PictureDialog, TheFolderListWalksDownAndUp) {
  files().mkdir("A/B");
  writePicture("A/in-a.bmp", 4, 4, gdi::kWhite, kRed);
  openpic_.folderList.setDirectory(files().str());
  const int rows = openpic_.folderList.count();
  openpic_.folderList.openRow(rows - 1);  // the one subfolder, A
  EXPECT_EQ(openpic_.folderList.directory(), files().str() + "/A");
  EXPECT_EQ(listed(), std::vector<std::string>{"in-a.bmp"});
  openpic_.folderList.openRow(0);  // the root
  EXPECT_EQ(openpic_.folderList.directory(), "/");
  EXPECT_EQ(openpic_.fileList.directory(), "/");
}

TEST_F(PictureDialog, MovingThroughTheFileListByKeyboardPreviewsEachFile) {
  writePicture("a.bmp", 20, 10, gdi::kWhite, kRed);
  writePicture("b.bmp", 30, 40, gdi::kWhite, kRed);
  clickFile("a.bmp");
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  // sendEvent delivers the key at once. No click handler is called here, so the preview has to
  // follow from the change of the current row.
  QCoreApplication::sendEvent(&openpic_.fileList, &down);
  EXPECT_EQ(openpic_.fileList.fileName(), "b.bmp");
  EXPECT_EQ(import().PicturePath, files().str() + "/b.bmp");
  EXPECT_EQ(openpic_.sizeLabel.text(), "30 x 40");
}

TEST_F(PictureDialog, EnterInTheFolderListOpensTheFolderAndKeepsTheDialog) {
  files().mkdir("A");
  openpic_.folderList.setDirectory(files().str());
  openpic_.folderList.setCurrentRow(openpic_.folderList.count() - 1);  // the one subfolder, A
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(&openpic_.folderList, &enter);
  EXPECT_EQ(openpic_.folderList.directory(), files().str() + "/A");
  // Taken by the list, so the default button never sees it.
  EXPECT_TRUE(enter.isAccepted());
}

// The first showing is in the home folder; a later one in the folder used
// last, with nothing chosen or shown, so OK imports nothing.
TEST_F(PictureDialog, StartsInTheHomeFolderThenTheLastOneAndAlwaysEmpty) {
  writePicture("shown.bmp", 30, 20, gdi::kWhite, kRed);
  runImport([&] {
    EXPECT_EQ(openpic_.folderList.directory(), HomeFolder());
    clickFile("shown.bmp");
    EXPECT_EQ(openpic_.sizeLabel.text(), "30 x 20");
    // Cancelling discards the picture but not the folder, which the next showing starts in.
    openpic_.cancelButton.click();
  });
  runImport([&] {
    EXPECT_EQ(openpic_.folderList.directory(), files().str());
    EXPECT_TRUE(openpic_.sizeLabel.text().isEmpty());
    EXPECT_TRUE(openpic_.preview->pixmap().isNull());
    EXPECT_TRUE(openpic_.fileList.selectedItems().isEmpty());
    openpic_.okButton.click();
  });
  EXPECT_TRUE(import().ChosenFile.empty());
  EXPECT_TRUE(state().FloatImage.empty());
}

}  // namespace
}  // namespace vellix
