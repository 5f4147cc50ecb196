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
  ListOpeningWatcher(QComboBox& combo, std::function<void()> opening)
      : QObject(&combo), opening_(std::move(opening)) {
    combo.view()->window()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) platform::Guarded(opening_);
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> opening_;
};

// flistboxClick and the style buttons' MouseDown and Click.
void ConnectFontControls(Tmain& w) {
  using platform::GuardedSlot;
  QObject::connect(&w.flistbox, &QComboBox::activated, &w, GuardedSlot([&w] {
                     ChooseFontFace(Editor(), w.flistbox.currentText().toStdString());
                     w.textrb.setFocus();
                   }));
  const std::pair<QToolButton*, TextStyle> buttons[] = {{&w.sbbold, TextStyle::Bold},
                                                        {&w.sbitalic, TextStyle::Italic},
                                                        {&w.sbunderline, TextStyle::Underline}};
  for (const auto& entry : buttons) {
    QToolButton* button = entry.first;
    const TextStyle style = entry.second;
    QObject::connect(button, &QToolButton::pressed, &w,
                     GuardedSlot([] { StyleButtonPressed(Editor()); }));
    QObject::connect(button, &QToolButton::toggled, &w, GuardedSlot([style](bool down) {
                       StyleButtonToggled(Editor(), style, down);
                     }));
  }
}

}  // namespace

// The tool bar's controls at their places, as the window opens: Drawing
// chosen, the fill, modifier and font controls hidden.
void Tmain::buildToolBar() {
  Panel1.setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1.setLineWidth(1);

  drawrb.setGeometry(20, 12, 90, 17);
  shaperb.setGeometry(20, 30, 90, 17);
  textrb.setGeometry(20, 48, 90, 17);
  drawrb.setChecked(true);
  SetCaptionColor(drawrb, QColor(255, 0, 0));

  Shape2.setGeometry(116, 4, 29, 27);
  Shape1.setGeometry(130, 10, 29, 27);
  PlaceAt(Label1, 122, 37);

  fpanel.setGeometry(174, 10, 29, 27);
  fpanel.setFrameStyle(QFrame::Box | QFrame::Plain);
  fpanel.setAutoFillBackground(true);
  QPalette white = fpanel.palette();
  white.setColor(QPalette::Window, Qt::white);
  fpanel.setPalette(white);
  PlaceAt(Label2, 180, 37);
  fpanel.hide();
  Label2.hide();

  darkenbutton.setGeometry(146, 52, 15, 19);
  darkenbutton.setIcon(DarkenIcon());
  lightenbutton.setGeometry(162, 52, 15, 19);
  lightenbutton.setIcon(LightenIcon());
  for (QToolButton* b : {&darkenbutton, &lightenbutton}) {
    b->setIconSize(QSize(15, 19));
    b->setFocusPolicy(Qt::NoFocus);
  }

  PlaceCombo(toolcombo, 218, 8, 113, 10);
  PlaceCentred(Label3, 218, 38, 113);
  PlaceCombo(sizecombo, 334, 8, 55, 50);
  PlaceCentred(sizelabel, 334, 38, 55);
  PlaceCombo(modcombo, 392, 8, 105, 8);
  PlaceCentred(modlabel, 394, 38, 101);

  PlaceCombo(flistbox, 500, 8, 125, 8);
  flistbox.hide();
  PlaceStyleButton(sbbold, "B", 520);
  PlaceStyleButton(sbitalic, "I", 546);
  PlaceStyleButton(sbunderline, "U", 572);

  connectToolBar();
  // The window opens in Drawing mode with the pencil.
  FillToolList(palette::kDrawing);
}

// The tool bar's handlers, and the window's parts the canvas tools call.
void Tmain::connectToolBar() {
  toolBar_.showFillSwatch = [this](int fill) { ShowFillSwatch(fpanel, fill); };
  toolBar_.showBorderDialog = [this] { platform::ShowModal(dialogs().bordrwin); };
  toolBar_.repaintCanvasPanel = [this] { RepaintCanvasPanel(); };
  canvasHooks_.showStatus = [this](const std::string& text) {
    sb.showMessage(QString::fromStdString(text));
  };
  canvasHooks_.focusMainWindow = [this] {
    activateWindow();
    setFocus();
  };
  canvasHooks_.showTextInput = [this] { platform::ShowModal(dialogs().textinpt); };
  canvasHooks_.showRotator = [this] { platform::ShowModal(dialogs().rotator); };
  canvasHooks_.repaintCanvasPanel = [this] { RepaintCanvasPanel(); };
  canvasHooks_.dropper = {
      [this](PickTarget which, gdi::Color c) {
        (which == PickTarget::Primary ? Shape1 : Shape2).setBrushColor(c);
      },
      [this](int fill) { ShowFillSwatch(fpanel, fill); },
      [this] { FillToolList(palette::kDrawing); },
  };

  using platform::GuardedSlot;
  connect(&drawrb, &QRadioButton::clicked, this, GuardedSlot([this] { drawrbClick(); }));
  connect(&shaperb, &QRadioButton::clicked, this, GuardedSlot([this] { shaperbClick(); }));
  connect(&textrb, &QRadioButton::clicked, this, GuardedSlot([this] { textrbClick(); }));
  connect(&toolcombo, &QComboBox::activated, this, GuardedSlot([this] { toolcomboClick(); }));
  connect(&modcombo, &QComboBox::activated, this, GuardedSlot([this] { modcomboClick(); }));
  connect(&sizecombo, &QComboBox::activated, this, GuardedSlot([this] { sizecomboClick(); }));
  new ListOpeningWatcher(sizecombo, [this] { sizecomboDropDown(); });  // owned by sizecombo
  connect(&Shape1, &ColorSwatch::pressed, this,
          GuardedSlot([this](Qt::MouseButton b) { Shape1MouseDown(b); }));
  connect(&Shape2, &ColorSwatch::pressed, this,
          GuardedSlot([this](Qt::MouseButton b) { Shape2MouseDown(b); }));
  ConnectFontControls(*this);
}

void Tmain::FillToolList(int mode) {
  ToolPalette p{Editor(), toolBar_};
  vellix::FillToolList(p, mode);
}

void Tmain::drawrbClick() {
  ToolPalette p{Editor(), toolBar_};
  ChangeMode(p, palette::kDrawing);
}

void Tmain::shaperbClick() {
  ToolPalette p{Editor(), toolBar_};
  ChangeMode(p, palette::kShapes);
}

void Tmain::textrbClick() {
  ToolPalette p{Editor(), toolBar_};
  ChangeMode(p, palette::kText);
}

void Tmain::toolcomboClick() {
  ToolPalette p{Editor(), toolBar_};
  ChangeTool(p);
}

void Tmain::modcomboClick() {
  ToolPalette p{Editor(), toolBar_};
  ChooseModifier(p, modcombo.currentIndex());
}

void Tmain::sizecomboClick() {
  ToolPalette p{Editor(), toolBar_};
  ChooseSize(p, sizecombo.currentIndex());
}

void Tmain::sizecomboDropDown() {
  ToolPalette p{Editor(), toolBar_};
  SizeListOpening(p);
}

void Tmain::Shape1MouseDown(Qt::MouseButton) {
  ToolPalette p{Editor(), toolBar_};
  ChooseSwatchColor(p, colordlg, Shape1, Editor().PrimaryColor);
}

void Tmain::Shape2MouseDown(Qt::MouseButton) {
  ToolPalette p{Editor(), toolBar_};
  ChooseSwatchColor(p, colordlg, Shape2, Editor().SecondaryColor);
}

}  // namespace vellix
