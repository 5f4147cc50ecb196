/*
 * Checks the colour dropper: which button picks which colour, what a pick does to the editor state
 * and the canvas, and what it refreshes on screen. The first fixture paints a red box, saves it in
 * the snapshot and logs the hooks as strings, so a test can compare their order. The second joins
 * a real tool palette and two swatches to bare widgets through MakeDropperHooks. The tests call
 * PickColor directly, without mouse events.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QWidget>
#include <string>
#include <vector>

#include "canvas/color_swatch.h"
#include "canvas/dropper.h"
#include "canvas/tool_palette.h"
#include "editor/canvas_snapshot.h"
#include "editor/tool_ids.h"
#include "tests/canvas/freehand_fixture.h"

namespace vellix {
namespace {

using freehand_testing::FreehandFixture;

// Red sits in the low byte and blue in the high one, so 0x0000FF is red and 0xFF0000 is blue.
constexpr gdi::Color kRed = 0x0000FF;
constexpr gdi::Color kBlue = 0xFF0000;

class DropperTest : public FreehandFixture {
 protected:
  DropperTest() {
    state.CurrentTool = tool::kDropper;
    // Any distinctive fill would do: the tests look for this 5 in what the pick reports, which
    // shows that it came from the state.
    state.FillStyle = 5;
    PaintBox(10, 10, 20, 20, kRed);
    state.Snapshot.save(state.CanvasWindow, state.Merge.Fields);
  }

  // Hooks that log what the pick refreshes, in order.
  DropperHooks LoggingHooks() {
    return {[this](PickTarget which, gdi::Color c) {
              log.push_back((which == PickTarget::Primary ? "Shape1 " : "Shape2 ") + std::to_string(c));
            },
            [this](int fill) { log.push_back("fill " + std::to_string(fill)); },
            [this] { log.push_back("drawing list"); }};
  }
  std::vector<std::string> log;
};

TEST_F(DropperTest, TheLeftButtonPicksThePrimaryColourAndTheOthersTheSecondary) {
  EXPECT_EQ(PickTargetFor(Qt::LeftButton), PickTarget::Primary);
  EXPECT_EQ(PickTargetFor(Qt::RightButton), PickTarget::Secondary);
  EXPECT_EQ(PickTargetFor(Qt::MiddleButton), PickTarget::Secondary);

  PickColor(state, 15, 15, PickTarget::Primary, LoggingHooks());
  EXPECT_EQ(state.PrimaryColor, kRed);
  EXPECT_EQ(state.SecondaryColor, gdi::kWhite);
}

TEST_F(DropperTest, ARightPickOnRedMakesTheSecondaryRedAndReturnsToThePencil) {
  PickColor(state, 12, 18, PickTargetFor(Qt::RightButton), LoggingHooks());
  EXPECT_EQ(state.SecondaryColor, kRed);
  // No line of this test sets the primary colour: blue is what the fresh state holds, so a right
  // pick must leave it alone.
  EXPECT_EQ(state.PrimaryColor, kBlue);
  EXPECT_EQ(state.CurrentTool, tool::kPencil);
  EXPECT_EQ(log, (std::vector<std::string>{"Shape2 " + std::to_string(kRed), "fill 5", "drawing list"}));
}

TEST_F(DropperTest, ThePickPutsTheSnapshotBack) {
  // The fixture saved the snapshot after its last drawing, so the canvas still equals it here.
  const gdi::Bitmap snapshot = pixels();
  PaintBox(50, 50, 60, 60, kBlue);  // drawn since the last snapshot
  PickColor(state, 55, 55, PickTarget::Primary, {});
  EXPECT_EQ(state.PrimaryColor, kBlue);  // read before the restore
  EXPECT_EQ(pixels(), snapshot);
}

TEST_F(DropperTest, APickOutsideTheCanvasReadsTheBlackBorder) {
  PickColor(state, -1, 5, PickTarget::Secondary, {});
  EXPECT_EQ(state.SecondaryColor, gdi::kBlack);
}

// The main window's swatches and tool bar, as bare widgets.
class DropperPaletteTest : public DropperTest {
 protected:
  DropperPaletteTest() {
    bar.showFillSwatch = [this](int fill) { swatches.push_back(fill); };
    // Neither entry is the pencil, so finding "Pencil" in the list after a pick shows that the
    // list was filled anew.
    toolList.addItems({"Ellipse", "Rectangle"});
  }
  // Must stay the first widget declared: members die in reverse order, so the children detach
  // themselves before their parent goes. A parent destroyed first would delete children that are
  // members.
  QWidget panel;
  QRadioButton drawingChoice{"Drawing", &panel}, shapesChoice{"Shapes", &panel}, textChoice{"Text", &panel};
  QWidget fillPanel{&panel};
  QLabel fillLabel{"Fill", &panel}, toolLabel{"Shape", &panel};
  QComboBox toolList{&panel}, sizeList{&panel};
  QLabel sizeLabel{"Size", &panel};
  QComboBox modifierList{&panel};
  QLabel modifierLabel{"Modifier", &panel};
  QComboBox fontList{&panel};
  QToolButton boldButton{&panel}, italicButton{&panel}, underlineButton{&panel};
  ToolBar bar{drawingChoice, shapesChoice, textChoice, fillPanel,    fillLabel,
              toolLabel,     toolList,     sizeList,   sizeLabel,    modifierList,
              modifierLabel, fontList,     boldButton, italicButton, underlineButton};
  ToolPalette palette{state, bar};
  ColorSwatch primarySwatch{kBlue}, secondarySwatch{gdi::kWhite};
  std::vector<int> swatches;
};

TEST_F(DropperPaletteTest, APickPaintsItsSwatchAndLeavesThePaletteOnThePencil) {
  PickColor(state, 15, 15, PickTarget::Secondary, MakeDropperHooks(palette, primarySwatch, secondarySwatch));
  EXPECT_EQ(secondarySwatch.brushColor(), kRed);
  EXPECT_EQ(primarySwatch.brushColor(), kBlue);
  EXPECT_EQ(toolList.currentText().toStdString(), "Pencil");
  EXPECT_EQ(state.CurrentTool, tool::kPencil);
  ASSERT_FALSE(swatches.empty());
  // Only the first reported fill is compared; later reports may follow without failing the test.
  EXPECT_EQ(swatches.front(), 5);
}

}  // namespace
}  // namespace vellix
