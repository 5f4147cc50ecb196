/*
 * Checks the New, Save, Save As and Open commands for label designs, with scripted dialogs and
 * message boxes and real files in a test folder. A design's file name is the template number, a K,
 * the typed name and .BMP; saving builds it, and opening takes the template back out of it. The
 * commands are tied together by CurrentLabelFile: it is empty for an untitled design, and Save
 * writes to it without asking only while its number matches the current template. Refused,
 * cancelled and failed commands must leave that path, the window title and existing files as they
 * were.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDialog>
#include <string>
#include <vector>

#include "labels/label_commands.h"
#include "labels/label_files.h"
#include "labels/thumbs_dialog.h"
#include "full_disk.h"
#include "tests/support/labels_fixture.h"
#include "platform/ui/error.h"
#include "platform/ui/message_script.h"
#include "platform/ui/modal.h"
#include "templates/template_chooser_dialog.h"
#include "text/text_input_dialog.h"

namespace vellix {
namespace {

using platform::MessageKind;
using platform::MessageResult;
namespace fs = std::filesystem;

constexpr gdi::Color kRed = 0x0000FF;
constexpr gdi::Color kBlue = 0xFF0000;

class SaveAndOpenTest : public testing_support::LabelsTest {
 protected:
  void SetUp() override {
    LabelsTest::SetUp();
    window_.clientSize = [] { return CanvasSize{1000, 700}; };
    // Titles are collected in order, so a test can also prove that a command left the title alone.
    window_.setTitle = [this](const std::string& title) { titles_.push_back(title); };
    // Something drawn on the canvas: a red square.
    CanvasDC dc(state().CanvasWindow);
    dc->FillRect({10, 10, 60, 60}, gdi::Brush::Solid(kRed));
  }

  // Save As with `typed` entered in the name dialog (OK).
  void saveAs(const std::string& typed) {
    platform::ScopedModalScript script([&](QDialog& d) { type(d, typed); });
    SaveAsCommand(state(), textinpt_, window_);
  }
  // Answers a name dialog and counts it, which is how the tests tell a Save that asked for a name
  // from one that wrote in place. The cast to a reference throws if some other dialog comes up.
  void type(QDialog& d, const std::string& typed) {
    auto& dialog = dynamic_cast<TextInputDialog&>(d);
    ++dialogsShown_;
    dialog.textBox.setText(QString::fromStdString(typed));
    dialog.okButton.click();
  }
  // Joined as plain text, so appDir() has to end with a slash; the result is compared with
  // CurrentLabelFile character by character.
  std::string userFile(const std::string& name) const { return appDir() + "user/" + name; }

  TextInputDialog textinpt_{state()};
  DesignBrowserDialog thumbs_{state()};
  MainWindowLink window_;
  std::vector<std::string> titles_;
  int dialogsShown_ = 0;
  platform::ScriptedMessages messages_;
};

TEST_F(SaveAndOpenTest, SaveAsWritesTheCanvasUnderTheTemplateNumberAndTitlesTheWindow) {
  saveAs("Invoice");
  const std::string path = userFile("5260KInvoice.BMP");
  EXPECT_EQ(state().CurrentLabelFile, path);
  EXPECT_EQ(messages_.texts(), std::vector<std::string>{"Label " + path + " saved."});
  EXPECT_EQ(messages_.last().kind, MessageKind::Information);
  EXPECT_EQ(titles_, std::vector<std::string>{"[Invoice] -- Vellix"});
  // The missing user folder was made; the file is the canvas, border black.
  const gdi::Bitmap saved = readDesign("user/5260KInvoice.BMP");
  EXPECT_EQ(saved, CanvasPicture(state()));
  // The label is 2.625 inches wide and 1 inch high, so at 1000 pixels across its height is 1000 /
  // 2.625 = 380.95, rounded to 381.
  ASSERT_EQ(saved.width(), 1000);
  ASSERT_EQ(saved.height(), 381);
  EXPECT_EQ(saved.at(30, 30), kRed);
  EXPECT_EQ(saved.at(999, 0), gdi::kBlack);
  // The dialog came up in file-name mode.
  EXPECT_EQ(textinpt_.windowTitle(), "Enter File Name:");
}

TEST_F(SaveAndOpenTest, AnEmptyOrCancelledNameDoesNothing) {
  saveAs("");
  {
    platform::ScopedModalScript cancel(
        [](QDialog& d) { dynamic_cast<TextInputDialog&>(d).cancelButton.click(); });
    SaveAsCommand(state(), textinpt_, window_);
  }
  EXPECT_TRUE(messages_.shown().empty());
  EXPECT_TRUE(titles_.empty());
  EXPECT_EQ(state().CurrentLabelFile, "");
  // The user folder is made only for a save that goes ahead, so its absence shows that the command
  // stopped at the name.
  EXPECT_FALSE(fs::exists(dir() / "user"));
}

TEST_F(SaveAndOpenTest, RefusedNamesAreWarnedAboutAndNothingIsWritten) {
  // The limit applies to the typed name alone: 100 characters are refused, while 99 pass further
  // down and give a file name of 5 + 99 + 4 = 108. In the message, 46 is the character code of the
  // dot. A name with several illegal characters gets one warning, for the first of them.
  const struct {
    std::string name, message;
  } cases[] = {
      {std::string(100, 'n'), "File name too long."},
      {"a.b", "Illegal character: [.] val = 46 no save!"},
      {"../up", "Illegal character: [.] val = 46 no save!"},
  };
  for (const auto& c : cases) {
    messages_.clear();
    saveAs(c.name);
    EXPECT_EQ(messages_.texts(), std::vector<std::string>{c.message}) << c.name;
    EXPECT_EQ(messages_.last().kind, MessageKind::Warning);
  }
  EXPECT_FALSE(fs::exists(dir() / "user"));
  EXPECT_EQ(state().CurrentLabelFile, "");
  saveAs(std::string(99, 'n'));
  EXPECT_TRUE(fs::exists(userFile("5260K" + std::string(99, 'n') + ".BMP")));
}

TEST_F(SaveAndOpenTest, ATemplateNumberThatCannotNameAFileIsRefused) {
  // The number begins the file name, so this one would give user/../xKInvoice.BMP, a path that
  // leads out of the user folder. It needs a check of its own because it does not come from the
  // name dialog.
  state().CurrentTemplate.Number = "../x";
  saveAs("Invoice");
  ASSERT_EQ(messages_.shown().size(), 1u);
  EXPECT_EQ(messages_.last().kind, MessageKind::Warning);
  EXPECT_FALSE(fs::exists(dir() / "user"));
  EXPECT_FALSE(fs::exists(dir() / "x"));
}

TEST_F(SaveAndOpenTest, NoToTheReplaceQuestionKeepsTheOldFileAndTheOpenFile) {
  const std::string old = userFile("5260KOld.BMP");
  writeFile("user/5260KInvoice.BMP", "old contents");
  state().CurrentLabelFile = old;
  // The answer has to be queued before the command runs, since the question is asked in the middle
  // of it.
  messages_.answer(MessageResult::No);
  saveAs("Invoice");
  ASSERT_EQ(messages_.shown().size(), 1u);
  EXPECT_EQ(messages_.last().text, "You have a file by this name. Do you want to replace it?");
  EXPECT_EQ(messages_.last().kind, MessageKind::Confirmation);
  EXPECT_EQ(readFile("user/5260KInvoice.BMP"), "old contents");
  EXPECT_EQ(state().CurrentLabelFile, old);
  EXPECT_TRUE(titles_.empty());

  // "Save" still writes to the file that was open before.
  SaveCommand(state(), textinpt_, window_);
  // The one dialog is that of Save As; Save found a path with the current template's number and
  // did not ask.
  EXPECT_EQ(dialogsShown_, 1);
  EXPECT_EQ(readDesign("user/5260KOld.BMP"), CanvasPicture(state()));
  EXPECT_EQ(messages_.last().text, "Label " + old + " saved.");
}

TEST_F(SaveAndOpenTest, YesToTheReplaceQuestionReplacesTheFile) {
  writeDesign("user/5260KInvoice.BMP", 5, 5, kBlue);
  messages_.answer(MessageResult::Yes);
  saveAs("Invoice");
  EXPECT_EQ(readDesign("user/5260KInvoice.BMP"), CanvasPicture(state()));
  EXPECT_EQ(titles_, std::vector<std::string>{"[Invoice] -- Vellix"});
}

TEST_F(SaveAndOpenTest, SaveWritesInPlaceOnlyForTheCurrentTemplate) {
  // Stays in force for the whole test, so whenever Save asks for a name it gets Fresh.
  platform::ScopedModalScript script([&](QDialog& d) { type(d, "Fresh"); });
  // Untitled: Save asks for a name.
  SaveCommand(state(), textinpt_, window_);
  EXPECT_EQ(dialogsShown_, 1);
  EXPECT_EQ(state().CurrentLabelFile, userFile("5260KFresh.BMP"));

  // Named on this template (any case of k): written in place, no question.
  state().CurrentLabelFile = userFile("5260kOpened.bmp");
  SaveCommand(state(), textinpt_, window_);
  EXPECT_EQ(dialogsShown_, 1);
  EXPECT_TRUE(fs::exists(userFile("5260kOpened.bmp")));

  // After New on another template the old name would carry the wrong
  // number: Save asks for a name instead.
  state().CurrentLabelFile = userFile("5163KBox.BMP");
  SaveCommand(state(), textinpt_, window_);
  EXPECT_EQ(dialogsShown_, 2);
  EXPECT_FALSE(fs::exists(userFile("5163KBox.BMP")));
  EXPECT_EQ(state().CurrentLabelFile, userFile("5260KFresh.BMP"));
}

// New, even on the same template, starts a design of its own: untitled, so
// that Save asks for a name instead of writing over the one shown before.
TEST_F(SaveAndOpenTest, NewStartsAnUntitledDesignThatSaveAsksANameFor) {
  saveAs("First");
  // Kept as bytes, so the comparison at the end would notice a rewrite even if the picture looked
  // the same.
  const std::string first = readFile("user/5260KFirst.BMP");
  TemplateChooserDialog templateChooser{state()};
  // Runs New with the chooser closed by OK or Cancel. Its script does not go through type(), so
  // the chooser is not counted in dialogsShown_.
  const auto choose = [&](bool ok) {
    platform::ScopedModalScript script([&](QDialog&) {
      templateChooser.setCurrentRow(0);  // 5260, the template in use
      ok ? templateChooser.onOkClicked() : templateChooser.onCancelClicked();
    });
    NewDesignCommand(state(), templateChooser, window_);
  };
  choose(false);  // cancelled: still the design saved as First
  EXPECT_EQ(state().CurrentLabelFile, userFile("5260KFirst.BMP"));
  EXPECT_EQ(titles_.back(), "[First] -- Vellix");

  choose(true);
  EXPECT_EQ(state().CurrentLabelFile, "");
  EXPECT_EQ(titles_.back(), kUntitledWindowTitle);
  // Makes the new design differ from First, so that a save to the wrong file would show.
  CanvasDC(state().CanvasWindow)->FillRect({20, 20, 40, 40}, gdi::Brush::Solid(kBlue));
  {
    platform::ScopedModalScript script([&](QDialog& d) { type(d, "Second"); });
    SaveCommand(state(), textinpt_, window_);
  }
  EXPECT_EQ(dialogsShown_, 2);  // Save asked for a name
  EXPECT_EQ(readFile("user/5260KFirst.BMP"), first);
  EXPECT_EQ(readDesign("user/5260KSecond.BMP"), CanvasPicture(state()));
  EXPECT_EQ(titles_.back(), "[Second] -- Vellix");
}

TEST_F(SaveAndOpenTest, AFailedWriteIsReportedAndLeavesThePreviousFileWhole) {
  writeDesign("user/5260KInvoice.BMP", 5, 5, kBlue);
  const std::string before = readFile("user/5260KInvoice.BMP");
  {
    // The limit holds for the whole process, so it is confined to this block; the old file is
    // written before it and the checks run after it.
    const testing_support::FullDisk full;
    platform::ScopedModalScript script([&](QDialog& d) { type(d, "Invoice"); });
    // Guarded turns the command's failure into the Error message checked below.
    platform::Guarded([&] { SaveAsCommand(state(), textinpt_, window_); });
  }
  ASSERT_EQ(messages_.shown().size(), 2u);  // the replace question, then the error
  EXPECT_EQ(messages_.last().kind, MessageKind::Error);
  EXPECT_NE(messages_.last().text.find("5260KInvoice.BMP"), std::string::npos) << messages_.last().text;
  EXPECT_EQ(readFile("user/5260KInvoice.BMP"), before);
  // One entry in the folder means that the failed write left no partial or temporary file beside
  // the old design.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir() / "user"), fs::directory_iterator()), 1);
  EXPECT_TRUE(titles_.empty());
  EXPECT_TRUE(state().CurrentLabelFile.empty()) << "nothing was saved: the design is still untitled";
}

TEST_F(SaveAndOpenTest, ASaveIntoAReadOnlyFolderIsReported) {
  // Folder permissions do not stop the superuser, so the save would succeed and the test would
  // fail for no good reason.
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser may write into any folder";
  writeDesign("user/5260KInvoice.BMP", 5, 5, kBlue);
  const std::string before = readFile("user/5260KInvoice.BMP");
  // Without write permission on the folder no entry can be made or renamed in it, although the
  // mode of the old file is unchanged. The error therefore comes from putting a new file in place,
  // which is also what keeps the old one whole when a write fails.
  fs::permissions(dir() / "user", fs::perms::owner_read | fs::perms::owner_exec);
  state().CurrentLabelFile = userFile("5260KInvoice.BMP");
  platform::Guarded([&] { SaveCommand(state(), textinpt_, window_); });
  EXPECT_EQ(messages_.last().kind, MessageKind::Error);
  EXPECT_EQ(readFile("user/5260KInvoice.BMP"), before);
}

// --- Open ---

TEST_F(SaveAndOpenTest, OpenWithoutSavedLabelsSaysSo) {
  // The folder exists and is not empty, so the message must depend on finding designs and not on
  // finding the folder.
  writeFile("user/readme.txt", "x");
  platform::ScopedModalScript script([&](QDialog&) { ++dialogsShown_; });
  OpenCommand(state(), thumbs_, window_);
  EXPECT_EQ(dialogsShown_, 0);
  ASSERT_EQ(messages_.shown().size(), 1u);
  EXPECT_EQ(messages_.last().text, "There are no saved labels available.");
  EXPECT_EQ(messages_.last().caption, "Vellix");
  EXPECT_EQ(messages_.last().kind, MessageKind::Information);
}

// A design twice the canvas's size: left half red, right half blue.
gdi::Bitmap HalvesPicture(int width, int height) {
  gdi::Bitmap picture(width, height, kRed);
  for (int y = 0; y < height; ++y)
    for (int x = width / 2; x < width; ++x) picture.set(x, y, kBlue);
  return picture;
}

TEST_F(SaveAndOpenTest, OpenFindsALowerCaseNameAndStretchesALargerDesignDown) {
  fs::create_directories(dir() / "user");
  std::string error;
  ASSERT_TRUE(codecs::WriteBmpFile(userFile("5260kInvoice.bmp"), HalvesPicture(2000, 762), error));
  platform::ScopedModalScript pick(
      [](QDialog& d) { dynamic_cast<DesignBrowserDialog&>(d).onThumb1Clicked(); });
  OpenCommand(state(), thumbs_, window_);
  // The path keeps the letter case found on disk, so a later Save goes to this same file and not
  // to a second one differing in case.
  EXPECT_EQ(state().CurrentLabelFile, userFile("5260kInvoice.bmp"));
  EXPECT_EQ(titles_, std::vector<std::string>{"[Invoice] -- Vellix"});
  EXPECT_EQ(state().CurrentTemplate.Number, "5260");
  ASSERT_EQ(state().CanvasWidth, 1000);
  ASSERT_EQ(state().CanvasHeight, 381);
  const gdi::Bitmap& canvas = state().CanvasWindow.pixels();
  EXPECT_EQ(canvas.at(10, 10), kRed);
  // Halving 2000 x 762 gives 1000 x 381 and moves the colour edge from x 1000 to x 500. The probes
  // at 490 and 510 keep clear of the edge, where stretching may mix the colours, and the one at
  // (997, 378) keeps clear of the black border.
  EXPECT_EQ(canvas.at(490, 370), kRed);
  EXPECT_EQ(canvas.at(510, 10), kBlue);
  EXPECT_EQ(canvas.at(997, 378), kBlue);
  // The snapshot must hold the opened design as well, or restoring from it would bring back the
  // previous canvas.
  EXPECT_EQ(CanvasPicture(state()), state().Snapshot.picture());
}

TEST_F(SaveAndOpenTest, OpenBringsBackTheTemplateOfTheFile) {
  writeDesign("user/5163KBox.BMP", 100, 50, kBlue);
  platform::ScopedModalScript pick(
      [](QDialog& d) { dynamic_cast<DesignBrowserDialog&>(d).onThumb1Clicked(); });
  OpenCommand(state(), thumbs_, window_);
  EXPECT_EQ(state().CurrentTemplate.Number, "5163");
  EXPECT_EQ(state().CanvasWidth, 1000);
  // The picture is stretched up tenfold, from 100 x 50 to 1000 x 500, which fits the window's
  // height of 700.
  EXPECT_EQ(state().CanvasHeight, 500);
  EXPECT_EQ(state().CanvasWindow.pixels().at(500, 250), kBlue);
  EXPECT_EQ(titles_, std::vector<std::string>{"[Box] -- Vellix"});
}

TEST_F(SaveAndOpenTest, CancellingTheBrowserChangesNothing) {
  // Uses another template than the current one, so a change made before the browser is answered
  // would show in the number.
  writeDesign("user/5163KBox.BMP", 100, 50, kBlue);
  const gdi::Bitmap before = state().CanvasWindow.pixels();
  platform::ScopedModalScript cancel(
      [](QDialog& d) { dynamic_cast<DesignBrowserDialog&>(d).cancelButton.click(); });
  OpenCommand(state(), thumbs_, window_);
  EXPECT_EQ(state().CurrentTemplate.Number, "5260");
  EXPECT_EQ(state().CurrentLabelFile, "");
  EXPECT_TRUE(titles_.empty());
  EXPECT_EQ(state().CanvasWindow.pixels(), before);
  EXPECT_TRUE(LabelFileVariables(state()).SavedFileList.empty());
}

TEST_F(SaveAndOpenTest, ADesignThatCannotBeReadIsReportedAndChangesNothing) {
  writeDesign("user/5163KBox.BMP", 100, 50, kBlue);
  const gdi::Bitmap before = state().CanvasWindow.pixels();
  // The file is spoilt after the browser showed it, before the click.
  platform::ScopedModalScript pick([this](QDialog& d) {
    // By now the browser has listed the file, so the failure occurs when the command reads the
    // picture after the click.
    writeFile("user/5163KBox.BMP", "not a bitmap");
    dynamic_cast<DesignBrowserDialog&>(d).onThumb1Clicked();
  });
  platform::Guarded([&] { OpenCommand(state(), thumbs_, window_); });
  EXPECT_EQ(messages_.last().kind, MessageKind::Error);
  EXPECT_NE(messages_.last().text.find("5163KBox.BMP"), std::string::npos);
  // The picture has to be read before anything is switched: the file's name alone would already
  // have led to template 5163 and a canvas of another height.
  EXPECT_EQ(state().CurrentTemplate.Number, "5260");
  EXPECT_EQ(state().CanvasWidth, 1000);
  EXPECT_EQ(state().CurrentLabelFile, "");
  EXPECT_EQ(state().CanvasWindow.pixels(), before);
}

}  // namespace
}  // namespace vellix

namespace vellix {
namespace {

// A design on a product of the product database is named by the product's
// number, and Open finds the product again from that name.
TEST_F(SaveAndOpenTest, ADesignOnAProductOpensOnThatProduct) {
  ProductTemplate jar;
  jar.Sheet = {"TESTA-R40", "Testa R40 Round 40 mm", 1.5748f, 1.5748f, 0.2362f, 0.2362f, 0.6299f,
               0.5315f, 6, 4, kShapeRound};
  // The file name carries only the number, so Open needs the product in the database to recover
  // the sheet's measurements.
  state().ProductDatabase.Products = {jar};
  state().CurrentTemplate = jar.Sheet;
  saveAs("Jam jars");
  EXPECT_EQ(state().CurrentLabelFile, userFile("TESTA-R40KJam jars.BMP"));
  // Moves off the product, so that the sheet compared after Open must have been found again from
  // the name.
  state().CurrentTemplate = BuiltInTemplate();
  titles_.clear();
  platform::ScopedModalScript pick([](QDialog& d) {
    auto& designBrowser = dynamic_cast<DesignBrowserDialog&>(d);
    // The label is 1.5748 inches, or 40 mm, both ways, so its thumbnail has equal sides.
    EXPECT_EQ(designBrowser.thumb1.size(), QSize(150, 150))
        << "a round label's square thumbnail, whole in its slot";
    designBrowser.onThumb1Clicked();
  });
  OpenCommand(state(), thumbs_, window_);
  // Compares the whole sheet, measurements and shape included, and not just the number.
  EXPECT_EQ(state().CurrentTemplate, jar.Sheet);
  EXPECT_EQ(titles_, std::vector<std::string>{"[Jam jars] -- Vellix"});
}

}  // namespace
}  // namespace vellix
