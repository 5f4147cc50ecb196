#pragma once
#include <QtCore/qnamespace.h>

#include <functional>
#include <string>

#include "canvas/dropper.h"
#include "editor/editor_state.h"

namespace vellix {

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
};

// One canvas event's view of the program.
struct CanvasContext {
  EditorState& state;
  const CanvasHooks& hooks;
  CanvasState& canvas = state.Canvas;
};

// Which releases run a tool's release action: every one, those that span an
// area (both coordinates differ from DragStart), or those that make a line
// (either coordinate differs).
enum class ReleaseGuard { None, Area, Line };

using PressAction = void (*)(CanvasContext& c, Qt::MouseButton button, int x, int y);
using PointAction = void (*)(CanvasContext& c, int x, int y);

// A tool's press, drag and release actions; an empty one does nothing.
struct ToolActions {
  int tool = 0;
  PressAction press = nullptr;
  PointAction drag = nullptr;
  ReleaseGuard guard = ReleaseGuard::None;
  PointAction release = nullptr;
};

// The actions of a tool id; nullptr for a tool that does nothing on the
// canvas (id 0 among them).
const ToolActions* FindToolActions(int tool);

// Whether a release at (x, y) passes `guard` for a gesture pressed at start.
bool ReleasePasses(ReleaseGuard guard, int startX, int startY, int x, int y);

}  // namespace vellix
