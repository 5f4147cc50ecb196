#include <gtest/gtest.h>

#include "canvas/tool_dispatch.h"
#include "canvas/tool_palette.h"
#include "editor/tool_ids.h"
#include "canvas_fixture.h"

namespace vellix {
namespace {

class ToolDispatchTest : public testing_support::CanvasFixture {
 protected:
  ToolDispatchTest() {
    hooks.focusMainWindow = [this] { events.push_back("focus"); };
    hooks.showTextInput = [this] {
      events.push_back("text dialog, mode " + std::to_string(state.DialogMode));
      state.CanvasWindow.clearToWhite();  // the dialog covered the canvas
      // Stands for the user's answer; typed is empty unless a test fills it.
      state.TextBuffer = typed;
    };
    hooks.showRotator = [this] { events.push_back("rotator"); };
    hooks.repaintCanvasPanel = [this] {
      events.push_back("repaint");
      state.CanvasWindow.clearToWhite();
    };
  }

  std::vector<std::string> events;
  std::string typed;
};

TEST_F(ToolDispatchTest, ReleaseGuardsTellAreasFromLines) {
  // The start is (10, 5). Area needs both coordinates to differ from it, Line needs at least one,
  // and None runs even on the start point.
  const struct {
    ReleaseGuard guard;
    int x, y;
    bool runs;
  } cases[] = {
      {ReleaseGuard::Area, 20, 30, true}, {ReleaseGuard::Area, 10, 30, false},
      {ReleaseGuard::Area, 20, 5, false}, {ReleaseGuard::Area, 10, 5, false},
      {ReleaseGuard::Line, 20, 30, true}, {ReleaseGuard::Line, 10, 30, true},
      {ReleaseGuard::Line, 20, 5, true},  {ReleaseGuard::Line, 10, 5, false},
      {ReleaseGuard::None, 10, 5, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReleasePasses(c.guard, 10, 5, c.x, c.y), c.runs) << c.x << "," << c.y;
}

TEST_F(ToolDispatchTest, AFlatShapeIsNotDrawnButAFlatLineIs) {
  PaintPattern();
  const gdi::Bitmap before = pixels();
  state.CurrentTool = tool::kRectangle;
  // The move to (50, 60) gives the preview an area; the release back on row 30 makes the shape
  // flat.
  Drag({10, 30}, {{50, 60}}, {50, 30});
  EXPECT_EQ(pixels(), before);

  state.CurrentTool = tool::kPlainLine;
  Drag({10, 30}, {{50, 60}}, {50, 30});
  EXPECT_NE(pixels().at(30, 30), before.at(30, 30));
  // (30, 45) is the midpoint of the preview line from (10, 30) to (50, 60), so a preview left
  // behind would show there.
  EXPECT_EQ(pixels().at(30, 45), before.at(30, 45));  // the preview is gone
}

TEST_F(ToolDispatchTest, StandardTextOpensAnEntryAndTheNextPressOnlyCommitsIt) {
  state.CurrentTool = tool::kStandardText;
  Press(20, 40);
  EXPECT_TRUE(state.TextPending);
  EXPECT_EQ(events, (std::vector<std::string>{"focus"}));
  Release(20, 40);
  Press(60, 60);
  EXPECT_FALSE(state.TextPending);
  EXPECT_FALSE(canvas.ButtonDown);
  // Still one event: the second press closed the entry without focusing the window for a new one.
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(ToolDispatchTest, TextEffectsAskForTheirTextOnceABoxIsDragged) {
  PaintPattern();
  const gdi::Bitmap before = pixels();
  state.CurrentTool = tool::kShadowText;
  // A value other than 0, so the logged mode 0 shows that it is set before the dialog opens.
  state.DialogMode = 5;
  // Nothing typed: the effect draws nothing and the canvas is as it was.
  Drag({10, 10}, {{40, 30}}, {60, 40});
  EXPECT_EQ(events, (std::vector<std::string>{"text dialog, mode 0", "repaint"}));
  EXPECT_EQ(pixels(), before);

  // A release on the start column asks nothing, and leaves no band behind.
  events.clear();
  // The release shares x = 10 with the start, so the box has no width and the guard stops the
  // effect before its dialog.
  Drag({10, 10}, {{40, 30}}, {10, 40});
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(pixels(), before);

  typed = "Hi";
  Drag({10, 10}, {{40, 30}}, {60, 40});
  EXPECT_NE(pixels(), before);
}

TEST_F(ToolDispatchTest, RotatedAndVerticalTextAskOnEveryRelease) {
  state.CurrentTool = tool::kRotatedText;
  Press(30, 30);
  // The release is on the start point, yet the dialog opens: these tools need no dragged box.
  Release(30, 30);
  EXPECT_EQ(events, (std::vector<std::string>{"rotator", "repaint"}));
  events.clear();
  state.CurrentTool = tool::kVerticalText;
  state.DialogMode = 1;
  Press(30, 30);
  Release(30, 30);
  EXPECT_EQ(events, (std::vector<std::string>{"text dialog, mode 0", "repaint"}));
}

// Stand-ins for a layer above the canvas: they report through the hooks.
void FocusOnPress(CanvasContext& c, Qt::MouseButton, int, int) { c.hooks.focusMainWindow(); }
void RotatorOnRelease(CanvasContext& c, int, int) { c.hooks.showRotator(); }

// The Field tool's row leaves its actions to the layer that has its code:
// nothing happens until they are handed in, and then they run under their
// guard. A tool with actions of its own keeps them.
TEST_F(ToolDispatchTest, AToolWhoseCodeSitsAboveRunsTheActionsHandedIn) {
  state.CurrentTool = tool::kField;
  Press(10, 10);
  Release(40, 40);
  EXPECT_TRUE(events.empty());

  const ToolActions above{FocusOnPress, nullptr, ReleaseGuard::Area, RotatorOnRelease};
  hooks.toolsAbove = {{tool::kField, above}, {tool::kPencil, above}};
  Press(10, 10);
  Release(10, 40);  // no area: the release action does not run
  EXPECT_EQ(events, (std::vector<std::string>{"focus"}));
  Press(10, 10);
  Release(40, 40);
  EXPECT_EQ(events, (std::vector<std::string>{"focus", "focus", "rotator"}));

  events.clear();
  state.CurrentTool = tool::kPencil;
  Press(10, 10);
  Release(40, 40);
  EXPECT_TRUE(events.empty());
}

// Every item of the three tool lists is one row, or one family of rows
// (the lines, the borders) that agree on everything the list does.
TEST(ToolTable, EachListItemIsOneToolOrOneFamily) {
  const std::pair<int, int> lists[] = {{palette::kDrawing, 7}, {palette::kShapes, 9}, {palette::kText, 7}};
  for (const auto& [mode, items] : lists) {
    for (int index = 0; index < items; ++index) {
      const ToolRow* first = FindToolInSlot(mode, index);
      ASSERT_NE(first, nullptr) << "mode " << mode << " item " << index;
      EXPECT_EQ(FindTool(first->id), first) << "one row per id";
      for (int id = 0; id < 128; ++id) {
        const ToolRow* row = FindTool(id);
        if (!row || row == first || row->slot.mode != mode || row->slot.index != index) continue;
        EXPECT_NE(first->slot.toolFrom, nullptr) << "tool " << id << " shares an item that is no family";
        EXPECT_EQ(row->slot.toolFrom, first->slot.toolFrom) << id;
        EXPECT_EQ(row->slot.modifier, first->slot.modifier) << id;
        EXPECT_EQ(row->cursor, first->cursor) << id;
      }
    }
    EXPECT_EQ(FindToolInSlot(mode, items), nullptr) << "mode " << mode << " has no further item";
  }
}

}  // namespace
}  // namespace vellix
