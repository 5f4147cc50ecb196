/*
 * Lays out the tool bar at fixed pixel positions and joins its controls to the editing code. A
 * signal from a control reaches a handler here, which pairs the editor state with the toolBar_
 * callbacks in a short-lived ToolPalette and passes it to a free function that does the work. That
 * code reaches the widgets back through toolBar_ and canvasHooks_, so connectToolBar must fill
 * both before the first tool list is built. Most slots are wrapped in GuardedSlot.
 */
#include <QAbstractItemView>
#include <QEvent>
#include <QPalette>
#include <functional>
#include <utility>

#include "app/main_window.h"
#include "app/main_window_dialogs.h"
#include "canvas/modifier_lists.h"
#include "canvas/swatch_color.h"
#include "platform/ui/error.h"
#include "platform/ui/modal.h"
#include "editing/shade_buttons.h"
#include "shapes/fill_swatch.h"
#include "text/font_controls.h"

namespace vellix {
namespace {

constexpr int kComboHeight = 21;

// Both text roles are set because a widget style may paint a caption with either one; changing a
// copy of the palette leaves the other colours as they were.
void SetCaptionColor(QWidget& w, const QColor& color) {
  QPalette palette = w.palette();
  palette.setColor(QPalette::WindowText, color);
  palette.setColor(QPalette::ButtonText, color);
  w.setPalette(palette);
}

// A label whose text is centred over `width` pixels from (x, y).
void PlaceCentred(QLabel& label, int x, int y, int width) {
  label.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label.setGeometry(x, y, width, label.sizeHint().height());
}

void PlaceAt(QLabel& label, int x, int y) {
  label.adjustSize();
  label.move(x, y);
}

// `rows` limits how many entries the open list shows at once; longer lists scroll.
void PlaceCombo(QComboBox& combo, int x, int y, int width, int rows) {
  combo.setGeometry(x, y, width, kComboHeight);
  combo.setMaxVisibleItems(rows);
}

// The button must be checkable, or the toggled signal that ConnectFontControls listens to would
// not come. It starts hidden, since the window opens in Drawing mode.
void PlaceStyleButton(QToolButton& button, const char* caption, int x) {
  button.setText(caption);
  button.setCheckable(true);
  button.setGeometry(x, 36, 25, 25);
  button.hide();
}

// Runs `opening` whenever a combo box's list is shown, however it was opened
// (mouse, F4, Alt+Down): it watches the list's popup window.
class ListOpeningWatcher : public QObject {
 public:
  // The combo box is the parent, so it deletes the watcher. The filter goes on the window of the
  // list's view, because the popup is a separate window and the combo box itself gets no Show
  // event when it opens.
  ListOpeningWatcher(QComboBox& combo, std::function<void()> opening)
      : QObject(&combo), opening_(std::move(opening)) {
    combo.view()->window()->installEventFilter(this);
  }

 protected:
  // The callback runs before the popup handles its own Show event. The event is then passed on, as
  // swallowing it would keep the popup from handling it.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) platform::Guarded(opening_);
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> opening_;
};

// flistboxClick and the style buttons' MouseDown and Click.
void ConnectFontControls(MainWindow& w) {
  using platform::GuardedSlot;
  // The activated signal comes from a user's choice and not from code setting the index. Moving
  // the focus to the Text button afterwards keeps later key presses from changing the font in the
  // list.
  QObject::connect(&w.fontList, &QComboBox::activated, &w, GuardedSlot([&w] {
                     ChooseFontFace(Editor(), w.fontList.currentText().toStdString());
                     w.textChoice.setFocus();
                   }));
  const std::pair<QToolButton*, TextStyle> buttons[] = {{&w.boldButton, TextStyle::Bold},
                                                        {&w.italicButton, TextStyle::Italic},
                                                        {&w.underlineButton, TextStyle::Underline}};
  for (const auto& entry : buttons) {
    QToolButton* button = entry.first;
    const TextStyle style = entry.second;
    // On a click, pressed arrives before toggled, so StyleButtonPressed sees the state before the
    // style changes.
    QObject::connect(button, &QToolButton::pressed, &w,
                     GuardedSlot([] { StyleButtonPressed(Editor()); }));
    // Unlike pressed, toggled also comes when code changes the checked state, so
    // StyleButtonToggled runs then too.
    QObject::connect(button, &QToolButton::toggled, &w, GuardedSlot([style](bool down) {
                       StyleButtonToggled(Editor(), style, down);
                     }));
  }
}

}  // namespace

// The tool bar's controls at their places, as the window opens: Drawing
// chosen, the fill, modifier and font controls hidden.
void MainWindow::buildToolBar() {
  toolBarPanel.setFrameStyle(QFrame::Panel | QFrame::Raised);
  toolBarPanel.setLineWidth(1);

  drawingChoice.setGeometry(20, 12, 90, 17);
  shapesChoice.setGeometry(20, 30, 90, 17);
  textChoice.setGeometry(20, 48, 90, 17);
  // Checking the button from code emits no clicked signal, so onDrawingChosen does not run; the
  // tool list is filled explicitly at the end of buildToolBar instead.
  drawingChoice.setChecked(true);
  SetCaptionColor(drawingChoice, QColor(255, 0, 0));

  // The two swatches overlap: this one spans x 116 to 145 and y 4 to 31, the primary starts at
  // (130, 10), so they share 15 by 21 pixels.
  secondarySwatch.setGeometry(116, 4, 29, 27);
  primarySwatch.setGeometry(130, 10, 29, 27);
  PlaceAt(colorLabel, 122, 37);

  fillPanel.setGeometry(174, 10, 29, 27);
  fillPanel.setFrameStyle(QFrame::Box | QFrame::Plain);
  // Without this the panel would not paint the white Window colour set in its palette below.
  fillPanel.setAutoFillBackground(true);
  QPalette white = fillPanel.palette();
  white.setColor(QPalette::Window, Qt::white);
  fillPanel.setPalette(white);
  PlaceAt(fillLabel, 180, 37);
  fillPanel.hide();
  fillLabel.hide();

  darkenButton.setGeometry(146, 52, 15, 19);
  darkenButton.setIcon(DarkenIcon());
  lightenButton.setGeometry(162, 52, 15, 19);
  lightenButton.setIcon(LightenIcon());
  for (QToolButton* b : {&darkenButton, &lightenButton}) {
    b->setIconSize(QSize(15, 19));
    // Clicking a shade button leaves the keyboard focus where it was.
    b->setFocusPolicy(Qt::NoFocus);
  }

  PlaceCombo(toolList, 218, 8, 113, 10);
  PlaceCentred(toolLabel, 218, 38, 113);
  PlaceCombo(sizeList, 334, 8, 55, 50);
  PlaceCentred(sizeLabel, 334, 38, 55);
  PlaceCombo(modifierList, 392, 8, 105, 8);
  PlaceCentred(modifierLabel, 394, 38, 101);

  PlaceCombo(fontList, 500, 8, 125, 8);
  fontList.hide();
  PlaceStyleButton(boldButton, "B", 520);
  PlaceStyleButton(italicButton, "I", 546);
  PlaceStyleButton(underlineButton, "U", 572);

  // The callbacks must be in place first, because FillToolList hands toolBar_ to the code that
  // fills the list.
  connectToolBar();
  // The window opens in Drawing mode with the pencil.
  FillToolList(palette::kDrawing);
}

// The tool bar's handlers, and the window's parts the canvas tools call.
void MainWindow::connectToolBar() {
  // The callbacks that use dialogs() look it up when they run, not now, since the dialogs are made
  // after the main window.
  toolBar_.showFillSwatch = [this](int fill) { ShowFillSwatch(Editor(), fillPanel, fill); };
  toolBar_.showBorderDialog = [this] { return dialogs().borderStyle.run(); };
  toolBar_.repaintCanvasPanel = [this] { RepaintCanvasPanel(); };
  canvasHooks_.showStatus = [this](const std::string& text) {
    statusBar.showMessage(QString::fromStdString(text));
  };
  canvasHooks_.focusMainWindow = [this] {
    activateWindow();
    setFocus();
  };
  canvasHooks_.askText = [this](TextInputJob job) { return dialogs().textInput.run(job); };
  canvasHooks_.askRotatedText = [this] { return dialogs().rotatedText.run(); };
  canvasHooks_.repaintCanvasPanel = [this] { RepaintCanvasPanel(); };
  // The three callbacks are matched by position: show a picked colour on its swatch, show a picked
  // fill, and refill the tool list for Drawing mode.
  canvasHooks_.dropper = {
      [this](PickTarget which, gdi::Color c) {
        (which == PickTarget::Primary ? primarySwatch : secondarySwatch).setBrushColor(c);
      },
      [this](int fill) { ShowFillSwatch(Editor(), fillPanel, fill); },
      [this] { FillToolList(palette::kDrawing); },
  };

  using platform::GuardedSlot;
  // The clicked signal also comes when the mode already chosen is clicked again, so these handlers
  // may run without a change of mode.
  connect(&drawingChoice, &QRadioButton::clicked, this, GuardedSlot([this] { onDrawingChosen(); }));
  connect(&shapesChoice, &QRadioButton::clicked, this, GuardedSlot([this] { onShapesChosen(); }));
  connect(&textChoice, &QRadioButton::clicked, this, GuardedSlot([this] { onTextChosen(); }));
  connect(&toolList, &QComboBox::activated, this, GuardedSlot([this] { onToolChosen(); }));
  connect(&modifierList, &QComboBox::activated, this, GuardedSlot([this] { onModifierChosen(); }));
  connect(&sizeList, &QComboBox::activated, this, GuardedSlot([this] { onSizeChosen(); }));
  new ListOpeningWatcher(sizeList, [this] { onSizeListOpening(); });  // owned by sizeList
  connect(&primarySwatch, &ColorSwatch::pressed, this,
          GuardedSlot([this](Qt::MouseButton b) { onPrimarySwatchPressed(b); }));
  connect(&secondarySwatch, &ColorSwatch::pressed, this,
          GuardedSlot([this](Qt::MouseButton b) { onSecondarySwatchPressed(b); }));
  ConnectFontControls(*this);
}

// The vellix:: prefix is needed: inside the class the bare name finds this member, which hides the
// free function.
void MainWindow::FillToolList(int mode) {
  ToolPalette p{Editor(), toolBar_};
  vellix::FillToolList(p, mode);
}

void MainWindow::onDrawingChosen() {
  ToolPalette p{Editor(), toolBar_};
  ChangeMode(p, palette::kDrawing);
}

void MainWindow::onShapesChosen() {
  ToolPalette p{Editor(), toolBar_};
  ChangeMode(p, palette::kShapes);
}

void MainWindow::onTextChosen() {
  ToolPalette p{Editor(), toolBar_};
  ChangeMode(p, palette::kText);
}

void MainWindow::onToolChosen() {
  ToolPalette p{Editor(), toolBar_};
  ChangeTool(p);
}

void MainWindow::onModifierChosen() {
  ToolPalette p{Editor(), toolBar_};
  ChooseModifier(p, modifierList.currentIndex());
}

void MainWindow::onSizeChosen() {
  ToolPalette p{Editor(), toolBar_};
  ChooseSize(p, sizeList.currentIndex());
}

// Called by the ListOpeningWatcher just before the size list appears, so SizeListOpening can act
// before the user picks.
void MainWindow::onSizeListOpening() {
  ToolPalette p{Editor(), toolBar_};
  SizeListOpening(p);
}

// The button is ignored, so each press the swatch reports leads to the colour dialog, with
// PrimaryColor as the colour concerned.
void MainWindow::onPrimarySwatchPressed(Qt::MouseButton) {
  ToolPalette p{Editor(), toolBar_};
  ChooseSwatchColor(p, colorDialog, primarySwatch, Editor().PrimaryColor);
}

void MainWindow::onSecondarySwatchPressed(Qt::MouseButton) {
  ToolPalette p{Editor(), toolBar_};
  ChooseSwatchColor(p, colorDialog, secondarySwatch, Editor().SecondaryColor);
}

}  // namespace vellix
