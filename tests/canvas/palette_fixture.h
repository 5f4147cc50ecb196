/*
 * Lets tests work a tool palette on real Qt controls without showing a window. A test calls the
 * palette's functions, the palette changes the editor state and the controls and calls back
 * through the bar's hooks, and the test then reads the results from all three.
 */
#pragma once
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>
#include <QToolButton>
#include <QWidget>
#include <vector>

#include "canvas/tool_palette.h"
#include "canvas_fixture.h"

namespace vellix::testing_support {

// Bare tool-bar controls with the palette around them; the hooks record the
// fill swatches painted and the border dialogs shown.
class PaletteFixture : public CanvasFixture {
 protected:
  PaletteFixture() {
    bar.showFillSwatch = [this](int fill) { swatches.push_back(fill); };
    bar.showBorderDialog = [this] {
      ++borderDialogs;
      return borderChosen;
    };
    // A canvas left white by this hook shows a test whether the caller put the drawing back
    // afterwards.
    bar.repaintCanvasPanel = [this] { state.CanvasWindow.clearToWhite(); };
    modifierList.hide();
    modifierLabel.hide();
    fillPanel.hide();
    fillLabel.hide();
    for (QWidget* w : {static_cast<QWidget*>(&fontList), static_cast<QWidget*>(&boldButton),
                       static_cast<QWidget*>(&italicButton), static_cast<QWidget*>(&underlineButton)})
      w->hide();
  }

  static QStringList Items(const QComboBox& combo) {
    QStringList items;
    for (int i = 0; i < combo.count(); ++i) items << combo.itemText(i);
    return items;
  }
  // The panel is not shown here, so isVisible() would be false for its children; isHidden() still
  // follows each control's own show and hide calls.
  static bool Shown(const QWidget& w) { return !w.isHidden(); }

  // The user chooses item `index` of the tool list.
  void ChooseTool(int index) {
    toolList.setCurrentIndex(index);
    ChangeTool(palette);
  }

  // The panel has to be declared before its children. Members are destroyed in reverse order, so
  // the children detach themselves first; a parent destroyed earlier would try to delete them,
  // although they are not on the heap.
  QWidget panel;
  QRadioButton drawingChoice{"Drawing", &panel};
  QRadioButton shapesChoice{"Shapes", &panel};
  QRadioButton textChoice{"Text", &panel};
  QWidget fillPanel{&panel};
  QLabel fillLabel{"Fill", &panel};
  QLabel toolLabel{"Tool", &panel};
  QComboBox toolList{&panel};
  QComboBox sizeList{&panel};
  QLabel sizeLabel{"Size", &panel};
  QComboBox modifierList{&panel};
  QLabel modifierLabel{"Modifier", &panel};
  QComboBox fontList{&panel};
  QToolButton boldButton{&panel};
  QToolButton italicButton{&panel};
  QToolButton underlineButton{&panel};
  ToolBar bar{drawingChoice, shapesChoice, textChoice, fillPanel,    fillLabel,
              toolLabel,     toolList,     sizeList,   sizeLabel,    modifierList,
              modifierLabel, fontList,     boldButton, italicButton, underlineButton};
  ToolPalette palette{state, bar};
  std::vector<int> swatches;
  int borderDialogs = 0;
  BorderSettings borderChosen;  // what the border dialog gives back
};

}  // namespace vellix::testing_support
