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
#include "editor/canvas_snapshot.h"
#include "platform/gdi/font_list.h"
#include "platform/ui/canvas_cursors.h"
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

MainWindow::MainWindow() {
  setWindowTitle(kUntitledCaption);
  setFont(SansSerif(13));
  buildMenuBar();
  buildToolBar();
  fontList.setItemDelegate(&fontListNames);
  connectFeatureCommands();
  connectMergeCommands();
  connectDesktopKeys();
  setToolBarTips();
  statusBar.setFont(SansSerif(11));
  statusBar.setFixedHeight(kStatusBarHeight);
  statusBar.setStyleSheet("QStatusBar { border-top: 1px solid palette(mid); }");
  canvasPanel.setGeometry(0, kToolBarHeight, kMinCanvasPanel, kMinCanvasPanel);
  resize(kDesignClientWidth, kDesignClientHeight + menuBar.sizeHint().height());
  layoutClient();
  repaintTimer.setInterval(1000);
  connectEvents();
  onCreate();
  repaintTimer.start();
}

MainWindow::~MainWindow() { onDestroy(); }

Dialogs& MainWindow::dialogs() {
  if (!dialogs_) throw std::logic_error("The dialogs are not made yet.");
  return *dialogs_;
}

CanvasSize MainWindow::clientSize() const {
  return {width(), height() - menuBar.sizeHint().height()};
}

void MainWindow::RepaintCanvasPanel() { Editor().CanvasWindow.clearToWhite(); }

// --- start-up ---

void MainWindow::onCreate() {
  EditorState& state = Editor();
  // The state's share of start-up, in its order: CurrentLabelFile, colour
  // table and palette, AppDir, the start-up values of every variable, the
  // random seed, empty bitmaps and lists.
  InitEditorState(state, ExecutablePath());
  setWindowState(Qt::WindowMaximized);
  modifierList.hide();
  modifierLabel.hide();
  saveItem.setEnabled(false);
  saveAsItem.setEnabled(false);
  // canvasPanel shows state.CanvasWindow, which every canvas drawing goes to.
  platform::RegisterCanvasCursors();
  // Maximising the window above was no window command of the user's.
  state.RepaintPending = false;
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
          platform::GuardedSlot([this](Qt::ApplicationState s) {
            if (s == Qt::ApplicationActive) AppActivate();
          }));
  fillFontList();
}

void MainWindow::onActivate() {
  // The first activation lets messages run; an activation arriving then
  // must not start it a second time.
  if (activating_) return;
  const FlagScope busy(activating_);
  FirstActivationHooks hooks;
  hooks.processMessages = [] { platform::ProcessMessages(); };
  hooks.clientSize = [this] { return clientSize(); };
  hooks.placeCanvasPanel = [this](const CanvasPanelBounds& b) {
    canvasPanel.setGeometry(b.x, b.y, b.width, b.height);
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
void MainWindow::AppActivate() { platform::ProcessMessages(); }

// A maximise loses nothing either; the tick only ends the wait.
void MainWindow::onRepaintTimer() { Editor().RepaintPending = false; }

void MainWindow::SystemCommandHook(SystemCommand command) {
  switch (command) {
    case SystemCommand::Minimize:
    case SystemCommand::Restore:
    case SystemCommand::ScreenSave: {
      EditorState& state = Editor();
      state.Snapshot.save(state.CanvasWindow, state.Merge.Fields);
      break;
    }
    case SystemCommand::Maximize: Editor().RepaintPending = true; break;
  }
}

void MainWindow::onDestroy() {
  EditorState& state = Editor();
  state.Snapshot = {};
  state.TextureBitmap = {};
  state.TemplateCatalogue = {};
  state.FoundFiles = {};
  state.LabelPalette = {};
}

void MainWindow::fillFontList() { FillFontList(fontList, gdi::FontFamilies(), Editor().FontFace); }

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

void MainWindow::connectEvents() {
  connect(&repaintTimer, &QTimer::timeout, this, platform::GuardedSlot([this] { onRepaintTimer(); }));
  connect(&canvasPanel, &CanvasPanel::mousePressed, this,
          platform::GuardedSlot([this](Qt::MouseButton b, int x, int y) { onCanvasMouseDown(b, x, y); }));
  connect(&canvasPanel, &CanvasPanel::mouseMoved, this,
          platform::GuardedSlot([this](int x, int y) { onCanvasMouseMove(x, y); }));
  connect(&canvasPanel, &CanvasPanel::mouseReleased, this,
          platform::GuardedSlot([this](Qt::MouseButton b, int x, int y) { onCanvasMouseUp(b, x, y); }));
  for (QWidget* w : {&client, static_cast<QWidget*>(&toolBarPanel), static_cast<QWidget*>(&darkenButton),
                     static_cast<QWidget*>(&lightenButton)}) {
    w->setMouseTracking(true);
    w->installEventFilter(this);
  }
  // Key preview: the window's own native window sees every key press first,
  // before the focused control.
  winId();
  if (QWindow* window = windowHandle()) window->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress && watched == windowHandle()) {
    platform::Guarded([&] { PreviewTextKey(Editor(), *static_cast<QKeyEvent*>(event)); });
    return false;
  }
  if (watched == &fillPanel && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease)) {
    platform::Guarded(
        [&] { type == QEvent::MouseButtonPress ? onFillPanelMouseDown() : onFillPanelClicked(); });
    return false;
  }
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove)
    return QWidget::eventFilter(watched, event);
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint p = mouse->position().toPoint();
  platform::Guarded([&] {
    if (watched == &client) {
      if (type == QEvent::MouseButtonPress) onMouseDown(mouse->button(), p.x(), p.y());
      else onMouseMove(p.x(), p.y());
    } else if (type == QEvent::MouseMove) {
      if (watched == &toolBarPanel) onToolBarMouseMove(p.x(), p.y());
      else if (watched == &darkenButton) onDarkenButtonMouseMove();
      else if (watched == &lightenButton) onLightenButtonMouseMove();
    }
  });
  return QWidget::eventFilter(watched, event);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layoutClient();
}

// The menu bar across the top; below it the client area, the tool bar along
// its top and the status bar along its bottom. The canvas panel keeps the
// place and size it was given.
void MainWindow::layoutClient() {
  const int menuHeight = menuBar.sizeHint().height();
  menuBar.setGeometry(0, 0, width(), menuHeight);
  client.setGeometry(0, menuHeight, width(), std::max(0, height() - menuHeight));
  toolBarPanel.setGeometry(0, 0, client.width(), kToolBarHeight);
  statusBar.setGeometry(0, client.height() - kStatusBarHeight, client.width(), kStatusBarHeight);
}

void MainWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    platform::Guarded([this] { onActivate(); });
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
