#pragma once
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>
#include <functional>

#include "editor/editor_state.h"
#include "shapes/border_settings.h"

namespace vellix {

// The tool bar's modes: PaletteMode.
namespace palette {
constexpr int kDrawing = 1;
constexpr int kShapes = 2;
constexpr int kText = 4;
}  // namespace palette

// The tool bar controls the palette works on, and the window's parts it
// calls; the main window gives its own, tests bare widgets.
struct ToolBar {
  QRadioButton& drawingChoice;
  QRadioButton& shapesChoice;
  QRadioButton& textChoice;
  QWidget& fillPanel;
  QLabel& fillLabel;
  QLabel& toolLabel;
  QComboBox& toolList;
  QComboBox& sizeList;
  QLabel& sizeLabel;
  QComboBox& modifierList;
  QLabel& modifierLabel;
  QWidget& fontList;
  QWidget& boldButton;
  QWidget& italicButton;
  QWidget& underlineButton;
  std::function<void(int fill)> showFillSwatch = {};  // paints fillPanel for a fill
  std::function<BorderSettings()> showBorderDialog = {};  // the border style dialog, modal
  std::function<void()> repaintCanvasPanel = {};      // the canvas panel goes white
};

// One tool-bar event's view of the program.
struct ToolPalette {
  EditorState& state;
  ToolBar& bar;
  CanvasState& canvas = state.Canvas;
};

// sizeList := "1" .. "10" with "4" chosen; ToolSize := 4.
void FillSizeList(EditorState& state, QComboBox& sizeList);
// sizeList := the point sizes "8", "10" .. "66" with "14" chosen; ToolSize
// stays (the text tools read the size shown).
void FillPointSizeList(QComboBox& sizeList);

// Fills the tool list, the size list and the tool list's title for a mode,
// chooses its first tool and shows or hides the controls that go with the
// mode; Drawing and Shapes then run the tool change.
void FillToolList(ToolPalette& p, int mode);

// A mode radio button chosen (onDrawingChosen, onShapesChosen, onTextChosen).
void ChangeMode(ToolPalette& p, int mode);

// A tool chosen in toolList (onToolChosen): sets CurrentTool and shows the
// size list, the fill panel and the modifier list the tool goes with.
void ChangeTool(ToolPalette& p);

// A size chosen in sizeList (onSizeChosen), and the list opening
// (onSizeListOpening).
void ChooseSize(ToolPalette& p, int index);
void SizeListOpening(ToolPalette& p);

}  // namespace vellix
