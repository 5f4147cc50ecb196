/*
 * Lays out the tool bar's controls, connects them and passes what the user chooses to free
 * functions that work on the editor state. Most handlers build a short-lived ToolPalette from
 * state_ and palette_; the callbacks in palette_ lead back to this object or out to the window.
 * The constructor sets those callbacks first, then places and connects the controls, and fills the
 * tool list last. The printed-size label has connections of its own, made after those that change
 * the state it reads.
 */
#include "app/main_tool_bar.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QPalette>
#include <QString>
#include <algorithm>
#include <utility>

#include "canvas/modifier_lists.h"
#include "canvas/swatch_color.h"
#include "editing/shade_buttons.h"
#include "editor/text_state.h"
#include "platform/gdi/font_list.h"
#include "platform/ui/error.h"
#include "shapes/fill_swatch.h"
#include "text/font_controls.h"
#include "text/printed_size.h"

namespace vellix {
namespace {

constexpr int kComboHeight = 21;

// Sets both roles, so the caption takes the colour whichever of the two the style draws it with.
void SetCaptionColor(QWidget& w, const QColor& color) {
  QPalette palette = w.palette();
  palette.setColor(QPalette::WindowText, color);
  palette.setColor(QPalette::ButtonText, color);
  w.setPalette(palette);
}

// A label whose text is centred over `width` pixels from (x, y).
void PlaceCentred(QLabel& label, int x, int y, int width) {
  label.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // Only the height follows the text; the width is the caller's, so a longer caption does not
  // widen the label.
  label.setGeometry(x, y, width, label.sizeHint().height());
}

// Sizes the label to the text it holds now, so the caption must be set before the call.
void PlaceAt(QLabel& label, int x, int y) {
  label.adjustSize();
  label.move(x, y);
}

// rows is how many entries the open list shows at once, not a limit on how many it can hold.
void PlaceCombo(QComboBox& combo, int x, int y, int width, int rows) {
  combo.setGeometry(x, y, width, kComboHeight);
  combo.setMaxVisibleItems(rows);
}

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
  // The combo box is the parent, so the watcher is deleted with it. view() creates the popup if
  // there is none yet, which lets the filter be installed before the list is first opened.
  ListOpeningWatcher(QComboBox& combo, std::function<void()> opening)
      : QObject(&combo), opening_(std::move(opening)) {
    combo.view()->window()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A filter runs before the watched window handles the event, so opening_ can still change the
    // list. The event is then passed on rather than swallowed, and the popup shows as usual.
    if (event->type() == QEvent::Show) platform::Guarded(opening_);
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> opening_;
};

}  // namespace

MainToolBar::MainToolBar(EditorState& state, QWidget& client, QWidget& window, Hooks hooks)
    : toolBarPanel(&client), colorDialog(&window), state_(state) {
  // These callbacks capture this, so the tool bar must stay at one address for as long as palette_
  // is used.
  palette_.showFillSwatch = [this](int fill) { showFillSwatch(fill); };
  palette_.showBorderDialog = std::move(hooks.showBorderDialog);
  palette_.repaintCanvasPanel = std::move(hooks.repaintCanvasPanel);
  fontList.setItemDelegate(&fontListNames);
  place();
  connectControls();
  setTips();
  // The window opens in Drawing mode with the pencil.
  FillToolList(palette::kDrawing);
}

// The controls at their places, as the window opens: Drawing chosen, the
// fill, modifier and font controls hidden.
void MainToolBar::place() {
  toolBarPanel.setFrameStyle(QFrame::Panel | QFrame::Raised);
  toolBarPanel.setLineWidth(1);

  drawingChoice.setGeometry(20, 12, 90, 17);
  shapesChoice.setGeometry(20, 30, 90, 17);
  textChoice.setGeometry(20, 48, 90, 17);
  drawingChoice.setChecked(true);
  // The mode is chosen here without a click, so no handler runs and the caption is coloured by
  // hand.
  SetCaptionColor(drawingChoice, QColor(255, 0, 0));

  // The swatches overlap: this one covers x 116 to 144 and the primary starts at 130. Geometry
  // sets no stacking order; among sibling widgets, the one created later lies on top.
  secondarySwatch.setGeometry(116, 4, 29, 27);
  primarySwatch.setGeometry(130, 10, 29, 27);
  PlaceAt(colorLabel, 122, 37);

  fillPanel.setGeometry(174, 10, 29, 27);
  fillPanel.setFrameStyle(QFrame::Box | QFrame::Plain);
  // A child widget does not paint its Window colour by itself; without this the white set below
  // might not show.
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
    // Without focus of their own, the shade buttons leave the keyboard where it was when they are
    // clicked.
    b->setFocusPolicy(Qt::NoFocus);
  }

  // The lists stand 3 pixels apart: this one ends at 218 + 113 = 331 and the next starts at 334.
  // Changing a width therefore means moving every list to its right, and the label under each.
  PlaceCombo(toolList, 218, 8, 113, 10);
  PlaceCentred(toolLabel, 218, 38, 113);
  PlaceCombo(sizeList, 334, 8, 55, 50);
  PlaceCentred(sizeLabel, 334, 38, 55);
  PlaceCombo(modifierList, 392, 8, 105, 8);
  // Narrower than its list but on the same centre: 394 + 101 / 2 and 392 + 105 / 2 are both 444.5.
  PlaceCentred(modifierLabel, 394, 38, 101);

  PlaceCombo(fontList, 500, 8, 125, 8);
  fontList.hide();
  // The style buttons are 25 pixels wide and placed 26 apart, which leaves a gap of one: 520 + 25
  // = 545, and the next starts at 546.
  PlaceStyleButton(boldButton, "B", 520);
  PlaceStyleButton(italicButton, "I", 546);
  PlaceStyleButton(underlineButton, "U", 572);

  printedSizeLabel_.move(632, 12);
  printedSizeLabel_.setToolTip("The size the text prints at on the label");
}

void MainToolBar::connectControls() {
  using platform::GuardedSlot;
  // Generic in control and signal, so one helper serves radio buttons, lists and tool buttons. The
  // signal's arguments are dropped; a handler that needs the choice asks the control for it. The
  // panel is the context object, so Qt ends the connections when it is destroyed.
  const auto on = [this](auto* control, auto signal, void (MainToolBar::*handler)()) {
    QObject::connect(control, signal, &toolBarPanel, GuardedSlot([this, handler] { (this->*handler)(); }));
  };
  // clicked and activated report the user's actions. setChecked and setCurrentIndex do not emit
  // them, so code can change these controls without starting a handler.
  on(&drawingChoice, &QRadioButton::clicked, &MainToolBar::onDrawingChosen);
  on(&shapesChoice, &QRadioButton::clicked, &MainToolBar::onShapesChosen);
  on(&textChoice, &QRadioButton::clicked, &MainToolBar::onTextChosen);
  on(&toolList, &QComboBox::activated, &MainToolBar::onToolChosen);
  on(&modifierList, &QComboBox::activated, &MainToolBar::onModifierChosen);
  on(&sizeList, &QComboBox::activated, &MainToolBar::onSizeChosen);
  on(&lightenButton, &QToolButton::clicked, &MainToolBar::onLightenButtonClicked);
  on(&darkenButton, &QToolButton::clicked, &MainToolBar::onDarkenButtonClicked);
  new ListOpeningWatcher(sizeList, [this] { onSizeListOpening(); });  // owned by sizeList
  QObject::connect(&primarySwatch, &ColorSwatch::pressed, &toolBarPanel,
                   GuardedSlot([this](Qt::MouseButton b) { onPrimarySwatchPressed(b); }));
  QObject::connect(&secondarySwatch, &ColorSwatch::pressed, &toolBarPanel,
                   GuardedSlot([this](Qt::MouseButton b) { onSecondarySwatchPressed(b); }));
  connectFontControls();
  // The size text prints at, kept up to date as the size, mode or canvas change.
  for (QComboBox* list : {&sizeList, &toolList})
    QObject::connect(list, &QComboBox::activated, &toolBarPanel, [this] { showPrintedTextSize(); });
  // Qt calls slots in the order they were connected. These come after the mode, tool and size
  // handlers, so the label is worked out from the state those have already updated.
  for (QRadioButton* mode : {&drawingChoice, &shapesChoice, &textChoice})
    QObject::connect(mode, &QRadioButton::clicked, &toolBarPanel, [this] { showPrintedTextSize(); });
}

// The font list's choice and the style buttons' press and toggle.
void MainToolBar::connectFontControls() {
  using platform::GuardedSlot;
  QObject::connect(&fontList, &QComboBox::activated, &toolBarPanel, GuardedSlot([this] {
                     ChooseFontFace(state_, fontList.currentText().toStdString());
                     // Takes the keyboard off the font list, where typed letters would go on
                     // selecting fonts.
                     textChoice.setFocus();
                   }));
  const std::pair<QToolButton*, TextStyle> buttons[] = {{&boldButton, TextStyle::Bold},
                                                        {&italicButton, TextStyle::Italic},
                                                        {&underlineButton, TextStyle::Underline}};
  for (const auto& [button, style] : buttons) {
    // On a click pressed comes first and toggled only at the release, so StyleButtonPressed runs
    // before the style changes.
    QObject::connect(button, &QToolButton::pressed, &toolBarPanel,
                     GuardedSlot([this] { StyleButtonPressed(state_); }));
    // toggled also follows a setChecked made in code, not just a click. The capture is written
    // style = style because a structured binding cannot be captured by plain name before C++20.
    QObject::connect(button, &QToolButton::toggled, &toolBarPanel,
                     GuardedSlot([this, style = style](bool down) { StyleButtonToggled(state_, style, down); }));
  }
}

void MainToolBar::setTips() {
  const std::pair<QWidget*, const char*> tips[] = {
      {&drawingChoice, "Drawing tools: pencil, brushes, spray, eraser, flood fill"},
      {&shapesChoice, "Shapes: lines, filled shapes, borders and lit bullets"},
      {&textChoice, "Text: standard, rotated, vertical and effect text, merge fields"},
      {&primarySwatch, "Colour: click to choose the drawing colour"},
      {&secondarySwatch, "Second colour: click to choose the colour behind"},
      {&fillPanel, "Fill: click to choose the fill style of shapes"},
      {&darkenButton, "Darken the drawing colour"},
      {&lightenButton, "Lighten the drawing colour"},
      {&toolList, "Tool"},
      {&sizeList, "Size of the pen, brush or text"},
      {&modifierList, "Modifier of the tool"},
      {&fontList, "Font of the text"},
      {&boldButton, "Bold"},
      {&italicButton, "Italic"},
      {&underlineButton, "Underline"},
  };
  for (const auto& [control, tip] : tips) control->setToolTip(tip);
}

// The member has the same name as the free function and hides it, so the call must be qualified
// with vellix::.
void MainToolBar::FillToolList(int mode) {
  ToolPalette p{state_, palette_};
  vellix::FillToolList(p, mode);
}

// The palette object lasts for this one call, as in the handlers below, so nothing in it is kept
// between clicks.
void MainToolBar::onDrawingChosen() {
  ToolPalette p{state_, palette_};
  ChangeMode(p, palette::kDrawing);
}

void MainToolBar::onShapesChosen() {
  ToolPalette p{state_, palette_};
  ChangeMode(p, palette::kShapes);
}

void MainToolBar::onTextChosen() {
  ToolPalette p{state_, palette_};
  ChangeMode(p, palette::kText);
}

void MainToolBar::onToolChosen() {
  ToolPalette p{state_, palette_};
  ChangeTool(p);
}

void MainToolBar::onModifierChosen() {
  ToolPalette p{state_, palette_};
  ChooseModifier(p, modifierList.currentIndex());
}

void MainToolBar::onSizeChosen() {
  ToolPalette p{state_, palette_};
  ChooseSize(p, sizeList.currentIndex());
}

// Called by the ListOpeningWatcher on each showing of the list, before the user can pick a size.
void MainToolBar::onSizeListOpening() {
  ToolPalette p{state_, palette_};
  SizeListOpening(p);
}

// The button is ignored, so every press the swatch reports does the same. The swatch and the
// colour passed must belong together, here the primary pair and below the secondary.
void MainToolBar::onPrimarySwatchPressed(Qt::MouseButton) {
  ToolPalette p{state_, palette_};
  ChooseSwatchColor(p, colorDialog, primarySwatch, state_.PrimaryColor);
}

void MainToolBar::onSecondarySwatchPressed(Qt::MouseButton) {
  ToolPalette p{state_, palette_};
  ChooseSwatchColor(p, colorDialog, secondarySwatch, state_.SecondaryColor);
}

// The view lends the command both swatches and the fill callback for one call; darkening uses the
// same three.
void MainToolBar::onLightenButtonClicked() {
  ShadeButtonView view{primarySwatch, secondarySwatch, [this](int fill) { showFillSwatch(fill); }};
  LightenButtonCommand(state_, view);
}

void MainToolBar::onDarkenButtonClicked() {
  ShadeButtonView view{primarySwatch, secondarySwatch, [this](int fill) { showFillSwatch(fill); }};
  DarkenButtonCommand(state_, view);
}

void MainToolBar::showFillSwatch(int fill) { ShowFillSwatch(state_, fillPanel, fill); }

// Refreshes the text even while hidden, and shows it only in text mode with something to say: an
// empty text hides the label. adjustSize is needed on each change because place() gave the label a
// position but no size.
void MainToolBar::showPrintedTextSize() {
  const std::string text = PrintedSizeText(TextVariables(state_).TextSize, state_.CanvasHeight,
                                           state_.CurrentTemplate.Height);
  printedSizeLabel_.setText(QString::fromStdString(text));
  printedSizeLabel_.adjustSize();
  printedSizeLabel_.setVisible(state_.PaletteMode == palette::kText && !text.empty());
}

void MainToolBar::fillFontList() { FillFontList(fontList, gdi::FontFamilies(), state_.FontFace); }

// Takes the names by value, so sorting leaves the caller's list alone. Selects fontFace if it is
// listed with exactly the same letter case, else the first entry. The names beta, Alpha, alpha
// become Alpha, alpha, beta: the face "alpha" selects index 1, while "ALPHA" is not found and
// leaves index 0. With no names nothing is selected.
void FillFontList(QComboBox& list, std::vector<std::string> names, const std::string& fontFace) {
  list.clear();
  // Stable, so names that differ only in letter case keep the order they came in.
  std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) < 0;
  });
  for (const std::string& name : names) list.addItem(QString::fromStdString(name));
  // Setting the index in code does not emit activated, so filling the list does not choose a font.
  if (list.count() > 0) list.setCurrentIndex(0);
  const int face = list.findText(QString::fromStdString(fontFace),
                                 Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (face >= 0) list.setCurrentIndex(face);
}

}  // namespace vellix
