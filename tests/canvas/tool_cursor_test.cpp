/*
 * Checks which cursor belongs to a tool and how it is put in force for the whole application. The
 * id comes from the tool and, for the eraser, its size; mouse moves or UpdateCursor then apply it
 * as Qt's override cursor, which the tests read back. That cursor is global, so the fixture gives
 * it up after each test.
 */
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>

#include "canvas/canvas_mouse.h"
#include "canvas/tool_cursor.h"
#include "canvas_fixture.h"
#include "editor/tool_ids.h"
#include "platform/ui/canvas_cursors.h"
#include "platform/ui/cursor.h"

namespace vellix {
namespace {

// Eraser sizes 1 and 2 share cursor 24; from 3 to 10 the id is the size plus 22, so 9 gives 31.
// Sizes outside 1 to 10 give no id.
TEST(ToolCursorId, FollowsTheToolAndTheEraserSize) {
  const struct {
    int tool, size;
    std::optional<int> cursor;
  } cases[] = {
      {tool::kEraser, 1, 24},          {tool::kEraser, 2, 24},
      {tool::kEraser, 3, 25},          {tool::kEraser, 9, 31},
      {tool::kEraser, 10, 32},         {tool::kEraser, 0, std::nullopt},
      {tool::kEraser, 11, std::nullopt},
      {tool::kNone, 4, 0},             {tool::kPencil, 4, 2},
      {tool::kSpray, 4, 16},           {tool::kDropper, 4, 34},
      {tool::kFloatingImage, 4, 20},   {tool::kFloodFill, 4, 11},
      {tool::kScissors, 4, 15},        {tool::kRotatedText, 4, 9},
      {tool::kVerticalText, 4, 9},     {tool::kStandardText, 4, 9},
      {tool::kEllipse, 4, 1},          {tool::kShadowText, 4, 1},
      {tool::k3DLine, 4, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ToolCursorId(c.tool, c.size), c.cursor) << c.tool << " size " << c.size;
}

class ToolCursorTest : public testing_support::CanvasFixture {
 protected:
  ToolCursorTest() { platform::RegisterCanvasCursors(); }
  ~ToolCursorTest() override { platform::RestoreAppCursor(); }

  static bool Shows(int id) {
    // Qt returns null when no override is set, so the pointer is tested before it is compared.
    const QCursor* shown = QGuiApplication::overrideCursor();
    return shown && *shown == platform::CanvasCursor(id);
  }
};

TEST_F(ToolCursorTest, MovingOverTheCanvasSetsTheToolsCursorApplicationWide) {
  state.CurrentTool = tool::kScissors;
  Move(10, 10);
  EXPECT_TRUE(Shows(15));
  state.CurrentTool = tool::kEraser;
  state.ToolSize = 5;
  Move(11, 10);
  EXPECT_TRUE(Shows(27));
  // A size without a cursor keeps the one shown.
  state.ToolSize = 12;
  Move(12, 10);
  EXPECT_TRUE(Shows(27));
  ResetCursor();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Qt stacks override cursors. A second push of the same one would survive the single restore
// below.
TEST_F(ToolCursorTest, TheCursorInForceIsNotSetAgain) {
  state.CurrentTool = tool::kPencil;
  UpdateCursor(state);
  UpdateCursor(state);
  // One override cursor, so one restore gives the windows' own back.
  QGuiApplication::restoreOverrideCursor();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  // After another part of the program changed the cursor, the tool's comes back.
  platform::SetWaitCursor();
  // The tool is still the pencil, so a check against the last tool alone would skip this update
  // and leave the wait cursor.
  UpdateCursor(state);
  EXPECT_TRUE(Shows(2));
}

}  // namespace
}  // namespace vellix
