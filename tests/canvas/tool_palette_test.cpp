/*
 * Drives the tool palette as a user would, by mode, tool, modifier and size, and checks what each
 * choice does to the editor state and the controls. A mode change refills the tool list and
 * selects its first item; a tool choice then decides which controls show and which modifier list
 * is loaded. Modifier choices are read against the list recorded in the state, so that list has to
 * be current before ChooseModifier is called. Snapshots taken along the way let the canvas be
 * restored after a dialog.
 */
#include <gtest/gtest.h>

#include <QPalette>

#include "canvas/modifier_lists.h"
#include "canvas/tool_palette.h"
#include "editor/text_state.h"
#include "editor/tool_ids.h"
#include "palette_fixture.h"

namespace vellix {
namespace {

using testing_support::PaletteFixture;

class ToolPaletteTest : public PaletteFixture {};

TEST_F(ToolPaletteTest, TheWindowOpensOnThePencilOfTheDrawingList) {
  // A size other than the default shows that filling the list sets it back to 4.
  state.ToolSize = 9;
  FillToolList(palette, palette::kDrawing);
  EXPECT_EQ(Items(toolList), (QStringList{"Pencil", "Eraser", "Dropper", "Line", "Flood Fill",
                                           "Spray", "Scissors"}));
  EXPECT_EQ(toolList.currentIndex(), 0);
  EXPECT_EQ(toolLabel.text(), "Tool");
  EXPECT_EQ(Items(sizeList), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
  EXPECT_EQ(sizeList.currentText(), "4");
  EXPECT_EQ(state.ToolSize, 4);
  EXPECT_EQ(state.CurrentTool, tool::kPencil);
  EXPECT_TRUE(Shown(sizeList));
  EXPECT_FALSE(Shown(modifierList));
  EXPECT_FALSE(Shown(fillPanel));
  EXPECT_FALSE(Shown(fontList));
  EXPECT_EQ(state.ModifierList, ModifierListKind::None);
}

// Every row of the tool change: the tool, the controls shown and the
// modifier list with its title.
TEST_F(ToolPaletteTest, EachToolListItemSetsItsToolAndControls) {
  // A row gives the mode and list index, then the tool id expected, whether the size and fill
  // controls show, and the modifier list with its title. Item 3 of the drawing list, for example,
  // gives tool 38 with sizes, no fill and the list "Line Type". An empty title goes with no list
  // and is not compared.
  const struct {
    int mode, index, tool;
    bool size, fill;
    ModifierListKind list;
    const char* title;
  } rows[] = {
      {palette::kDrawing, 0, 1, true, false, ModifierListKind::None, ""},
      {palette::kDrawing, 1, 57, true, false, ModifierListKind::None, ""},
      {palette::kDrawing, 2, 10, false, false, ModifierListKind::None, ""},
      {palette::kDrawing, 3, 38, true, false, ModifierListKind::LineType, "Line Type"},
      {palette::kDrawing, 4, 58, false, true, ModifierListKind::None, ""},
      {palette::kDrawing, 5, 9, true, false, ModifierListKind::SprayType, "Spray Type"},
      {palette::kDrawing, 6, 69, false, false, ModifierListKind::None, ""},
      {palette::kShapes, 0, 33, true, true, ModifierListKind::None, ""},
      {palette::kShapes, 1, 31, true, true, ModifierListKind::None, ""},
      {palette::kShapes, 2, 32, true, true, ModifierListKind::None, ""},
      {palette::kShapes, 3, 41, true, true, ModifierListKind::None, ""},
      {palette::kShapes, 4, 37, true, true, ModifierListKind::None, ""},
      {palette::kShapes, 5, 2, false, false, ModifierListKind::BorderType, "Border Type"},
      {palette::kShapes, 6, 44, false, false, ModifierListKind::BulletLighting, "Lighting Dir"},
      {palette::kShapes, 7, 45, false, false, ModifierListKind::BulletLighting, "Lighting Dir"},
      {palette::kShapes, 8, 46, false, false, ModifierListKind::BulletLighting, "Lighting Dir"},
      {palette::kText, 0, 82, true, false, ModifierListKind::None, ""},
      {palette::kText, 1, 77, false, false, ModifierListKind::TextDirection, "Shadow Dir"},
      {palette::kText, 2, 78, false, false, ModifierListKind::ExplodeDir, "Explode Dir"},
      {palette::kText, 3, 79, true, false, ModifierListKind::None, ""},
      {palette::kText, 4, 76, false, false, ModifierListKind::TextDirection, "Lighting Dir"},
      {palette::kText, 5, 80, true, false, ModifierListKind::None, ""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "mode " << r.mode << " item " << r.index);
    // The mode comes first because the index counts within that mode's own list.
    ChangeMode(palette, r.mode);
    // The mode change selects a tool itself and may paint a fill swatch, as the ellipse of the
    // shapes does. Clearing here leaves only the swatch of the tool under test.
    swatches.clear();
    ChooseTool(r.index);
    EXPECT_EQ(state.CurrentTool, r.tool);
    EXPECT_EQ(Shown(sizeList), r.size);
    EXPECT_EQ(Shown(sizeLabel), r.size);
    EXPECT_EQ(Shown(fillPanel), r.fill);
    EXPECT_EQ(Shown(fillLabel), r.fill);
    EXPECT_EQ(swatches.size(), r.fill ? 1u : 0u);
    EXPECT_EQ(state.ModifierList, r.list);
    const bool listed = r.list != ModifierListKind::None;
    EXPECT_EQ(Shown(modifierList), listed);
    EXPECT_EQ(Shown(modifierLabel), listed);
    if (listed) {
      EXPECT_EQ(modifierLabel.text(), r.title);
      // An equal count also shows that the items of the previous row's list were removed and not
      // added to.
      EXPECT_EQ(modifierList.count(), static_cast<int>(ModifierItems(r.list).size()));
    }
  }
}

TEST_F(ToolPaletteTest, ModeChangesTakeASnapshotAndMarkTheirButton) {
  PaintPattern();
  // The marker is set after the pattern is painted, so it can be in the snapshot only if the mode
  // change saved the canvas.
  pixels().set(1, 1, 0x102030);
  ChangeMode(palette, palette::kShapes);
  EXPECT_EQ(state.Snapshot.picture().at(1, 1), 0x102030u);
  EXPECT_EQ(state.PaletteMode, palette::kShapes);
  EXPECT_EQ(state.CurrentTool, tool::kEllipse);
  EXPECT_EQ(toolLabel.text(), "Shape");
  EXPECT_EQ(shapesChoice.palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_EQ(drawingChoice.palette().color(QPalette::WindowText), QColor(Qt::black));
  EXPECT_EQ(textChoice.palette().color(QPalette::WindowText), QColor(Qt::black));

  // A second value tells the tool choice's snapshot from the one the mode change took.
  pixels().set(1, 1, 0x405060);
  ChooseTool(1);
  EXPECT_EQ(state.Snapshot.picture().at(1, 1), 0x405060u);
}

TEST_F(ToolPaletteTest, LineRemembersThe3DType) {
  ChangeMode(palette, palette::kDrawing);
  ChooseTool(3);
  EXPECT_EQ(Items(modifierList), (QStringList{"Plain", "3D"}));
  EXPECT_EQ(modifierList.currentIndex(), 0);
  ChooseModifier(palette, 1);
  EXPECT_EQ(state.CurrentTool, tool::k3DLine);
  // Going to the pencil and back shows that the line type lives in the state: the modifier list is
  // hidden in between, yet the 3D tool returns.
  ChooseTool(0);
  EXPECT_FALSE(Shown(modifierList));
  ChooseTool(3);
  EXPECT_EQ(state.CurrentTool, tool::k3DLine);
  EXPECT_EQ(modifierList.currentText(), "3D");
}

TEST_F(ToolPaletteTest, FloodFillKeepsOnlyTheFillsItCanPaint) {
  ChangeMode(palette, palette::kDrawing);
  state.FillStyle = 32;
  swatches.clear();
  ChooseTool(4);
  EXPECT_EQ(state.FillStyle, 1);
  // Exactly one swatch, already with style 1, means the style was replaced before it was painted.
  // A first swatch of 32 would fail here.
  EXPECT_EQ(swatches, (std::vector<int>{1}));
  state.FillStyle = 15;
  ChooseTool(4);
  EXPECT_EQ(state.FillStyle, 15);
  // "none", chosen for the shapes, would make the bucket paint nothing.
  state.FillStyle = 0;
  ChooseTool(4);
  EXPECT_EQ(state.FillStyle, 1);
}

TEST_F(ToolPaletteTest, TextModeShowsThePointSizesAndTheFontControls) {
  ChangeMode(palette, palette::kDrawing);
  ChooseTool(5);  // Spray, with its list
  // Set directly, so the check further down can show that the text mode leaves it alone although
  // the size list now offers point sizes.
  state.ToolSize = 7;
  ChangeMode(palette, palette::kText);
  EXPECT_EQ(state.CurrentTool, tool::kStandardText);
  EXPECT_EQ(toolList.currentText(), "Standard");
  EXPECT_EQ(toolLabel.text(), "Style");
  EXPECT_FALSE(Shown(modifierList));
  EXPECT_FALSE(Shown(modifierLabel));
  EXPECT_EQ(state.ModifierList, ModifierListKind::None);
  // The point sizes go up in steps of 2: item i is 8 + 2i, so item 3 is 14 and item 29 is 66.
  EXPECT_EQ(sizeList.count(), 30);
  EXPECT_EQ(sizeList.itemText(0), "8");
  EXPECT_EQ(sizeList.itemText(29), "66");
  EXPECT_EQ(sizeList.currentText(), "14");
  EXPECT_EQ(state.ToolSize, 7);
  for (const QWidget* w : {static_cast<QWidget*>(&fontList), static_cast<QWidget*>(&boldButton),
                           static_cast<QWidget*>(&italicButton), static_cast<QWidget*>(&underlineButton)})
    EXPECT_TRUE(Shown(*w));
  // Shapes mode leaves the font controls as they were, Drawing hides them.
  ChangeMode(palette, palette::kShapes);
  EXPECT_TRUE(Shown(fontList));
  ChangeMode(palette, palette::kDrawing);
  EXPECT_FALSE(Shown(fontList));
}

// An open entry survives the change to the text mode, while a change to another mode commits it.
TEST_F(ToolPaletteTest, SwitchingToTextLeavesAnOpenTextEntryOpen) {
  state.TextPending = true;
  ChangeMode(palette, palette::kText);
  EXPECT_TRUE(state.TextPending);
  ChangeMode(palette, palette::kShapes);
  EXPECT_FALSE(state.TextPending);
}

TEST_F(ToolPaletteTest, TextDirectionListIsTitledByItsTool) {
  ChangeMode(palette, palette::kText);
  state.TextEffectDirection = 6;
  ChooseTool(1);
  EXPECT_EQ(modifierLabel.text(), "Shadow Dir");
  EXPECT_EQ(Items(modifierList),
            (QStringList{"up left", "up", "up right", "down left", "down", "down right"}));
  // The stored direction is not the list index: 6 is shown as item 4, and choosing item 2 below
  // stores 4.
  EXPECT_EQ(modifierList.currentIndex(), 4);
  ChooseTool(4);
  EXPECT_EQ(modifierLabel.text(), "Lighting Dir");
  ChooseModifier(palette, 2);
  EXPECT_EQ(state.TextEffectDirection, 4);
  // The list has six items, 0 to 5, so index 6 is ignored and the direction stays at 4.
  ChooseModifier(palette, 6);
  EXPECT_EQ(state.TextEffectDirection, 4);
}

// Each case stores a value through a pointer to its state field, loads the list and expects the
// matching item. The values need not follow the list's order: light direction 9 is item 3 and 8 is
// item 4. A value that no item stands for, such as border shape 7, leaves the combo without a
// selection, which Qt reports as -1.
TEST_F(ToolPaletteTest, ModifierListsShowTheCurrentChoice) {
  const struct {
    ModifierListKind list;
    int EditorState::*variable;
    int value, shown;
  } cases[] = {
      {ModifierListKind::LineType, &EditorState::LineKind, 59, 1},
      {ModifierListKind::SprayType, &EditorState::SprayMode, 3, 1},
      {ModifierListKind::SprayType, &EditorState::SprayMode, 1, 0},
      {ModifierListKind::BorderType, &EditorState::BorderShape, 4, 2},
      {ModifierListKind::BorderType, &EditorState::BorderShape, 7, -1},
      {ModifierListKind::BulletLighting, &EditorState::LightDirection, 9, 3},
      {ModifierListKind::BulletLighting, &EditorState::LightDirection, 8, 4},
      {ModifierListKind::BulletLighting, &EditorState::LightDirection, 12, -1},
      {ModifierListKind::ExplodeDir, &EditorState::ExplodeDirection, 2, 1},
  };
  for (const auto& c : cases) {
    state.*c.variable = c.value;
    ShowModifierList(palette, c.list);
    EXPECT_EQ(modifierList.currentIndex(), c.shown) << ModifierTitle(c.list, 0) << " " << c.value;
  }
  // The last case loaded this list, and its two items are all that is left after eight earlier
  // loads.
  EXPECT_EQ(Items(modifierList), (QStringList{"Up", "Down"}));
}

TEST_F(ToolPaletteTest, ModifierChoicesSetTheirVariables) {
  // Naming the list in the state is enough, since ChooseModifier uses it to pick the variable to
  // write; the combo is not filled here.
  state.ModifierList = ModifierListKind::BulletLighting;
  ChooseModifier(palette, 4);
  // The same pairs as when a list is shown, read the other way: item 4 stores 8, as 8 is displayed
  // as item 4.
  EXPECT_EQ(state.LightDirection, 8);
  ChooseModifier(palette, 8);
  EXPECT_EQ(state.LightDirection, 8);
  state.ModifierList = ModifierListKind::SprayType;
  ChooseModifier(palette, 1);
  EXPECT_EQ(state.SprayMode, 3);
  state.ModifierList = ModifierListKind::ExplodeDir;
  ChooseModifier(palette, 1);
  EXPECT_EQ(state.ExplodeDirection, 2);
  ChooseModifier(palette, 0);
  EXPECT_EQ(state.ExplodeDirection, 1);
}

TEST_F(ToolPaletteTest, EveryBorderTypeChoiceOpensTheBorderDialog) {
  ChangeMode(palette, palette::kShapes);
  ChooseTool(5);
  EXPECT_FALSE(Shown(sizeList));
  EXPECT_EQ(Items(modifierList), (QStringList{"Ellipse", "Rectangle", "RoundRect"}));
  PaintPattern();
  const gdi::Bitmap design = pixels();
  // Members not named here keep their defaults. The fixture's dialog hook returns this value when
  // the choice below calls it.
  borderChosen = {.kind = 3, .outerLineCount = 9, .bevelLinesOff = true};
  ChooseModifier(palette, 1);
  EXPECT_EQ(borderDialogs, 1);
  EXPECT_EQ(state.BorderKind, 3);  // the dialog's settings are kept
  EXPECT_EQ(state.OuterLineCount, 9);
  EXPECT_TRUE(state.BevelLinesOff);
  // The shape comes from the list item and not from the dialog: item 1 stores 3, and the tool
  // follows it.
  EXPECT_EQ(state.BorderShape, 3);
  EXPECT_EQ(state.CurrentTool, tool::kRectangleBorder);
  // The panel repaint after the dialog went white; the design is back.
  EXPECT_EQ(pixels(), design);
  // Choosing the item already in force has to open the dialog again, as this is how its settings
  // are changed.
  ChooseModifier(palette, 1);
  EXPECT_EQ(borderDialogs, 2);
  // Index 5 is past the three items. The dialog still opens, but the border shape keeps its value.
  ChooseModifier(palette, 5);
  EXPECT_EQ(borderDialogs, 3);
  EXPECT_EQ(state.BorderShape, 3);
}

TEST_F(ToolPaletteTest, ASizeChoiceSetsTheToolSize) {
  ChangeMode(palette, palette::kDrawing);
  state.TextPending = true;
  ChooseSize(palette, 6);
  // The tool size is the index plus one, so item 6 gives 7.
  EXPECT_EQ(state.ToolSize, 7);
  EXPECT_FALSE(state.TextPending);
  state.TextPending = true;
  // Opening the list is enough to commit a pending text, before any size is chosen.
  SizeListOpening(palette);
  EXPECT_FALSE(state.TextPending);

  // The text tools read the point size shown.
  ChangeMode(palette, palette::kText);
  // The mode change alone puts the 14 shown into the text variables; no size has been chosen yet.
  EXPECT_EQ(TextVariables(state).TextSize, 14);
  // The list is moved first, as a user's click would do, so that the size shown and the index
  // passed agree. Item 5 is 8 + 2 x 5 = 18 points, while the tool size still becomes 5 + 1 = 6.
  sizeList.setCurrentIndex(5);
  ChooseSize(palette, 5);
  EXPECT_EQ(TextVariables(state).TextSize, 18);
  EXPECT_EQ(state.ToolSize, 6);
}

}  // namespace
}  // namespace vellix
