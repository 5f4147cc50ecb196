/*
 * Provides a tool palette wired to bare Qt controls, without a main window, for tests that call
 * the palette functions directly. The hooks on the bar record what the palette asks for, and the
 * repaint hook wipes the canvas white, so a test can tell whether the design was put back
 * afterwards.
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
    bar.showBorderDialog = [this] { ++borderDialogs; };
    bar.repaintCanvasPanel = [this] { state.CanvasWindow.clearToWhite(); };
    // These start hidden, so a test that finds one shown knows the palette showed it.
    modcombo.hide();
    modlabel.hide();
    fpanel.hide();
    Label2.hide();
    for (QWidget* w : {static_cast<QWidget*>(&flistbox), static_cast<QWidget*>(&sbbold),
                       static_cast<QWidget*>(&sbitalic), static_cast<QWidget*>(&sbunderline)})
      w->hide();
  }

  static QStringList Items(const QComboBox& combo) {
    QStringList items;
    for (int i = 0; i < combo.count(); ++i) items << combo.itemText(i);
    return items;
  }
  // isVisible() would be false for every control here, as the parent panel is never shown;
  // isHidden() reports just the control's own hide or show.
  static bool Shown(const QWidget& w) { return !w.isHidden(); }

  // The user chooses item `index` of the tool list.
  void ChooseTool(int index) {
    // ChangeTool gets no index and reads the list, so the item must be current before the call.
    toolcombo.setCurrentIndex(index);
    ChangeTool(palette);
  }

  // Declared first and so destroyed last: the controls detach from it in their own destructors.
  // Were it destroyed earlier, Qt would delete these member objects as its children.
  QWidget panel;
  QRadioButton drawrb{"Drawing", &panel};
  QRadioButton shaperb{"Shapes", &panel};
  QRadioButton textrb{"Text", &panel};
  QWidget fpanel{&panel};
  QLabel Label2{"Fill", &panel};
  QLabel Label3{"Tool", &panel};
  QComboBox toolcombo{&panel};
  QComboBox sizecombo{&panel};
  QLabel sizelabel{"Size", &panel};
  QComboBox modcombo{&panel};
  QLabel modlabel{"Modifier", &panel};
  QComboBox flistbox{&panel};
  QToolButton sbbold{&panel};
  QToolButton sbitalic{&panel};
  QToolButton sbunderline{&panel};
  ToolBar bar{drawrb,    shaperb,  textrb,   fpanel,   Label2, Label3,   toolcombo,  sizecombo,
              sizelabel, modcombo, modlabel, flistbox, sbbold, sbitalic, sbunderline};
  ToolPalette palette{state, bar};
  std::vector<int> swatches;
  int borderDialogs = 0;
};

}  // namespace vellix::testing_support
