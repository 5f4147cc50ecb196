// The print dialog: its controls, the checks made while typing, the
// miniature, OK, Cancel and the close box, and the Print command around it.
#include "printing/print_dialog.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <string>
#include <vector>

#include "editor/canvas_snapshot.h"
#include "editor/editor_state.h"
#include "platform/ui/message_script.h"
#include "platform/ui/modal.h"
#include "platform/ui/printer.h"
#include "printing/print_commands.h"
#include "templates/label_canvas.h"

namespace vellix {
namespace {

using Texts = std::vector<std::string>;

// Fill of a label chosen for printing; a label left out stays white. The three bytes are equal, so
// the order of the colour channels does not matter here.
constexpr gdi::Color kGrey = 0xC0C0C0;

// The centre of a label of the built-in 5260 sheet in the upright miniature:
// 20 pixels per inch from (28, 25); left margin 4, gap 2, label 52 x 20,
// top margin 10.
gdi::Color CentreOf5260Label(const PrintDialog& dialog, int column, int row) {
  return dialog.miniature().at(28 + 4 + 54 * column + 26, 25 + 10 + 20 * row + 10);
}

// What the miniature shows of the 5260 sheet: which labels are grey.
std::vector<bool> Shaded5260(const PrintDialog& dialog) {
  std::vector<bool> shaded;
  for (int c = 0; c < 3; ++c) {
    for (int r = 0; r < 10; ++r) {
      const gdi::Color colour = CentreOf5260Label(dialog, c, r);
      EXPECT_TRUE(colour == kGrey || colour == gdi::kWhite) << c << "," << r;
      shaded.push_back(colour == kGrey);
    }
  }
  return shaded;
}

// A 0 matches everything on its axis: (0, 0) gives 30 shaded labels, (2, 0) gives indices 10 to
// 19, and (3, 10) only the last one, index 29.
std::vector<bool> Only5260(int column /* from 1, 0 any */, int row /* from 1, 0 any */) {
  std::vector<bool> shaded;
  for (int c = 1; c <= 3; ++c) {
    for (int r = 1; r <= 10; ++r) shaded.push_back((!column || c == column) && (!row || r == row));
  }
  return shaded;
}

// The choice of the sheet the dialog's last OK made, when it is a T; null
// when it chose nothing or something else.
template <class T>
const T* ChosenAs(const PrintDialog& dialog) {
  if (!dialog.chosen()) return nullptr;
  const auto* sheet = std::get_if<PrintChoice>(&*dialog.chosen());
  return sheet ? std::get_if<T>(sheet) : nullptr;
}

// Typing over the box's whole text, as a user who selects it first.
void Type(QLineEdit& box, const QString& text) {
  // The selection has to come first. insert() replaces it in one edit, whereas without it "10"
  // would be added to the "1" already there and cut at the box's two characters.
  box.selectAll();
  box.insert(text);
}

class PrintDialogTest : public ::testing::Test {
 protected:
  PrintDialogTest() { dialog.show(); }
  ~PrintDialogTest() override { dialog.hide(); }

  platform::ScriptedMessages messages;
  EditorState state;
  PrintDialog dialog{state};
};

TEST_F(PrintDialogTest, ControlsStandWhereTheyBelong) {
  EXPECT_EQ(dialog.windowTitle(), "Printer Control");
  const struct {
    QWidget& control;
    int x, y;
  } places[] = {
      {dialog.wholeSheetChoice, 233, 45},  {dialog.copiesLabel, 261, 67},     {dialog.copiesBox, 319, 64},
      {dialog.columnChoice, 233, 99},      {dialog.columnLabel, 259, 122},    {dialog.columnBox, 319, 119},
      {dialog.rowChoice, 233, 149},        {dialog.rowLabel, 279, 175},       {dialog.rowBox, 319, 170},
      {dialog.oneLabelChoice, 233, 201},   {dialog.labelRowLabel, 226, 231},  {dialog.labelRowBox, 266, 227},
      {dialog.labelColumnLabel, 309, 231}, {dialog.labelColumnBox, 368, 227}, {dialog.okButton, 234, 284},
      {dialog.cancelButton, 314, 284}};
  for (const auto& p : places) {
    EXPECT_EQ(p.control.pos(), QPoint(p.x, p.y)) << p.control.metaObject()->className();
  }
  for (QLineEdit* box :
       {&dialog.copiesBox, &dialog.columnBox, &dialog.rowBox, &dialog.labelRowBox, &dialog.labelColumnBox}) {
    EXPECT_EQ(box->width(), 37);
    EXPECT_EQ(box->maxLength(), 2);
  }
  EXPECT_EQ(dialog.okButton.size(), QSize(75, 25));
  EXPECT_TRUE(dialog.okButton.isDefault());
}

TEST_F(PrintDialogTest, OpensOnTheWholeSheet) {
  EXPECT_TRUE(dialog.wholeSheetChoice.isChecked());
  for (QLineEdit* box :
       {&dialog.copiesBox, &dialog.columnBox, &dialog.rowBox, &dialog.labelRowBox, &dialog.labelColumnBox}) {
    EXPECT_EQ(box->text(), "1");
  }
  EXPECT_TRUE(dialog.copiesBox.isEnabled());
  EXPECT_FALSE(dialog.columnBox.isEnabled());
  EXPECT_FALSE(dialog.labelColumnBox.isEnabled());
  EXPECT_EQ(Shaded5260(dialog), Only5260(0, 0));
  EXPECT_EQ(dialog.miniature().at(28, 25), gdi::kBlack);    // page corner
  EXPECT_EQ(dialog.miniature().at(197, 244), gdi::kBlack);  // 170 x 220 page box
  EXPECT_EQ(dialog.miniature().at(30, 27), gdi::kWhite);
  // round(20 x 2.625) = 52 and round(20 x 0.125) = 2, halves to even: the
  // third column ends at 28 + 4 + 2 x 54 + 52.
  EXPECT_EQ(dialog.miniature().at(191, 45), gdi::kBlack);
  EXPECT_EQ(dialog.miniature().at(192, 45), gdi::kWhite);
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(PrintDialogTest, AColumnBeyondTheSheetIsIllegal) {
  dialog.columnChoice.click();
  EXPECT_TRUE(dialog.columnBox.isEnabled());
  EXPECT_FALSE(dialog.copiesBox.isEnabled());
  Type(dialog.columnBox, "2");
  EXPECT_EQ(Shaded5260(dialog), Only5260(2, 0));
  Type(dialog.columnBox, "4");
  EXPECT_EQ(messages.texts(), Texts{"Illegal column."});
  EXPECT_EQ(messages.last().caption, "Warning");
  EXPECT_EQ(messages.last().kind, platform::MessageKind::Warning);
  EXPECT_EQ(dialog.columnBox.text(), "1");
  EXPECT_EQ(Shaded5260(dialog), Only5260(1, 0));
}

TEST_F(PrintDialogTest, AMinusInTheRowBoxAsksForANumber) {
  dialog.rowChoice.click();
  Type(dialog.rowBox, "-");
  EXPECT_EQ(messages.texts(), Texts{"Enter a number."});
  EXPECT_EQ(dialog.rowBox.text(), "1");
  EXPECT_EQ(Shaded5260(dialog), Only5260(0, 1));
}

TEST_F(PrintDialogTest, NumbersBelowOneAreRefused) {
  const struct {
    QRadioButton& choice;
    QLineEdit& box;
    const char* warning;
  } cases[] = {{dialog.wholeSheetChoice, dialog.copiesBox, "Enter at least 1 copy."},
               {dialog.columnChoice, dialog.columnBox, "Illegal column."},
               {dialog.rowChoice, dialog.rowBox, "Illegal row."},
               {dialog.oneLabelChoice, dialog.labelRowBox, "Illegal row."},
               {dialog.oneLabelChoice, dialog.labelColumnBox, "Illegal column."}};
  for (const auto& c : cases) {
    c.choice.click();
    messages.clear();
    Type(c.box, "0");
    EXPECT_EQ(messages.texts(), Texts{c.warning}) << c.warning;
    EXPECT_EQ(c.box.text(), "1");
    messages.clear();
    Type(c.box, "-1");
    EXPECT_EQ(messages.texts(), Texts{c.warning}) << c.warning;
    EXPECT_EQ(c.box.text(), "1");
  }
}

TEST_F(PrintDialogTest, EmptyBoxes) {
  // The copies box gets its "1" back at once, without a word.
  dialog.copiesBox.clear();
  EXPECT_EQ(dialog.copiesBox.text(), "1");
  EXPECT_TRUE(messages.shown().empty());

  // An empty column box leaves the miniature as it was ...
  dialog.columnChoice.click();
  Type(dialog.columnBox, "3");
  const gdi::Bitmap before = dialog.miniature();
  dialog.columnBox.clear();
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_EQ(dialog.miniature(), before);
  // ... and OK then fails to convert it; the dialog stays open, having
  // chosen nothing.
  dialog.okButton.click();
  EXPECT_EQ(messages.texts(), Texts{"'' is not a valid integer value"});
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_FALSE(dialog.chosen());
}

TEST_F(PrintDialogTest, ASingleLabelIsCheckedAgainstRowsAndColumns) {
  dialog.oneLabelChoice.click();
  EXPECT_TRUE(dialog.labelRowBox.isEnabled());
  EXPECT_TRUE(dialog.labelColumnBox.isEnabled());
  EXPECT_FALSE(dialog.copiesBox.isEnabled());
  Type(dialog.labelColumnBox, "3");
  Type(dialog.labelRowBox, "10");
  EXPECT_EQ(Shaded5260(dialog), Only5260(3, 10));
  Type(dialog.labelRowBox, "11");
  EXPECT_EQ(messages.texts(), Texts{"Illegal row."});
  EXPECT_EQ(dialog.labelRowBox.text(), "1");
  EXPECT_EQ(Shaded5260(dialog), Only5260(3, 1));

  Type(dialog.labelRowBox, "7");
  dialog.okButton.click();
  EXPECT_FALSE(dialog.isVisible());
  const OneLabel* result = ChosenAs<OneLabel>(dialog);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->row, 7);
  EXPECT_EQ(result->column, 3);
}

TEST_F(PrintDialogTest, CancelAndTheCloseBoxPrintNothing) {
  // Five copies chosen once are not chosen again by a later Cancel or close.
  Type(dialog.copiesBox, "5");
  dialog.okButton.click();
  ASSERT_TRUE(ChosenAs<WholeSheet>(dialog));
  EXPECT_EQ(ChosenAs<WholeSheet>(dialog)->copies, 5);

  dialog.show();
  Type(dialog.copiesBox, "5");
  dialog.cancelButton.click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(dialog.chosen());

  dialog.show();
  Type(dialog.copiesBox, "5");
  dialog.close();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(dialog.chosen());
}

TEST_F(PrintDialogTest, AWideSheetIsShownOnALandscapePage) {
  dialog.hide();
  // 2 x 4.1 + 0.2 + 0.2 = 8.6 inches wide; labels 1.5 inch high, 0.25 apart,
  // 0.5 from the top: 24, 4 and 8 pixels at 16 pixels per inch.
  state.CurrentTemplate = {"W", "wide", 4.1f, 1.5f, 0.2f, 0.25f, 0.2f, 0.5f, 4, 2, kShapeSquared};
  dialog.show();
  const gdi::Bitmap& m = dialog.miniature();
  EXPECT_EQ(m.at(0, 56), gdi::kBlack);  // 220 x 140 page from (0, 56)
  EXPECT_EQ(m.at(219, 195), gdi::kBlack);
  EXPECT_NE(m.at(100, 196), gdi::kBlack);
  EXPECT_NE(m.at(100, 55), gdi::kBlack);
  const int x = 50;  // inside the first column
  EXPECT_EQ(m.at(x, 63), gdi::kWhite);
  EXPECT_EQ(m.at(x, 64), gdi::kBlack);  // row 1 from 56 + 8
  EXPECT_EQ(m.at(x, 70), kGrey);
  EXPECT_EQ(m.at(x, 89), gdi::kWhite);   // the gap below it
  EXPECT_EQ(m.at(x, 92), gdi::kBlack);   // row 2 from 64 + 24 + 4
  EXPECT_EQ(m.at(x, 148), gdi::kBlack);  // row 4 from 64 + 3 x 28
}

// The miniature of a template with `columns` and `rows`, each label as 5260's.
gdi::Bitmap MiniatureOf(EditorState& state, PrintDialog& dialog, int columns, int rows) {
  dialog.hide();
  state.CurrentTemplate = {"5260", "x",  2.625f, 1,       0.125f,       0,
                           0.188f, 0.5f, rows,   columns, kShapeSquared};
  dialog.show();
  return dialog.miniature();
}

// Sheets far larger than any paper: the miniature draws what its strip
// shows and nothing more. A huge sheet looks like one that just fills the
// strip (5 columns by 18 rows on the landscape page), and labels a million
// pixels wide are drawn without their corners overflowing.
TEST_F(PrintDialogTest, AHugeSheetShowsWhatFitsTheStrip) {
  const gdi::Bitmap filling = MiniatureOf(state, dialog, 5, 18);
  EXPECT_EQ(filling.at(4 + 54 * 4 + 1, 56 + 8 + 16 * 17 + 3), kGrey) << "the last label seen";
  EXPECT_TRUE(MiniatureOf(state, dialog, 2147483647, 2147483647) == filling);
  EXPECT_TRUE(MiniatureOf(state, dialog, 100000, 18) == filling);

  dialog.hide();
  state.CurrentTemplate = {"X1", "Wide", 1e6f, 1, 0, 0, 0, 0, 1, 100000, kShapeSquared};
  dialog.show();
  const gdi::Bitmap& m = dialog.miniature();
  EXPECT_EQ(m.at(0, 60), gdi::kBlack);  // the first label's left edge
  EXPECT_EQ(m.at(100, 56), gdi::kBlack);
  EXPECT_EQ(m.at(100, 64), kGrey);
  EXPECT_EQ(m.at(100, 72), gdi::kWhite);
  for (const LabelTemplate& t : {LabelTemplate{"N", "x", -1e30f, 3e38f, 1e30f, -3e38f, 1e38f, -1e38f,
                                               2147483647, 2147483647, kShapeRound},
                                 LabelTemplate{"Z", "x", 0, 0, 0, 0, 0, 0, 2147483647, 2147483647,
                                               kShapeRounded}}) {
    dialog.hide();
    state.CurrentTemplate = t;
    dialog.show();  // nothing to check but that it ends and stays defined
  }
}

// A sheet of labels too small and too many to draw one by one (half a
// million labels a pixel wide) is shown as one block, the part to print in
// grey.
TEST_F(PrintDialogTest, ACrowdedSheetIsShownAsBlocks) {
  dialog.hide();
  state.CurrentTemplate = {"T", "tiny", 0.05f, 0.05f, 0, 0, 0.5f, 0.5f, 500, 500, kShapeRound};
  dialog.show();
  // 25 by 25 inches: the landscape page, the sheet from (10, 64) on.
  const gdi::Bitmap& m = dialog.miniature();
  EXPECT_EQ(m.at(10, 100), gdi::kBlack);
  EXPECT_EQ(m.at(100, 64), gdi::kBlack);
  EXPECT_EQ(m.at(100, 100), kGrey);
  EXPECT_NE(m.at(9, 100), gdi::kBlack);
  dialog.rowChoice.click();
  Type(dialog.rowBox, "20");  // row 20: pixels 83 to 84
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_EQ(m.at(100, 83), kGrey);
  EXPECT_EQ(m.at(100, 100), gdi::kWhite);
}

// The Print command: the dialog shown by a script standing in for the user.
class PrintCommand : public PrintDialogTest {
 protected:
  PrintCommand() : printer({203, 267, 5100, 6600, 150, 150}) {
    dialog.hide();
    state.MarginMode = 1;
    FitCanvas(state, 800, 400);
    DrawBlankLabel(state);
    state.Snapshot.save(state.CanvasWindow, state.Merge.Fields);
  }
  platform::RecordingPrinter printer;
};

TEST_F(PrintCommand, ReopeningAfterARowShowsTheWholeSheetAgain) {
  const gdi::Bitmap canvas = state.CanvasWindow.pixels();
  platform::ScopedModalScript script([](QDialog& shown) {
    auto& d = static_cast<PrintDialog&>(shown);
    d.rowChoice.click();
    Type(d.rowBox, "2");
    d.okButton.click();
  });
  ASSERT_TRUE(RunPrintCommand(state, dialog, printer));
  ASSERT_TRUE(ChosenAs<Row>(dialog));
  EXPECT_EQ(ChosenAs<Row>(dialog)->row, 2);
  EXPECT_EQ(printer.placements().size(), 3u);
  EXPECT_EQ(state.CanvasWindow.pixels(), canvas) << "the canvas is restored";

  bool wholeSheet = false;
  platform::ScopedModalScript again([&](QDialog& shown) {
    auto& d = static_cast<PrintDialog&>(shown);
    wholeSheet = d.wholeSheetChoice.isChecked() && !d.rowChoice.isChecked() &&
                 d.copiesBox.text() == "1" && d.copiesBox.isEnabled() && d.rowBox.text() == "1" &&
                 !d.rowBox.isEnabled() && Shaded5260(d) == Only5260(0, 0);
    d.cancelButton.click();
  });
  EXPECT_FALSE(RunPrintCommand(state, dialog, printer));
  EXPECT_TRUE(wholeSheet);
  EXPECT_EQ(printer.jobs(), 1) << "Cancel prints nothing";
  EXPECT_TRUE(messages.shown().empty());
}

}  // namespace
}  // namespace vellix

namespace vellix {
namespace {

// A sheet of several layouts: the layout box shows, and a column, row or
// label is counted within the layout it names.
TEST_F(PrintDialogTest, ASheetOfSeveralLayoutsNamesTheLayoutItsColumnsCountIn) {
  EXPECT_TRUE(dialog.layoutBox.isHidden()) << "one layout: no box";
  dialog.hide();
  LabelTemplate t = BuiltInTemplate();
  t.MoreLayouts = {{0, 0, 0.5f, 9, 1, 5}};  // a second layout of five columns
  state.CurrentTemplate = t;
  dialog.show();
  ASSERT_FALSE(dialog.layoutBox.isHidden());
  ASSERT_EQ(dialog.layoutBox.count(), 2);
  EXPECT_EQ(dialog.layoutBox.itemText(1).toStdString(), "Layout 2: 5 x 1");
  // The whole sheet shades every layout: the second one's first label on
  // the turned page (20 by 16 pixels per inch from (0, 56)).
  EXPECT_EQ(dialog.miniature().at(36, 208), kGrey);
  dialog.columnChoice.click();
  EXPECT_EQ(dialog.miniature().at(36, 208), gdi::kWhite) << "column 1 of the first layout only";
  Type(dialog.columnBox, "5");
  EXPECT_EQ(messages.texts(), Texts{"Illegal column."}) << "the first layout has 3 columns";
  dialog.layoutBox.setCurrentIndex(1);
  Type(dialog.columnBox, "5");
  EXPECT_EQ(messages.texts().size(), 1u) << "the second has 5";
  dialog.okButton.click();
  const Column* chosen = ChosenAs<Column>(dialog);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->column, 5);
  EXPECT_EQ(chosen->layout, 1);
}

}  // namespace
}  // namespace vellix
