#include "app/main_window.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QString>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <QKeyEvent>
#include <algorithm>
#include <stdexcept>

#include "app/startup.h"
#include "editor/cursors.h"
#include "platform/gdi/font_list.h"
#include "platform/ui/error.h"
#include "platform/ui/modal.h"
#include "text/key_preview.h"

namespace vellix {
namespace {

// Ends a scope's claim on a flag however the scope is left.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
};

// The desktop's sans-serif face at a pixel size: the window's "System" and
// the controls' "MS Sans Serif".
QFont SansSerif(int pixels) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setPixelSize(pixels);
  return font;
}

}  // namespace

Tmain::Tmain() {
  setWindowTitle(kUntitledCaption);
  setFont(SansSerif(13));
  buildMenuBar();
  buildToolBar();
  flistbox.setItemDelegate(&flistboxNames);
  connectFeatureCommands();
  connectMergeCommands();
  connectDesktopKeys();
  setToolBarTips();
  sb.setFont(SansSerif(11));
  sb.setFixedHeight(kStatusBarHeight);
  sb.setStyleSheet("QStatusBar { border-top: 1px solid palette(mid); }");
  BiPict1.setGeometry(0, kToolBarHeight, kMinCanvasPanel, kMinCanvasPanel);
  resize(kDesignClientWidth, kDesignClientHeight + menubar.sizeHint().height());
  layoutClient();
  Timer1.setInterval(1000);
  connectEvents();
  FormCreate();
  Timer1.start();
}

Tmain::~Tmain() { FormDestroy(); }

Dialogs& Tmain::dialogs() {
  if (!dialogs_) throw std::logic_error("The dialogs are not made yet.");
  return *dialogs_;
}

CanvasSize Tmain::clientSize() const {
  return {width(), height() - menubar.sizeHint().height()};
}

void Tmain::RepaintCanvasPanel() { Editor().CanvasWindow.clearToWhite(); }

// --- start-up ---

void Tmain::FormCreate() {
  EditorState& state = Editor();
  // The state's share of start-up, in its order: CurrentLabelFile, colour
  // table and palette, AppDir, the start-up values of every variable, the
  // random seed, empty bitmaps and lists.
  InitEditorState(state, ExecutablePath());
  setWindowState(Qt::WindowMaximized);
  modcombo.hide();
  modlabel.hide();
  idm_save.setEnabled(false);
  idm_saveas.setEnabled(false);
  // BiPict1 shows state.CanvasWindow, which every canvas drawing goes to.
  RegisterCanvasCursors();
  // Maximising the window above was no window command of the user's.
  state.RepaintPending = false;
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
          platform::GuardedSlot([this](Qt::ApplicationState s) {
            if (s == Qt::ApplicationActive) AppActivate();
          }));
  fillFontList();
}

void Tmain::FormActivate() {
  // The first activation lets messages run; an activation arriving then
  // must not start it a second time.
  if (activating_) return;
  const FlagScope busy(activating_);
  FirstActivationHooks hooks;
  hooks.processMessages = [] { platform::ProcessMessages(); };
  hooks.clientSize = [this] { return clientSize(); };
  hooks.placeCanvasPanel = [this](const CanvasPanelBounds& b) {
    BiPict1.setGeometry(b.x, b.y, b.width, b.height);
  };
  hooks.uncheckSettingsItems = [this] { setSettingsTicks(false, false, false, false); };
  hooks.checkSettingsItems = [this](const SettingsMenuTicks& t) {
    setSettingsTicks(t.compression, t.clipped, t.noPrint, t.showWarning);
  };
  RunFirstActivation(Editor(), hooks);
  showTemplateInUse();
}

// The canvas panel keeps its pixels while other windows cover it, so coming
// back to the program has nothing to restore: what was drawn since the last
// snapshot stays.
void Tmain::AppActivate() { platform::ProcessMessages(); }

// A maximise loses nothing either; the tick only ends the wait.
void Tmain::Timer1Timer() { Editor().RepaintPending = false; }

void Tmain::SystemCommandHook(SystemCommand command) {
  switch (command) {
    case SystemCommand::Minimize:
    case SystemCommand::Restore:
    case SystemCommand::ScreenSave: SaveCanvas(Editor()); break;
    case SystemCommand::Maximize: Editor().RepaintPending = true; break;
  }
}

void Tmain::FormDestroy() {
  EditorState& state = Editor();
  state.CanvasBitmap = {};
  state.TextureBitmap = {};
  state.TemplateCatalogue = {};
  state.FoundFiles = {};
  state.LabelPalette = {};
}

void Tmain::fillFontList() { FillFontList(flistbox, gdi::FontFamilies(), Editor().FontFace); }

void FillFontList(QComboBox& list, std::vector<std::string> names, const std::string& fontFace) {
  list.clear();
  std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) < 0;
  });
  for (const std::string& name : names) list.addItem(QString::fromStdString(name));
  if (list.count() > 0) list.setCurrentIndex(0);
  const int face = list.findText(QString::fromStdString(fontFace),
                                 Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (face >= 0) list.setCurrentIndex(face);
}

// --- window events ---

void Tmain::connectEvents() {
  connect(&Timer1, &QTimer::timeout, this, platform::GuardedSlot([this] { Timer1Timer(); }));
  connect(&BiPict1, &CanvasPanel::mousePressed, this,
          platform::GuardedSlot([this](Qt::MouseButton b, int x, int y) { BiPict1MouseDown(b, x, y); }));
  connect(&BiPict1, &CanvasPanel::mouseMoved, this,
          platform::GuardedSlot([this](int x, int y) { BiPict1MouseMove(x, y); }));
  connect(&BiPict1, &CanvasPanel::mouseReleased, this,
          platform::GuardedSlot([this](Qt::MouseButton b, int x, int y) { BiPict1MouseUp(b, x, y); }));
  for (QWidget* w : {&client, static_cast<QWidget*>(&Panel1), static_cast<QWidget*>(&darkenbutton),
                     static_cast<QWidget*>(&lightenbutton)}) {
    w->setMouseTracking(true);
    w->installEventFilter(this);
  }
  // Key preview: the window's own native window sees every key press first,
  // before the focused control.
  winId();
  if (QWindow* window = windowHandle()) window->installEventFilter(this);
}

bool Tmain::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress && watched == windowHandle()) {
    platform::Guarded([&] { PreviewTextKey(Editor(), *static_cast<QKeyEvent*>(event)); });
    return false;
  }
  if (watched == &fpanel && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease)) {
    platform::Guarded([&] { type == QEvent::MouseButtonPress ? fpanelMouseDown() : fpanelClick(); });
    return false;
  }
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove)
    return QWidget::eventFilter(watched, event);
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint p = mouse->position().toPoint();
  platform::Guarded([&] {
    if (watched == &client) {
      if (type == QEvent::MouseButtonPress) FormMouseDown(mouse->button(), p.x(), p.y());
      else FormMouseMove(p.x(), p.y());
    } else if (type == QEvent::MouseMove) {
      if (watched == &Panel1) Panel1MouseMove(p.x(), p.y());
      else if (watched == &darkenbutton) darkenbuttonMouseMove();
      else if (watched == &lightenbutton) lightenbuttonMouseMove();
    }
  });
  return QWidget::eventFilter(watched, event);
}

void Tmain::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layoutClient();
}

// The menu bar across the top; below it the client area, the tool bar along
// its top and the status bar along its bottom. The canvas panel keeps the
// place and size it was given.
void Tmain::layoutClient() {
  const int menuHeight = menubar.sizeHint().height();
  menubar.setGeometry(0, 0, width(), menuHeight);
  client.setGeometry(0, menuHeight, width(), std::max(0, height() - menuHeight));
  Panel1.setGeometry(0, 0, client.width(), kToolBarHeight);
  sb.setGeometry(0, client.height() - kStatusBarHeight, client.width(), kStatusBarHeight);
}

void Tmain::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    platform::Guarded([this] { FormActivate(); });
  } else if (event->type() == QEvent::WindowStateChange) {
    const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    const Qt::WindowStates now = windowState();
    platform::Guarded([&] {
      if (now & Qt::WindowMinimized) SystemCommandHook(SystemCommand::Minimize);
      else if (before & Qt::WindowMinimized) SystemCommandHook(SystemCommand::Restore);
      else if ((now & Qt::WindowMaximized) && !(before & Qt::WindowMaximized))
        SystemCommandHook(SystemCommand::Maximize);
      else if ((before & Qt::WindowMaximized) && !(now & Qt::WindowMaximized))
        SystemCommandHook(SystemCommand::Restore);
    });
  }
}

}  // namespace vellix
