// Save, Save As and Open carry the design's fields in the fields file beside
// its picture.
#include <gtest/gtest.h>

#include <QDialog>

#include "editor/canvas_surface.h"
#include "editor/merge_state.h"
#include "fields/fields_file.h"
#include "labels/label_commands.h"
#include "labels/thumbs_dialog.h"
#include "tests/support/labels_fixture.h"
#include "platform/ui/error.h"
#include "platform/ui/message_script.h"
#include "platform/ui/modal.h"
#include "text/text_input_dialog.h"

namespace vellix {
namespace {

namespace fs = std::filesystem;

MergeField Field(const std::string& text, gdi::Rect box) {
  MergeField f;
  f.text = text;
  f.box = box;
  return f;
}

class DesignFieldsTest : public testing_support::LabelsTest {
 protected:
  void SetUp() override {
    LabelsTest::SetUp();
    window_.clientSize = [] { return CanvasSize{1000, 700}; };
  }
  void saveAs(const std::string& name) {
    platform::ScopedModalScript script([&](QDialog& d) {
      auto& dialog = dynamic_cast<TextInputDialog&>(d);
      dialog.textBox.setText(QString::fromStdString(name));
      dialog.okButton.click();
    });
    platform::Guarded([&] { SaveAsCommand(state(), textinpt_, window_); });
  }
  void open() {
    platform::ScopedModalScript pick(
        [](QDialog& d) { dynamic_cast<DesignBrowserDialog&>(d).onThumb1Clicked(); });
    platform::Guarded([&] { OpenCommand(state(), thumbs_, window_); });
  }
  std::vector<MergeField>& fields() { return MergeVariables(state()).Fields; }

  TextInputDialog textinpt_{Editor()};
  DesignBrowserDialog thumbs_{Editor()};
  MainWindowLink window_;
  platform::ScriptedMessages messages_;
};

TEST_F(DesignFieldsTest, SaveAsWritesTheFieldsBesideThePictureAndSaveKeepsThemInStep) {
  fields() = {Field("${Name}", {10, 10, 400, 100})};
  saveAs("Invoice");
  const std::string path = (dir() / "user/5260KInvoice.fields").string();
  const FieldsResult written = ReadFieldsFile(path, state().CanvasWidth, state().CanvasHeight);
  ASSERT_EQ(written.index(), 0u);
  EXPECT_EQ(std::get<0>(written), fields());

  // A design whose fields are all gone leaves no fields file behind.
  fields().clear();
  SaveCommand(state(), textinpt_, window_);
  EXPECT_FALSE(fs::exists(path));
  EXPECT_TRUE(fs::exists(dir() / "user/5260KInvoice.BMP"));
}

TEST_F(DesignFieldsTest, APictureThatCannotBeWrittenPutsTheOldFieldsBack) {
  fields() = {Field("old", {10, 10, 400, 100})};
  saveAs("Invoice");
  const std::string old = readFile("user/5260KInvoice.fields");
  // The picture's name taken by a folder: its write fails after the fields'.
  fs::remove(dir() / "user/5260KInvoice.BMP");
  fs::create_directory(dir() / "user/5260KInvoice.BMP");
  fields() = {Field("new", {10, 10, 400, 100})};
  messages_.clear();
  platform::Guarded([&] { SaveCommand(state(), textinpt_, window_); });
  ASSERT_FALSE(messages_.shown().empty());
  EXPECT_EQ(messages_.last().kind, platform::MessageKind::Error);
  EXPECT_EQ(readFile("user/5260KInvoice.fields"), old);

  // With no fields file before, none is left after.
  fs::create_directory(dir() / "user/5260KOther.BMP");
  saveAs("Other");
  EXPECT_FALSE(fs::exists(dir() / "user/5260KOther.fields"));
}

// The picture and its fields file are written as one: a fields file that
// cannot be written leaves the old picture too.
TEST_F(DesignFieldsTest, AFieldsFileThatCannotBeWrittenLeavesTheOldPicture) {
  fields() = {Field("old", {10, 10, 400, 100})};
  saveAs("Pair");
  const std::string picture = readFile("user/5260KPair.BMP");
  fs::remove(dir() / "user/5260KPair.fields");
  fs::create_directory(dir() / "user/5260KPair.fields");
  fields() = {Field("new", {10, 10, 400, 100})};
  CanvasDC(state().CanvasWindow)->PatBlt(0, 0, 50, 50, gdi::Rop3::Blackness);
  messages_.clear();
  platform::Guarded([&] { SaveCommand(state(), textinpt_, window_); });
  ASSERT_FALSE(messages_.shown().empty());
  EXPECT_EQ(messages_.last().kind, platform::MessageKind::Error);
  EXPECT_EQ(readFile("user/5260KPair.BMP"), picture);
}

// A save cut off between its two renames leaves the new picture beside the
// old, older fields file; Open says so and keeps that file.
TEST_F(DesignFieldsTest, AnUnfinishedSaveIsReportedOnOpenAndItsFieldsFileKept) {
  writeDesign("user/5260KCut.BMP", 1000, 381, gdi::kWhite);
  const std::string stale = "# Vellix fields 1\n[text]\nbox = 0 0 1600 300\ntext = a\n";
  writeFile("user/5260KCut.fields", stale);
  fs::last_write_time(dir() / "user/5260KCut.fields",
                      fs::last_write_time(dir() / "user/5260KCut.BMP") - std::chrono::seconds(5));
  open();
  EXPECT_EQ(state().CurrentLabelFile, appDir() + "user/5260KCut.BMP");
  EXPECT_TRUE(fields().empty());
  ASSERT_EQ(messages_.shown().size(), 1u);
  EXPECT_EQ(messages_.last().kind, platform::MessageKind::Warning);
  EXPECT_EQ(messages_.last().text,
            "The fields file " + appDir() + "user/5260KCut.fields does not fit the design: line 3: the box "
            "lies outside the design (1000 x 381 pixels). The design's last save did not finish. The "
            "fields file is kept as it is; the design opens without fields.");
  SaveCommand(state(), textinpt_, window_);
  EXPECT_EQ(readFile("user/5260KCut.fields"), stale);
}

TEST_F(DesignFieldsTest, OpenBringsTheFieldsOntoTheCanvasAsThePictureIsStretched) {
  // A design saved on a canvas twice as large as this one.
  writeDesign("user/5260KBig.BMP", 2000, 762, gdi::kWhite);
  writeFile("user/5260KBig.fields",
            "# Vellix fields 1\n[text]\nbox = 100 50 1000 300\ntext = ${A}\n[barcode]\nbox = 0 400 2000 762\ndata = 1\n");
  open();
  EXPECT_TRUE(messages_.shown().empty()) << messages_.last().text;
  ASSERT_EQ(fields().size(), 2u);
  EXPECT_EQ(fields()[0].box, (gdi::Rect{50, 25, 500, 150}));
  EXPECT_EQ(fields()[1].box, (gdi::Rect{0, 200, 1000, 381}));
  EXPECT_EQ(fields()[1].kind, FieldKind::Barcode);
}

// A box in inches lands at those inches on the canvas of any size, and Save
// writes it back as it was written.
TEST_F(DesignFieldsTest, ABoxInInchesOpensAtThoseInchesAndIsSavedInThem) {
  writeDesign("user/5260KInches.BMP", 2000, 762, gdi::kWhite);
  const std::string box = "box = 0.25in 0.1in 50.8mm 0.5in\n";
  writeFile("user/5260KInches.fields", "# Vellix fields 1\n[text]\n" + box + "text = ${A}\n");
  open();
  EXPECT_TRUE(messages_.shown().empty()) << messages_.last().text;
  ASSERT_EQ(fields().size(), 1u);
  const double perInch = state().CanvasWidth / 2.625;
  EXPECT_NEAR(fields()[0].box.left, 0.25 * perInch, 1);
  EXPECT_NEAR(fields()[0].box.right, 2 * perInch, 1);
  EXPECT_NEAR(fields()[0].box.bottom, 0.5 * state().CanvasHeight, 1);
  SaveCommand(state(), textinpt_, window_);
  const std::string saved = testing_support::ReadFileBytes((dir() / "user/5260KInches.fields").string());
  EXPECT_NE(saved.find(box), std::string::npos) << saved;
}

TEST_F(DesignFieldsTest, AFieldsFileThatCannotBeReadIsReportedAndTheDesignOpensWithoutIt) {
  fields() = {Field("left over", {1, 1, 2, 2})};
  writeDesign("user/5260KBad.BMP", 1000, 381, gdi::kWhite);
  writeFile("user/5260KBad.fields", "# Vellix fields 1\n[text]\nbox = 0 0 5000 10\ntext = a\n");
  open();
  EXPECT_EQ(state().CurrentLabelFile, appDir() + "user/5260KBad.BMP");
  EXPECT_TRUE(fields().empty());
  ASSERT_EQ(messages_.shown().size(), 1u);
  EXPECT_EQ(messages_.last().kind, platform::MessageKind::Warning);
  EXPECT_EQ(messages_.last().text,
            "The fields file " + appDir() + "user/5260KBad.fields cannot be read: line 3: the box lies "
            "outside the design (1000 x 381 pixels). The design opens without fields.");

  // The unread file is the user's: a save without fields keeps it, a save
  // with fields replaces it only when the user says so.
  const std::string unread = readFile("user/5260KBad.fields");
  SaveCommand(state(), textinpt_, window_);
  EXPECT_EQ(readFile("user/5260KBad.fields"), unread);
  fields() = {Field("mine", {10, 10, 400, 100})};
  messages_.clear();
  messages_.answer(platform::MessageResult::No);
  SaveCommand(state(), textinpt_, window_);
  EXPECT_EQ(messages_.shown().front().kind, platform::MessageKind::Confirmation);
  EXPECT_EQ(readFile("user/5260KBad.fields"), unread);
  messages_.answer(platform::MessageResult::Yes);
  SaveCommand(state(), textinpt_, window_);
  const FieldsResult replaced =
      ReadFieldsFile((dir() / "user/5260KBad.fields").string(), state().CanvasWidth, state().CanvasHeight);
  ASSERT_EQ(replaced.index(), 0u);
  EXPECT_EQ(std::get<0>(replaced), fields());

  // A design without a fields file has none, and nothing is said.
  fields() = {Field("left over", {1, 1, 2, 2})};
  fs::remove(dir() / "user/5260KBad.fields");
  messages_.clear();
  open();
  EXPECT_TRUE(fields().empty());
  EXPECT_TRUE(messages_.shown().empty());
}

}  // namespace
}  // namespace vellix
