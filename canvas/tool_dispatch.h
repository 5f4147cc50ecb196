#pragma once
#include <QtCore/qnamespace.h>

#include <functional>
#include <string>
#include <vector>

#include "canvas/dropper.h"
#include "editor/editor_state.h"

namespace vellix {

// Which releases run a tool's release action: every one, those that span an
// area (both coordinates differ from DragStart), or those that make a line
// (either coordinate differs).
enum class ReleaseGuard { None, Area, Line };

struct CanvasContext;

using PressAction = void (*)(CanvasContext& c, Qt::MouseButton button, int x, int y);
using PointAction = void (*)(CanvasContext& c, int x, int y);

// A tool's press, drag and release actions; an empty one does nothing.
struct ToolActions {
  PressAction press = nullptr;
  PointAction drag = nullptr;
  ReleaseGuard guard = ReleaseGuard::None;
  PointAction release = nullptr;
};

// The actions of a tool whose code sits in a layer above the canvas (the
// Field tool, in merge/): its row here gives its item in the tool list and
// its cursor, and the window hands these in through CanvasHooks.
struct ToolActionsOf {
  int id = 0;
  ToolActions actions;
};

// What the canvas handlers need besides the state: the window's parts they
// act on. Any of them may be left empty (tests).
struct CanvasHooks {
  // Shows a text as the status bar's single text.
  std::function<void(const std::string&)> showStatus;
  // Gives the keyboard focus to the main window, so typed characters reach
  // its key preview.
  std::function<void()> focusMainWindow;
  // The text input dialog and the rotated-text dialog, shown modally.
  std::function<void()> showTextInput;
  std::function<void()> showRotator;
  // The Field dialog on MergeState's EditedField, shown modally.
  std::function<void()> showFieldDialog;
  // A repaint of the canvas panel: its client area goes white.
  std::function<void()> repaintCanvasPanel;
  // The swatches, the fill panel and the Drawing list a colour pick
  // refreshes.
  DropperHooks dropper;
  // The actions of the tools whose code sits above the canvas; such a tool
  // does nothing on the canvas until they are here.
  std::vector<ToolActionsOf> toolsAbove;
};

// One canvas event's view of the program.
struct CanvasContext {
  EditorState& state;
  const CanvasHooks& hooks;
  CanvasState& canvas = state.Canvas;
};

// How choosing a tool in the tool list treats the size list.
enum class SizeList { Keep, Show, Hide };

// Where a tool sits in the tool bar's tool list, and what choosing it there
// does besides making it CurrentTool.
struct PaletteSlot {
  int mode = 0;   // palette::kDrawing, kShapes or kText; 0 for a tool the list does not offer
  int index = 0;  // its item in that mode's list
  // For an item that stands for a family of tools (the lines, the
  // borders): the variable holding the family's tool chosen last.
  int EditorState::*toolFrom = nullptr;
  SizeList size = SizeList::Keep;
  bool hideFillPanel = false;     // fillPanel and fillLabel hidden, fill-panel flag off
  bool wantFillPanel = false;     // fill-panel flag on
  bool hideSizeList = false;      // size-hidden flag on
  ModifierListKind modifier = ModifierListKind::None;
  bool patternFillsOnly = false;  // a fill above 15 becomes solid
};

// The cursor ids a tool row may name besides a registered cursor.
constexpr int kCrossHairCursor = 1;
constexpr int kCursorBySize = -1;  // the eraser's square, which grows with ToolSize

// One tool: its id, its item in the tool list, its cursor over the canvas
// and its actions there.
struct ToolRow {
  int id = 0;
  PaletteSlot slot = {};
  int cursor = kCrossHairCursor;
  ToolActions actions = {};
};

// The row of a tool id; nullptr for an id that is no tool.
const ToolRow* FindTool(int id);

// The row offered as item `index` of list `mode` (the first of a family);
// nullptr where the list has no such item.
const ToolRow* FindToolInSlot(int mode, int index);

// The actions of a tool id, its row's or those `hooks` hand in for it;
// nullptr for a tool that does nothing on the canvas (id 0 among them).
const ToolActions* FindToolActions(const CanvasHooks& hooks, int tool);

// Whether a release at (x, y) passes `guard` for a gesture pressed at start.
bool ReleasePasses(ReleaseGuard guard, int startX, int startY, int x, int y);

}  // namespace vellix
