#pragma once
#include <QColorDialog>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "canvas/color_swatch.h"
#include "canvas/tool_palette.h"
#include "editor/editor_state.h"
#include "text/font_list_delegate.h"

namespace vellix {

// The main window's tool bar: the mode choices, the colour swatches and
// shade buttons, the fill panel, the tool, size and modifier lists and the
// text controls, at their places, with their handlers.
class MainToolBar {
 public:
  // What the tool bar asks of the rest of the window.
  struct Hooks {
    std::function<void()> showBorderDialog;    // the border style dialog, modal
    std::function<void()> repaintCanvasPanel;  // the canvas panel goes white
  };

  // The panel is a child of `client`; the colour dialog one of `window`.
  MainToolBar(EditorState& state, QWidget& client, QWidget& window, Hooks hooks);
  MainToolBar(const MainToolBar&) = delete;
  MainToolBar& operator=(const MainToolBar&) = delete;

  QFrame toolBarPanel;
  QRadioButton drawingChoice{"Drawing", &toolBarPanel};
  QRadioButton shapesChoice{"Shapes", &toolBarPanel};
  QRadioButton textChoice{"Text", &toolBarPanel};
  ColorSwatch secondarySwatch{gdi::kWhite, &toolBarPanel};
  ColorSwatch primarySwatch{0xFF0000, &toolBarPanel};  // clBlue, over secondarySwatch
  QLabel colorLabel{"Color", &toolBarPanel};
  QFrame fillPanel{&toolBarPanel};
  QLabel fillLabel{"Fill", &toolBarPanel};
  QToolButton darkenButton{&toolBarPanel};
  QToolButton lightenButton{&toolBarPanel};
  QComboBox toolList{&toolBarPanel};
  QLabel toolLabel{"Tool", &toolBarPanel};
  QComboBox sizeList{&toolBarPanel};
  QLabel sizeLabel{"Size", &toolBarPanel};
  QComboBox modifierList{&toolBarPanel};
  QLabel modifierLabel{"Modifier", &toolBarPanel};
  QComboBox fontList{&toolBarPanel};
  FontListDelegate fontListNames{&fontList};  // each name drawn in its own face
  QToolButton boldButton{&toolBarPanel};
  QToolButton italicButton{&toolBarPanel};
  QToolButton underlineButton{&toolBarPanel};
  QColorDialog colorDialog;

  // The tool bar as the canvas tools see it.
  ToolBar& palette() { return palette_; }

  // --- handlers ---
  void onDrawingChosen();
  void onShapesChosen();
  void onTextChosen();
  void onToolChosen();
  void onModifierChosen();
  void onSizeChosen();
  void onSizeListOpening();
  void onPrimarySwatchPressed(Qt::MouseButton button);
  void onSecondarySwatchPressed(Qt::MouseButton button);
  void onLightenButtonClicked();
  void onDarkenButtonClicked();
  // Fills the tool list for a mode (1 Drawing, 2 Shapes, 4 Text).
  void FillToolList(int mode);

  // Paints the fill panel for a fill style.
  void showFillSwatch(int fill);
  // Beside the text controls, in Text mode: the size the text prints at.
  void showPrintedTextSize();
  // The system's font families in the font list, the editor's face chosen.
  void fillFontList();

 private:
  void place();
  void connectControls();
  void connectFontControls();
  void setTips();

  EditorState& state_;
  ToolBar palette_{drawingChoice, shapesChoice, textChoice, fillPanel,    fillLabel,
                   toolLabel,     toolList,     sizeList,   sizeLabel,    modifierList,
                   modifierLabel, fontList,     boldButton, italicButton, underlineButton};
  QLabel printedSizeLabel_{&toolBarPanel};
};

// Fills the font list: sorted without regard to case, the first entry
// selected, then the entry equal to `fontFace` (compared exactly) where there
// is one. An empty list selects nothing.
void FillFontList(QComboBox& list, std::vector<std::string> names, const std::string& fontFace);

}  // namespace vellix
