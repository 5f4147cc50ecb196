/*
 * Checks the template editor from its plain functions up to the file it writes. The first tests
 * need no dialog: they cover the picture files, the formatting of inches and the checks of a typed
 * entry. The others show the dialog under a modal script. DialogMode decides between creating and
 * editing; OK runs the checks, asks about the sheet size and writes b1.kdt, while Delete asks
 * before dropping a line. Many tests then compare the state's list with the bytes of the file,
 * since a refused or failed action must leave both as they were.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QFocusEvent>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dialogs_fixture.h"
#include "platform/codecs/bmp.h"
#include "platform/ui/error.h"
#include "platform/ui/message_script.h"
#include "platform/ui/modal.h"
#include "templates/chooser_commands.h"
#include "templates/editor_checks.h"
#include "templates/editor_commands.h"
#include "templates/template_chooser_dialog.h"
#include "templates/template_editor_dialog.h"
#include "templates/text_lines.h"
#include "tests/labels/full_disk.h"

namespace vellix {
namespace {

using platform::MessageKind;
using platform::MessageResult;

// The built-in template's values as typed, under a new number.
TemplateEntry Typed() {
  // These measures make a sheet of 0.188 + 3 * 2.625 + 2 * 0.125 = 8.313 inches across and 0.5 +
  // 10 * 1 = 10.5 down, the figures that the question about the sheet size shows rounded. The
  // fields are text, so the checks meet them as a user types them.
  TemplateEntry e;
  e.TopMargin = "0.5";
  e.LeftMargin = "0.188";
  e.Width = "2.625";
  e.Height = "1";
  e.HSpace = "0.125";
  e.VSpace = "0";
  e.Rows = "10";
  e.Columns = "3";
  e.Number = "7777";
  e.Description = "Test";
  e.Shape = kShapeRounded;
  return e;
}

TEST(ShippedPictures, HaveTheSizesTheDialogsShowThemAt) {
  const struct {
    const char* name;
    int width, height;
  } pictures[] = {{"a701.KDT", 200, 315}, {"a702.KDT", 200, 315}, {"a703.KDT", 200, 315},
                  {"a704.KDT", 200, 315}, {"a705.KDT", 200, 315}, {"a706.KDT", 200, 315},
                  {"a920.bmp", 200, 150}, {"a921.bmp", 128, 64}};
  // Starts as an empty bitmap, so the first picture differs from it too. After that a picture is
  // compared only with the one before it.
  gdi::Bitmap previous;
  for (const auto& p : pictures) {
    std::string error;
    // The .KDT pictures are read as BMP files, just like the two with the .bmp ending.
    const auto picture = codecs::ReadBmpFile(std::string(VELLIX_DATA_DIR) + "/" + p.name, error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->width(), p.width) << p.name;
    EXPECT_EQ(picture->height(), p.height) << p.name;
    EXPECT_NE(*picture, previous) << p.name;  // each marks its own measure
    previous = *picture;
  }
}

TEST(FormatInches, RoundsToOneDecimalWithoutSpareDigits) {
  // A half is rounded away from zero: 0.25 gives .3 and -2.25 gives -2.3. 123.45f gives 123.4
  // because the nearest float lies just below 123.45. The zero before the point and a zero after
  // it are dropped, and 9.96 carries over to 10.
  const struct {
    float value;
    const char* text;
  } cases[] = {{8.313f, "8.3"}, {10.5f, "10.5"}, {0.5f, ".5"},     {8.0f, "8"},
               {0.25f, ".3"},   {0.04f, "0"},    {-2.25f, "-2.3"}, {123.45f, "123.4"},
               {9.96f, "10"}};
  for (const auto& c : cases) EXPECT_EQ(FormatInches(c.value, '.'), c.text) << c.value;
  EXPECT_EQ(FormatInches(8.313f, ','), "8,3");
}

TEST(TemplateEntryChecks, TheBuiltInValuesGiveTheQuestionAndTheirLine) {
  TemplateEntry e = Typed();
  // An empty text means that the entry passed. The third argument is true for a new template and
  // false for one being edited; the fourth is the decimal separator.
  EXPECT_EQ(CheckTemplateEntry(e, {}, true, '.'), "");
  EXPECT_EQ(SheetSizeQuestion(e, '.'),
            "Your label sheet requires  8.3 inches across and  10.5 inches down. Does this seem "
            "correct?");
  // The line has its own order: number, description, Width, Height, HSpace, VSpace, LeftMargin,
  // TopMargin, Rows, Columns and shape, where 3 is rounded, 2 round and 1 squared.
  EXPECT_EQ(CatalogueLineOf(e), "7777,Test,2.625,1,0.125,0,0.188,0.5,10,3,3");
  e.Shape = kShapeRound;
  EXPECT_EQ(CatalogueLineOf(e), "7777,Test,2.625,1,0.125,0,0.188,0.5,10,3,2");
}

TEST(TemplateEntryChecks, EachCheckGivesItsMessageInOrder) {
  const std::vector<std::string> catalogue = {"5260,Mailing Label,2.625,1,0.125,0,0.188,0.5,10,3,3",
                                              "AB12,Four,2.25,1,0.1,0,0.2,0.5,8,4,1"};
  // Each case spoils or stretches a valid entry. With x in both Width and Rows the number format
  // is reported first, which fixes the order of the checks. Limits are tried from both sides: 500
  // rows pass and 501 columns do not, a height of 0.05 passes and a width of 0.049 does not. The
  // last description has 25 letters and eight characters of two bytes each, 41 bytes in all: it is
  // refused because the limit of 40 counts bytes, though it has only 33 characters.
  const struct {
    std::function<void(TemplateEntry&)> change;
    std::string message;
  } cases[] = {
      {[](TemplateEntry& e) { e.VSpace = ""; }, kFieldEmpty},
      {[](TemplateEntry& e) { e.Description = ""; }, kFieldEmpty},
      {[](TemplateEntry& e) { e.Width = "abc"; }, kNotNumeric},
      {[](TemplateEntry& e) { e.TopMargin = "1,5"; }, kNotNumeric},  // '.' is the separator here
      {[](TemplateEntry& e) { e.Width = "x"; e.Rows = "x"; }, kNotNumeric},
      {[](TemplateEntry& e) { e.Rows = "x"; }, kBadRowOrColumn},
      {[](TemplateEntry& e) { e.Columns = "2.5"; }, kBadRowOrColumn},
      {[](TemplateEntry& e) { e.Rows = "0"; }, kNoRowOrColumn},
      {[](TemplateEntry& e) { e.Columns = "0"; }, kNoRowOrColumn},
      {[](TemplateEntry& e) { e.Rows = "-2"; }, kNoRowOrColumn},
      {[](TemplateEntry& e) { e.Columns = "501"; }, kTooManyRowsOrColumns},
      {[](TemplateEntry& e) { e.Rows = "500"; }, ""},
      {[](TemplateEntry& e) { e.Width = "0.049"; }, kLabelTooSmall},
      {[](TemplateEntry& e) { e.Height = "-1"; }, kLabelTooSmall},
      {[](TemplateEntry& e) { e.Height = "0.05"; }, ""},
      {[](TemplateEntry& e) { e.HSpace = "-1.5"; }, kNegativeLength},
      {[](TemplateEntry& e) { e.TopMargin = "-1"; }, kNegativeLength},
      {[](TemplateEntry& e) { e.VSpace = "-0.01"; }, kNegativeLength},
      {[](TemplateEntry& e) { e.Number = "12K3"; }, kBadNumber},
      {[](TemplateEntry& e) { e.Number = "12k3"; }, kBadNumber},
      {[](TemplateEntry& e) { e.Number = "1,2"; }, kBadNumber},
      {[](TemplateEntry& e) { e.Number = "a/b"; }, kBadNumber},
      {[](TemplateEntry& e) { e.Number = "a\\b"; }, kBadNumber},
      {[](TemplateEntry& e) { e.Number = "a\tb"; }, kBadNumber},
      {[](TemplateEntry& e) { e.Description = "Big, Small"; }, kBadDescription},
      {[](TemplateEntry& e) { e.Description = "Two\nLines"; }, kBadDescription},
      {[](TemplateEntry& e) { e.Number = "5260"; }, kNumberUsed},
      {[](TemplateEntry& e) { e.Number = "ab12"; }, kNumberUsed},
      {[](TemplateEntry& e) { e.Description = std::string(25, 'x') + "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"; },
       "Field 2 of the template line is longer than 40 characters."},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // Taken afresh for each case, because the check can rewrite the entry it is given.
    TemplateEntry e = Typed();
    cases[i].change(e);
    EXPECT_EQ(CheckTemplateEntry(e, catalogue, true, '.'), cases[i].message) << "case " << i;
  }
  // Editing keeps its number: it is neither tested for use nor refused.
  TemplateEntry editing = Typed();
  // This number is in the catalogue; as a new template the same entry would give kNumberUsed.
  editing.Number = "5260";
  EXPECT_EQ(CheckTemplateEntry(editing, catalogue, false, '.'), "");
}

TEST(TemplateEntryChecks, ALeadingPointGetsAZeroEvenWhenALaterCheckFails) {
  TemplateEntry e = Typed();
  e.TopMargin = ".5";
  e.HSpace = "-.125";
  e.Rows = "0";
  // The entry is corrected in place before the row check fails, so the dialog can show the
  // completed numbers along with the warning.
  EXPECT_EQ(CheckTemplateEntry(e, {}, true, '.'), kNoRowOrColumn);
  EXPECT_EQ(e.TopMargin, "0.5");
  EXPECT_EQ(e.HSpace, "-0.125");
  // With a comma as the regional separator the line still gets '.'.
  TemplateEntry regional = Typed();
  regional.TopMargin = ",5";
  regional.Width = "2,625";
  EXPECT_EQ(CheckTemplateEntry(regional, {}, true, ','), "");
  // The fields of a line are separated by commas, so a decimal comma kept in 2,625 would turn one
  // field into two.
  EXPECT_EQ(CatalogueLineOf(regional), "7777,Test,2.625,1,0.125,0,0.188,0.5,10,3,3");
}

// Shows one editor dialog in its different modes and gives the tests its files, pictures and
// messages to look at. The catalogue starts as the three templates of Lines(), in the state and in
// b1.kdt alike.
class EditorTest : public testing_support::TemplateDialogsTest {
 protected:
  // Shows the editor in a mode (kNothingChosen creates, else the offered index to edit).
  void edit(int mode, const std::function<void()>& act) {
    // Set before the showing, because the dialog prepares its title, fields and buttons from it.
    state().DialogMode = mode;
    platform::ScopedModalScript script([&](QDialog&) { act(); });
    platform::ShowModal(addme_);
  }
  // Fills the boxes, then picks the shape by a click on its radio button, as a user would.
  void type(const TemplateEntry& e) {
    addme_.showEntry(e);
    (e.Shape == kShapeSquared  ? addme_.squaredChoice
     : e.Shape == kShapeRound  ? addme_.roundChoice
                               : addme_.roundedChoice)
        .click();
  }
  // Reads the picture from the test's own folder. The result is dereferenced at once, so the file
  // must be there: a test that removes a picture must not ask for its number.
  gdi::Bitmap illustration(int n) const {
    std::string error;
    return *codecs::ReadBmpFile((dir() / ("a70" + std::to_string(n) + ".KDT")).string(), error);
  }
  // Whether the black area shows illustration n.
  bool showsIllustration(int n) const {
    // Only the illustration's own area is compared. The dialog's picture is wider, and what lies
    // to the right of that area does not count here.
    const gdi::Bitmap expected = illustration(n);
    for (int y = 0; y < expected.height(); ++y)
      for (int x = 0; x < expected.width(); ++x)
        if (addme_.picture().at(x, y) != expected.at(x, y)) return false;
    return true;
  }
  std::string catalogueFile() const { return readFile("b1.kdt"); }

  TemplateEditorDialog addme_{Editor()};
  platform::ScriptedMessages messages_;
};

TEST_F(EditorTest, ControlsSitAtTheirPlacesWithTheirLimits) {
  // The limits bound typing: two characters for rows and columns, four for the number, 25 for the
  // description and six for a length. A stored value may be longer, as
  // EditingALongLineKeepsItWhole shows.
  const struct {
    QLineEdit& edit;
    QRect place;
    int limit;
  } edits[] = {
      {addme_.topMarginBox, {234, 23, 78, 21}, 6},  {addme_.leftMarginBox, {234, 72, 78, 21}, 6},
      {addme_.widthBox, {234, 120, 78, 21}, 6}, {addme_.heightBox, {234, 168, 78, 21}, 6},
      {addme_.hSpaceBox, {235, 219, 78, 21}, 6}, {addme_.vSpaceBox, {234, 268, 78, 21}, 6},
      {addme_.rowsBox, {373, 24, 38, 21}, 2},  {addme_.columnsBox, {446, 24, 36, 21}, 2},
      {addme_.numberBox, {373, 168, 78, 21}, 4}, {addme_.descriptionBox, {373, 219, 172, 21}, 25},
  };
  for (const auto& e : edits) {
    EXPECT_EQ(e.edit.geometry(), e.place) << e.place.x() << "," << e.place.y();
    EXPECT_EQ(e.edit.maxLength(), e.limit);
  }
  EXPECT_EQ(addme_.shapePreview.geometry(), QRect(374, 64, 65, 65));
  EXPECT_EQ(addme_.roundedChoice.pos(), QPoint(458, 86));
  EXPECT_EQ(addme_.deleteButton.pos(), QPoint(468, 166));
  // Tab order: topMarginBox .. numberBox, the radio buttons, descriptionBox, the buttons.
  const std::vector<QWidget*> order = {&addme_.columnsBox, &addme_.numberBox, &addme_.squaredChoice,
                                       &addme_.roundedChoice, &addme_.roundChoice, &addme_.descriptionBox,
                                       &addme_.okButton};
  // Steps on at least once, then past widgets that Tab does not stop at. The focus chain is a
  // ring, so the loop ends as long as one widget in it accepts Tab.
  const auto nextTabStop = [](QWidget* w) {
    do w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus));
    return w;
  };
  // Compares neighbours, so it starts at 1: the first widget has none before it in the list.
  for (std::size_t i = 1; i < order.size(); ++i) EXPECT_EQ(nextTabStop(order[i - 1]), order[i]) << i;
}

TEST_F(EditorTest, CreatingStartsEmptyWithRoundedAndIllustrationOne) {
  edit(kNothingChosen, [&] {
    EXPECT_EQ(addme_.windowTitle(), "Create New Label");
    EXPECT_EQ(addme_.topMarginBox.text(), "");
    EXPECT_EQ(addme_.descriptionBox.text(), "");
    EXPECT_TRUE(addme_.roundedChoice.isChecked());
    EXPECT_EQ(addme_.shapePreview.shape(), kShapeRounded);
    EXPECT_FALSE(addme_.deleteButton.isVisible());
    EXPECT_TRUE(addme_.numberBox.isEnabled());
    EXPECT_TRUE(showsIllustration(1));
    // Each length's field explains itself when it gets the focus.
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(&addme_.heightBox, &focus);
    EXPECT_TRUE(showsIllustration(4));
    addme_.onVSpaceEntered();
    EXPECT_TRUE(showsIllustration(6));
    addme_.roundChoice.click();
    EXPECT_EQ(addme_.shapePreview.shape(), kShapeRound);
    addme_.cancelButton.click();
  });
  EXPECT_TRUE(messages_.shown().empty());
  EXPECT_EQ(state().TemplateCatalogue, Lines());
}

// With a thousand templates offered, creating still starts empty: no offered
// index means "create".
TEST_F(EditorTest, CreatingStartsEmptyWhateverTheNumberOfTemplates) {
  setCatalogue(ManyLines(1200));
  edit(kNothingChosen, [&] {
    EXPECT_EQ(addme_.windowTitle(), "Create New Label");
    EXPECT_EQ(addme_.topMarginBox.text(), "");
    EXPECT_FALSE(addme_.deleteButton.isVisible());
    addme_.cancelButton.click();
  });
}

TEST_F(EditorTest, EditingShowsTheLineAsStoredAndKeepsTheNumber) {
  // Index 2 is the line AB12,Four Across,2.25,1,0.1,0,0.2,0.5,8,4,1. The left margin 0.2 stands
  // before the top margin 0.5 in it, so boxes filled the wrong way round would show here.
  edit(2, [&] {
    EXPECT_EQ(addme_.windowTitle(), "Edit Existing Label");
    const TemplateEntry e = addme_.entry();
    EXPECT_EQ(e.TopMargin, "0.5");
    EXPECT_EQ(e.LeftMargin, "0.2");
    EXPECT_EQ(e.Width, "2.25");
    EXPECT_EQ(e.Rows, "8");
    EXPECT_EQ(e.Columns, "4");
    EXPECT_EQ(e.Number, "AB12");
    EXPECT_EQ(e.Description, "Four Across");
    EXPECT_TRUE(addme_.squaredChoice.isChecked());  // shape 1
    // Locked while editing: the number identifies the template, and the names of saved designs
    // begin with it.
    EXPECT_FALSE(addme_.numberBox.isEnabled());
    EXPECT_TRUE(addme_.deleteButton.isVisible());
    addme_.cancelButton.click();
  });
  // The next showing for creating starts afresh.
  edit(kNothingChosen, [&] {
    EXPECT_EQ(addme_.numberBox.text(), "");
    EXPECT_TRUE(addme_.numberBox.isEnabled());
    EXPECT_FALSE(addme_.deleteButton.isVisible());
    addme_.cancelButton.click();
  });
}

TEST_F(EditorTest, AFailingCheckWarnsAndKeepsTheDialogOpen) {
  edit(kNothingChosen, [&] {
    TemplateEntry e = Typed();
    // This value is valid and only gets its zero; the 0 rows below are what stops the check. Both
    // effects must be seen, the completed text in its box and a single warning, with no question
    // about the sheet size.
    e.TopMargin = ".5";
    e.Rows = "0";
    type(e);
    addme_.okButton.click();
    EXPECT_TRUE(addme_.isVisible());
    EXPECT_EQ(addme_.topMarginBox.text(), "0.5");
    EXPECT_EQ(messages_.texts(), std::vector<std::string>{kNoRowOrColumn});
    EXPECT_EQ(messages_.last().kind, MessageKind::Warning);
    addme_.cancelButton.click();
  });
  EXPECT_EQ(catalogueFile(), Lines()[0] + "\r\n" + Lines()[1] + "\r\n" + Lines()[2] + "\r\n");
  EXPECT_EQ(state().TemplateCatalogue, Lines());
}

TEST_F(EditorTest, NoToTheQuestionLeavesTheSketchAndWritesNothing) {
  const std::string before = catalogueFile();
  // The dialog's own colour, taken before any sketch is drawn and to the right of the
  // illustration, which is 200 pixels wide. It is compared at the end with a point that the page
  // of the sketch had covered.
  const gdi::Color face = addme_.picture().at(224, 300);
  // Queued before the dialog is shown, because the question is asked and answered within the click
  // on OK.
  messages_.answer(MessageResult::No);
  edit(kNothingChosen, [&] {
    type(Typed());
    addme_.okButton.click();
    ASSERT_EQ(messages_.shown().size(), 1u);
    EXPECT_EQ(messages_.last().kind, MessageKind::Information);
    EXPECT_EQ(messages_.last().buttons, platform::MessageButtons::YesNo);
    EXPECT_NE(messages_.last().text.find("  8.3 inches across and  10.5 inches down."), std::string::npos);
    EXPECT_TRUE(addme_.isVisible());
    // The sketch on black: the page at (35, 5), the first label from (39, 15).
    EXPECT_EQ(addme_.picture().at(0, 0), gdi::kBlack);
    EXPECT_EQ(addme_.picture().at(36, 6), gdi::kWhite);
    EXPECT_EQ(addme_.picture().at(65, 15), gdi::kBlack);
    EXPECT_EQ(addme_.picture().at(203, 10), gdi::kWhite);  // the page's right part, past the black
    addme_.cancelButton.click();
  });
  EXPECT_EQ(catalogueFile(), before);
  // The next showing starts from the bare dialog: no strip of the old page is left.
  edit(kNothingChosen, [&] {
    EXPECT_EQ(addme_.picture().at(203, 10), face);
    EXPECT_TRUE(showsIllustration(1));
    addme_.cancelButton.click();
  });
}

TEST_F(EditorTest, CreatingAddsTheLineAtTheEndOfTheFile) {
  // Adding a template must not switch the design over to it, so the one in use is remembered for
  // the last check.
  const LabelTemplate current = state().CurrentTemplate;
  edit(kNothingChosen, [&] {
    TemplateEntry e = Typed();
    e.TopMargin = ".5";
    e.Shape = kShapeSquared;
    type(e);
    addme_.okButton.click();
  });
  EXPECT_FALSE(addme_.isVisible());
  EXPECT_EQ(messages_.last().text, "Your label sheet has been added.");
  std::vector<std::string> expected = Lines();
  // The zero that the check put before .5 reaches the file, and the squared shape is written as 1.
  expected.push_back("7777,Test,2.625,1,0.125,0,0.188,0.5,10,3,1");
  EXPECT_EQ(state().TemplateCatalogue, expected);
  EXPECT_EQ(catalogueFile(), expected[0] + "\r\n" + expected[1] + "\r\n" + expected[2] + "\r\n" +
                                 expected[3] + "\r\n");
  EXPECT_EQ(state().CurrentTemplate, current);
}

TEST_F(EditorTest, EditingReplacesTheLineInPlace) {
  // Index 1 is 5163. Description, rows and shape change; the other eight fields must come back
  // exactly as they were stored.
  edit(1, [&] {
    addme_.descriptionBox.setText("Big Box");
    addme_.rowsBox.setText("4");
    addme_.roundChoice.click();
    addme_.okButton.click();
  });
  EXPECT_EQ(messages_.last().text, "Your label sheet has been modified.");
  std::vector<std::string> expected = Lines();
  expected[1] = "5163,Big Box,4,2,0.188,0,0.156,0.5,4,2,2";
  EXPECT_EQ(state().TemplateCatalogue, expected);
  // The line ends on both sides show that it stands whole on a line of its own and not at the
  // start of the file.
  EXPECT_NE(catalogueFile().find("\r\n" + expected[1] + "\r\n"), std::string::npos);
}

TEST_F(EditorTest, AFailedCatalogueWriteIsReportedAndChangesNothing) {
  const std::string before = catalogueFile();
  edit(kNothingChosen, [&] {
    type(Typed());
    // Made after the entry is filled in and alive until the script ends, so the write started by
    // OK finds no room.
    const testing_support::FullDisk full;
    addme_.okButton.click();
    EXPECT_TRUE(addme_.isVisible());
    addme_.cancelButton.click();
  });
  EXPECT_EQ(messages_.last().kind, MessageKind::Error);
  EXPECT_NE(messages_.last().text.find("b1.kdt"), std::string::npos);
  EXPECT_EQ(catalogueFile(), before);
  // The list must stay behind as well: with the new line in it, the program would offer a template
  // that the file does not hold.
  EXPECT_EQ(state().TemplateCatalogue, Lines());
}

TEST_F(EditorTest, DeletingDropsTheLineAndEveryEmptyLine) {
  setCatalogue({"5260,Mailing Label,2.625,1,0.125,0,0.188,0.5,10,3,3", "",
                "5163,Shipping Label,4,2,0.188,0,0.156,0.5,5,2,3", "", "",
                "AB12,Four Across,2.25,1,0.1,0,0.2,0.5,8,4,1"});
  // No answer is queued here, and the deletion goes through; a test that wants No has to queue it.
  edit(2, [&] { addme_.deleteButton.click(); });
  EXPECT_EQ(messages_.texts(),
            (std::vector<std::string>{"Are you sure you want to delete this label template?",
                                      "Current label template has been deleted."}));
  const std::vector<std::string> kept = {"5260,Mailing Label,2.625,1,0.125,0,0.188,0.5,10,3,3",
                                         "AB12,Four Across,2.25,1,0.1,0,0.2,0.5,8,4,1"};
  EXPECT_EQ(state().TemplateCatalogue, kept);
  EXPECT_EQ(catalogueFile(), kept[0] + "\r\n" + kept[1] + "\r\n");
  EXPECT_FALSE(addme_.isVisible());
}

TEST_F(EditorTest, SavedDesignsOfANumberPrefixAskBeforeDeleting) {
  // Template 526 is to be deleted while the saved design is one of 5260. Its file name starts with
  // 526, and that is enough to bring up the second question.
  setCatalogue({"526,Short,1,1,0,0,0,0,1,1,1", "5260,Mailing Label,2.625,1,0.125,0,0.188,0.5,10,3,3"});
  writeFile("user/5260KNew.BMP", "x");
  const std::string before = catalogueFile();
  // Answers are used in the order they are queued: Yes to deleting the template, then No to the
  // question about saved labels.
  messages_.answer(MessageResult::Yes);
  messages_.answer(MessageResult::No);
  edit(0, [&] {
    addme_.deleteButton.click();
    EXPECT_TRUE(addme_.isVisible());
    addme_.cancelButton.click();
  });
  ASSERT_EQ(messages_.shown().size(), 2u);
  EXPECT_NE(messages_.last().text.find("You have saved labels using this template."), std::string::npos);
  EXPECT_EQ(catalogueFile(), before);
  // No to the first question stops before the second.
  messages_.clear();
  messages_.answer(MessageResult::No);
  edit(0, [&] {
    addme_.deleteButton.click();
    addme_.cancelButton.click();
  });
  EXPECT_EQ(messages_.shown().size(), 1u);
  EXPECT_EQ(catalogueFile(), before);
  // The design must still be there, even after the Yes to the first question.
  EXPECT_TRUE(std::filesystem::exists(dir() / "user" / "5260KNew.BMP"));
}

TEST_F(EditorTest, AMissingIllustrationIsReportedAndTheDialogStillPrepares) {
  // The dialog shows illustration 1 while it prepares itself; its absence must not keep the title
  // and the boxes from being filled.
  std::filesystem::remove(dir() / "a701.KDT");
  edit(1, [&] {
    EXPECT_EQ(addme_.windowTitle(), "Edit Existing Label");
    EXPECT_EQ(addme_.numberBox.text(), "5163");
    addme_.cancelButton.click();
  });
  ASSERT_FALSE(messages_.shown().empty());
  EXPECT_EQ(messages_.shown().front().kind, MessageKind::Error);
  EXPECT_NE(messages_.shown().front().text.find("a701.KDT"), std::string::npos);
}

// --- the menu commands ---

TEST_F(EditorTest, TheCommandsShowTheirDialogsAndRestoreTheCanvas) {
  TemplateChooserDialog templateChooser{Editor()};
  const gdi::Bitmap canvas = state().CanvasWindow.pixels();
  std::vector<std::string> shown;
  // One script serves both commands and runs for each dialog they open, telling the chooser from
  // the editor by its type. Both branches must close their dialog, or the command would not
  // return.
  platform::ScopedModalScript script([&](QDialog& d) {
    if (auto* chooser = dynamic_cast<TemplateChooserDialog*>(&d)) {
      shown.push_back("pickone");
      chooser->setCurrentRow(1);
      chooser->okButton.click();
    } else {
      shown.push_back(addme_.windowTitle().toStdString() + " " + addme_.numberBox.text().toStdString());
      addme_.cancelButton.click();
    }
  });
  CreateNewTemplateCommand(state(), addme_);
  EditExistingTemplateCommand(state(), templateChooser, addme_);
  // The first entry ends in a blank because a new template has no number yet. The 5163 in the last
  // one shows that row 1 of the chooser reached the editor.
  EXPECT_EQ(shown, (std::vector<std::string>{"Create New Label ", "pickone", "Edit Existing Label 5163"}));
  EXPECT_EQ(state().CanvasWindow.pixels(), canvas);
  // Choosing 5163 for editing does not put it into use: the design stays on its own template.
  EXPECT_EQ(state().CurrentTemplate.Number, "5260");
}

TEST_F(EditorTest, CancellingTheChooserShowsNoEditor) {
  TemplateChooserDialog templateChooser{Editor()};
  // Counts the dialogs that open; an editor shown after the cancelled chooser would make it 2.
  int shown = 0;
  platform::ScopedModalScript script([&](QDialog& d) {
    ++shown;
    if (auto* chooser = dynamic_cast<TemplateChooserDialog*>(&d)) chooser->cancelButton.click();
  });
  EditExistingTemplateCommand(state(), templateChooser, addme_);
  EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace vellix

namespace vellix {
namespace {

// The error box takes the focus from the field; its return used to ask for
// the missing picture again, and the box came back for ever.
TEST_F(EditorTest, AMissingIllustrationIsReportedOnceAShowingWhereverTheFocusGoes) {
  std::filesystem::remove(dir() / "a701.KDT");
  std::filesystem::remove(dir() / "a703.KDT");
  const auto focusIn = [](QWidget& w) {
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(&w, &focus);
  };
  edit(kNothingChosen, [&] {
    // Five rounds over three fields, of which the first two ask for the missing pictures 1 and 3.
    // The left margin comes last, so its illustration 2, which is there, must be on show at the
    // end.
    for (int i = 0; i < 5; ++i) {
      focusIn(addme_.topMarginBox);
      focusIn(addme_.widthBox);
      focusIn(addme_.leftMarginBox);
    }
    EXPECT_TRUE(showsIllustration(2));
    addme_.cancelButton.click();
  });
  // Ten requests for missing pictures give two messages. The failure is remembered for each
  // picture and not for the dialog as a whole, or picture 3 would go unreported after picture 1.
  ASSERT_EQ(messages_.shown().size(), 2u);
  EXPECT_NE(messages_.shown()[0].text.find("a701.KDT"), std::string::npos);
  EXPECT_NE(messages_.shown()[1].text.find("a703.KDT"), std::string::npos);
  // The next showing reports it again, once.
  messages_.clear();
  edit(kNothingChosen, [&] {
    // Asks for the picture that was already missed while the dialog prepared itself; together the
    // two make one message.
    focusIn(addme_.topMarginBox);
    addme_.cancelButton.click();
  });
  EXPECT_EQ(messages_.shown().size(), 1u);
}

// A stored line longer than what may be typed is shown whole and written
// back whole: a five-figure number and a long description are not cut.
TEST_F(EditorTest, EditingALongLineKeepsItWhole) {
  // The number has five characters where four can be typed, the description 33 instead of 25 and
  // the left margin seven instead of six. QLineEdit cuts a text to its maximum length, so the
  // limits must give way before such a line is shown.
  setCatalogue({"22805,A description of thirty-odd chars,1.5,1.5,0.3125,0.2,0.78125,0.5,6,4,3"});
  edit(0, [&] {
    EXPECT_EQ(addme_.numberBox.text(), "22805");
    EXPECT_EQ(addme_.descriptionBox.text(), "A description of thirty-odd chars");
    EXPECT_EQ(addme_.leftMarginBox.text(), "0.78125");
    // Only the shape changes, from 3 to 1, so a difference in any other field of the written line
    // is a loss.
    addme_.squaredChoice.click();
    addme_.okButton.click();
  });
  EXPECT_EQ(messages_.last().text, "Your label sheet has been modified.");
  EXPECT_EQ(catalogueFile(),
            "22805,A description of thirty-odd chars,1.5,1.5,0.3125,0.2,0.78125,0.5,6,4,1\r\n");
  // Creating afterwards allows what may be typed again.
  edit(kNothingChosen, [&] {
    EXPECT_EQ(addme_.numberBox.maxLength(), 4);
    EXPECT_EQ(addme_.descriptionBox.maxLength(), 25);
    addme_.cancelButton.click();
  });
}

// Two running programs: this one read the catalogue at start, the
// other has added a template since; the new one goes after it.
TEST_F(EditorTest, ATemplateAnotherProgramAddedMeanwhileIsKept) {
  // Written past the state, which still holds the three lines read earlier.
  writeFile("b1.kdt", catalogueFile() + "9101,Theirs,1,1,0,0,0,0,1,1,1\r\n");
  edit(kNothingChosen, [&] {
    type(Typed());
    addme_.okButton.click();
  });
  std::vector<std::string> expected = Lines();
  expected.push_back("9101,Theirs,1,1,0,0,0,0,1,1,1");
  // The new line stands after theirs, so the file must have been read again before it was written;
  // saving the state's own list would have dropped 9101.
  expected.push_back("7777,Test,2.625,1,0.125,0,0.188,0.5,10,3,3");
  EXPECT_EQ(state().TemplateCatalogue, expected);
  // Their number is taken now: refused like any used number.
  messages_.clear();
  // The state does not hold 9102 yet, so the number can only be refused if the check works on what
  // the file holds now.
  writeFile("b1.kdt", catalogueFile() + "9102,Theirs too,1,1,0,0,0,0,1,1,1\r\n");
  edit(kNothingChosen, [&] {
    TemplateEntry e = Typed();
    e.Number = "9102";
    type(e);
    addme_.okButton.click();
    EXPECT_TRUE(addme_.isVisible());
    addme_.cancelButton.click();
  });
  EXPECT_EQ(messages_.last().text, kNumberUsed);
}

// A catalogue that could not be read at start (too large) is not written
// over by the next new template.
TEST_F(EditorTest, ACatalogueNotReadWholeIsNotWritten) {
  // Makes the file 100 bytes larger than the limit; the part added by resize_file is filled with
  // zero bytes.
  std::filesystem::resize_file(dir() / "b1.kdt", kMaxTextFileBytes + 100);
  // An empty list is what a failed read at the start leaves behind. Saved over the file, it would
  // replace a whole catalogue with the one new line.
  state().TemplateCatalogue = {};
  edit(kNothingChosen, [&] {
    type(Typed());
    addme_.okButton.click();
    EXPECT_TRUE(addme_.isVisible());
    addme_.cancelButton.click();
  });
  EXPECT_EQ(messages_.last().kind, MessageKind::Error);
  EXPECT_NE(messages_.last().text.find("could not be read whole"), std::string::npos)
      << messages_.last().text;
  EXPECT_EQ(std::filesystem::file_size(dir() / "b1.kdt"), kMaxTextFileBytes + 100);
}

// A product of the product database chosen for editing becomes a new
// template with its measures: it is written into the catalogue only now.
TEST_F(EditorTest, AProductOfTheDatabaseIsSavedAsANewTemplate) {
  ProductTemplate product;
  // Chosen to need work before it fits a catalogue line: lengths with seven decimals, and commas
  // in the description and in the part.
  product.Sheet = {"TESTA-A4-21", "Testa A4-21, rounded", 2.5f, 1.5f, 0.0984252f, 0, 0.2854331f,
                   0.5964567f, 7, 3, kShapeRound};
  product.Brand = "Testa";
  product.Part = "A4-21, wide";
  state().ProductDatabase.Products = {product};
  // Indices run on from the catalogue into the products, so with three lines index 3 is the first
  // product. The dialog then creates, as there is no line to replace.
  edit(static_cast<int>(Lines().size()), [&] {
    EXPECT_EQ(addme_.windowTitle(), "Create New Label");
    EXPECT_FALSE(addme_.deleteButton.isVisible());
    const TemplateEntry e = addme_.entry();
    EXPECT_EQ(e.Width, "2.5");
    // Lengths are rounded to four decimals: 0.0984252 gives 0.0984 and 0.5964567 gives 0.5965.
    // That makes six characters, as many as the box accepts.
    EXPECT_EQ(e.HSpace, "0.0984");
    EXPECT_EQ(e.LeftMargin, "0.2854");
    EXPECT_EQ(e.TopMargin, "0.5965");
    EXPECT_EQ(e.Rows, "7");
    // Left for the user to fill in: TESTA-A4-21 has eleven characters, and the box takes four.
    EXPECT_EQ(e.Number, "");
    // Put together from Brand and Part with the comma left out, not from the sheet's description,
    // which ends in rounded.
    EXPECT_EQ(e.Description, "Testa A4-21 wide");
    EXPECT_TRUE(addme_.roundChoice.isChecked());
    addme_.numberBox.setText("A421");
    addme_.okButton.click();
  });
  EXPECT_EQ(messages_.last().text, "Your label sheet has been added.");
  // The line carries the rounded lengths from the boxes, not the exact ones of the database, and 2
  // for the round shape.
  EXPECT_EQ(state().TemplateCatalogue.back(), "A421,Testa A4-21 wide,2.5,1.5,0.0984,0,0.2854,0.5965,7,3,2");
}

}  // namespace
}  // namespace vellix
