#include "app/main_window.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QShortcut>
#include <QString>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <utility>

#include "app/main_window_dialogs.h"
#include "app/startup.h"
#include "app/template_status.h"
#include "canvas/canvas_mouse.h"
#include "canvas/tool_cursor.h"
#include "editor/canvas_snapshot.h"
#include "merge/field_tool.h"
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

using Handler = void (WindowCommands::*)();

}  // namespace

MainWindow::MainWindow() : state_(Editor()) {
  setWindowTitle(kUntitledCaption);
  setFont(SansSerif(13));
  connectMenus();
  connectCanvas();
  connectCanvasHooks();
  connectStatus();
  statusBar.setFont(SansSerif(11));
  statusBar.setFixedHeight(kStatusBarHeight);
  statusBar.setStyleSheet("QStatusBar { border-top: 1px solid palette(mid); }");
  canvasPanel.setGeometry(0, kToolBarHeight, kMinCanvasPanel, kMinCanvasPanel);
  resize(kDesignClientWidth, kDesignClientHeight + menus.menuBar.sizeHint().height());
  layoutClient();
  repaintTimer.setInterval(1000);
  connectEvents();
  onCreate();
  repaintTimer.start();
}

MainWindow::~MainWindow() { onDestroy(); }

CanvasSize MainWindow::clientSize() const {
  return {width(), height() - menus.menuBar.sizeHint().height()};
}

void MainWindow::RepaintCanvasPanel() { state_.CanvasWindow.clearToWhite(); }

MainWindowLink MainWindow::windowLink() {
  return {[this] { return clientSize(); },
          [this](const CanvasPanelBounds& b) { canvasPanel.setGeometry(b.x, b.y, b.width, b.height); },
          [this](const std::string& t) { setWindowTitle(QString::fromStdString(t)); }};
}

BorderSettings MainWindow::showBorderDialog() { return dialogs().borderStyle.run(); }

// --- wiring ---

// Which handler each menu item and each menu's opening runs.
void MainWindow::connectMenus() {
  const std::pair<QMenu*, Handler> openings[] = {
      {&menus.fileMenu, &WindowCommands::onFileMenuOpening},
      {&menus.editMenu, &WindowCommands::onEditMenuOpening},
      {&menus.imageMenu, &WindowCommands::onImageMenuOpening},
      {&menus.labelMenu, &WindowCommands::onLabelMenuOpening},
      {&menus.helpMenu, &WindowCommands::onHelpMenuOpening},
  };
  for (const auto& [menu, handler] : openings)
    connect(menu, &QMenu::aboutToShow, this,
            platform::GuardedSlot([this, handler = handler] { (commands.*handler)(); }));

  const std::pair<QAction*, Handler> items[] = {
      {&menus.newItem, &WindowCommands::onNewChosen},
      {&menus.openItem, &WindowCommands::onOpenChosen},
      {&menus.saveItem, &WindowCommands::onSaveChosen},
      {&menus.saveAsItem, &WindowCommands::onSaveAsChosen},
      {&menus.propertiesItem, &WindowCommands::onPropertiesChosen},
      {&menus.printItem, &WindowCommands::onPrintChosen},
      {&menus.printSetupItem, &WindowCommands::onPrintSetupChosen},
      {&menus.exitItem, &WindowCommands::onExitChosen},
      {&menus.undoItem, &WindowCommands::onUndoChosen},
      {&menus.clearItem, &WindowCommands::onClearChosen},
      {&menus.copyItem, &WindowCommands::onCopyChosen},
      {&menus.cutItem, &WindowCommands::onCutChosen},
      {&menus.pasteItem, &WindowCommands::onPasteChosen},
      {&menus.pasteTransparentItem, &WindowCommands::onPasteTransparentChosen},
      {&menus.flipItem, &WindowCommands::onFlipChosen},
      {&menus.mirrorItem, &WindowCommands::onMirrorChosen},
      {&menus.monochromeItem, &WindowCommands::onMonochromeChosen},
      {&menus.lightenItem, &WindowCommands::onLightenChosen},
      {&menus.darkenItem, &WindowCommands::onDarkenChosen},
      {&menus.importPictureItem, &WindowCommands::onImportPictureChosen},
      {&menus.importClipArtItem, &WindowCommands::onImportClipArtChosen},
      {&menus.barcodeItem, &WindowCommands::onBarcodeChosen},
      {&menus.createTemplateItem, &WindowCommands::onCreateTemplateChosen},
      {&menus.editTemplateItem, &WindowCommands::onEditTemplateChosen},
      {&menus.compressionItem, &WindowCommands::onCompressionChosen},
      {&menus.clippedItem, &WindowCommands::onClippedChosen},
      {&menus.noPrintItem, &WindowCommands::onNoPrintChosen},
      {&menus.calibrationItem, &WindowCommands::onCalibrationChosen},
      {&menus.mergeItem, &WindowCommands::onMergeChosen},
      {&menus.userGuideItem, &WindowCommands::onUserGuideChosen},
      {&menus.webSiteItem, &WindowCommands::onWebSiteChosen},
      {&menus.aboutItem, &WindowCommands::onAboutChosen},
  };
  for (const auto& [item, handler] : items)
    connect(item, &QAction::triggered, this,
            platform::GuardedSlot([this, handler = handler](bool) { (commands.*handler)(); }));
  // Qt ticks a check item itself before the command runs; this command
  // decides the tick from the one shown before, so that is put back first.
  connect(&menus.showWarningItem, &QAction::triggered, this, platform::GuardedSlot([this](bool ticked) {
            menus.showWarningItem.setChecked(!ticked);
            commands.onShowWarningChosen();
          }));

  // Every command that changes the canvas marks the design changed; the
  // flag is set after the command, which the earlier connection ran.
  for (QAction* item : {&menus.undoItem, &menus.clearItem, &menus.cutItem, &menus.pasteItem,
                        &menus.pasteTransparentItem, &menus.flipItem, &menus.mirrorItem,
                        &menus.monochromeItem, &menus.lightenItem, &menus.darkenItem,
                        &menus.importPictureItem, &menus.importClipArtItem, &menus.barcodeItem})
    connect(item, &QAction::triggered, this, [this] { state_.CanvasDirty = true; });
  qApp->installEventFilter(&shortcutPreflight_);
}

// The canvas panel's mouse, the fields drawn over it, and the Field tool's
// Delete key.
void MainWindow::connectCanvas() {
  using platform::GuardedSlot;
  connect(&canvasPanel, &CanvasPanel::mousePressed, this,
          GuardedSlot([this](Qt::MouseButton b, int x, int y) { onCanvasMouseDown(b, x, y); }));
  connect(&canvasPanel, &CanvasPanel::mouseMoved, this,
          GuardedSlot([this](int x, int y) { onCanvasMouseMove(x, y); }));
  connect(&canvasPanel, &CanvasPanel::mouseReleased, this,
          GuardedSlot([this](Qt::MouseButton b, int x, int y) { onCanvasMouseUp(b, x, y); }));
  canvasPanel.paintOverlay = [this](QPainter& painter) {
    fieldOverlay_.paint(painter, state_, {CanvasPanel::kBorder, CanvasPanel::kBorder});
  };
  auto* deleteKey = new QShortcut(QKeySequence::Delete, this);
  connect(deleteKey, &QShortcut::activated, this, GuardedSlot([this] { commands.DeleteFieldKey(); }));
  // The boxes are outlined while the Field tool is chosen.
  connect(&toolBar.toolList, &QComboBox::activated, &canvasPanel, [this] { canvasPanel.update(); });
  for (QRadioButton* mode : {&toolBar.drawingChoice, &toolBar.shapesChoice, &toolBar.textChoice})
    connect(mode, &QRadioButton::clicked, &canvasPanel, [this] { canvasPanel.update(); });
}

// The window's parts the canvas tools call.
void MainWindow::connectCanvasHooks() {
  canvasHooks_.showStatus = [this](const std::string& text) {
    statusBar.showMessage(QString::fromStdString(text));
  };
  canvasHooks_.focusMainWindow = [this] {
    activateWindow();
    setFocus();
  };
  canvasHooks_.askText = [this](TextInputJob job) { return dialogs().textInput.run(job); };
  canvasHooks_.askRotatedText = [this] { return dialogs().rotatedText.run(); };
  canvasHooks_.askField = [this](const MergeField& field, bool existing) {
    return dialogs().fieldDialog.run(field, existing);
  };
  canvasHooks_.toolsAbove.push_back(FieldToolActions());
  canvasHooks_.repaintCanvasPanel = [this] { RepaintCanvasPanel(); };
  canvasHooks_.dropper = {
      [this](PickTarget which, gdi::Color c) {
        (which == PickTarget::Primary ? toolBar.primarySwatch : toolBar.secondarySwatch).setBrushColor(c);
      },
      [this](int fill) { toolBar.showFillSwatch(fill); },
      [this] { toolBar.FillToolList(palette::kDrawing); },
  };
}

// The template in use, kept up to date by the commands that change it.
void MainWindow::connectStatus() {
  statusBar.addPermanentWidget(&templateStatus_);
  for (QAction* item : {&menus.newItem, &menus.openItem, &menus.editTemplateItem})
    connect(item, &QAction::triggered, this, [this] { showTemplateInUse(); });
  showTemplateInUse();
}

void MainWindow::showTemplateInUse() {
  templateStatus_.setText(QString::fromStdString(TemplateStatusText(state_.CurrentTemplate)));
  toolBar.showPrintedTextSize();
}

// --- start-up ---

void MainWindow::onCreate() {
  // The state's share of start-up, in its order: CurrentLabelFile, colour
  // table and palette, AppDir, the start-up values of every variable, the
  // random seed, empty bitmaps and lists.
  InitEditorState(state_, ExecutablePath());
  setWindowState(Qt::WindowMaximized);
  toolBar.modifierList.hide();
  toolBar.modifierLabel.hide();
  menus.saveItem.setEnabled(false);
  menus.saveAsItem.setEnabled(false);
  // canvasPanel shows state_.CanvasWindow, which every canvas drawing goes to.
  platform::RegisterCanvasCursors();
  // Maximising the window above was no window command of the user's.
  state_.RepaintPending = false;
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
          platform::GuardedSlot([this](Qt::ApplicationState s) {
            if (s == Qt::ApplicationActive) AppActivate();
          }));
  toolBar.fillFontList();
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
  hooks.uncheckSettingsItems = [this] { menus.setSettingsTicks(false, false, false, false); };
  hooks.checkSettingsItems = [this](const SettingsMenuTicks& t) {
    menus.setSettingsTicks(t.compression, t.clipped, t.noPrint, t.showWarning);
  };
  RunFirstActivation(state_, hooks);
  showTemplateInUse();
}

// The canvas panel keeps its pixels while other windows cover it, so coming
// back to the program has nothing to restore: what was drawn since the last
// snapshot stays.
void MainWindow::AppActivate() { platform::ProcessMessages(); }

// A maximise loses nothing either; the tick only ends the wait.
void MainWindow::onRepaintTimer() { state_.RepaintPending = false; }

void MainWindow::SystemCommandHook(SystemCommand command) {
  switch (command) {
    case SystemCommand::Minimize:
    case SystemCommand::Restore:
    case SystemCommand::ScreenSave:
      state_.Snapshot.save(state_.CanvasWindow, state_.Merge.Fields);
      break;
    case SystemCommand::Maximize: state_.RepaintPending = true; break;
  }
}

void MainWindow::onDestroy() {
  state_.Snapshot = {};
  state_.TextureBitmap = {};
  state_.TemplateCatalogue = {};
  state_.FoundFiles = {};
  state_.LabelPalette = {};
}

// --- mouse ---
// The mouse over the canvas, the bare window, the tool bar and its two small
// buttons. Away from the canvas the tool's cursor gives way to the windows'
// own.

void MainWindow::onCanvasMouseDown(Qt::MouseButton button, int x, int y) {
  CanvasContext c{state_, canvasHooks_};
  CanvasPress(c, button, x, y);
}

void MainWindow::onCanvasMouseMove(int x, int y) {
  CanvasContext c{state_, canvasHooks_};
  CanvasMove(c, x, y);
}

void MainWindow::onCanvasMouseUp(Qt::MouseButton button, int x, int y) {
  CanvasContext c{state_, canvasHooks_};
  CanvasRelease(c, button, x, y);
}

void MainWindow::onMouseDown(Qt::MouseButton, int, int) {
  CanvasContext c{state_, canvasHooks_};
  PressOutsideCanvas(c);
}

void MainWindow::onMouseMove(int, int) { ResetCursor(); }
void MainWindow::onToolBarMouseMove(int, int) { ResetCursor(); }
void MainWindow::onDarkenButtonMouseMove() { ResetCursor(); }
void MainWindow::onLightenButtonMouseMove() { ResetCursor(); }

// --- window events ---

void MainWindow::connectEvents() {
  connect(&repaintTimer, &QTimer::timeout, this, platform::GuardedSlot([this] { onRepaintTimer(); }));
  toolBar.fillPanel.installEventFilter(this);
  for (QWidget* w : {&client, static_cast<QWidget*>(&toolBar.toolBarPanel),
                     static_cast<QWidget*>(&toolBar.darkenButton),
                     static_cast<QWidget*>(&toolBar.lightenButton)}) {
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
    platform::Guarded([&] { PreviewTextKey(state_, *static_cast<QKeyEvent*>(event)); });
    return false;
  }
  if (watched == &toolBar.fillPanel &&
      (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease)) {
    platform::Guarded([&] {
      type == QEvent::MouseButtonPress ? commands.onFillPanelMouseDown() : commands.onFillPanelClicked();
    });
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
      if (watched == &toolBar.toolBarPanel) onToolBarMouseMove(p.x(), p.y());
      else if (watched == &toolBar.darkenButton) onDarkenButtonMouseMove();
      else if (watched == &toolBar.lightenButton) onLightenButtonMouseMove();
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
  const int menuHeight = menus.menuBar.sizeHint().height();
  menus.menuBar.setGeometry(0, 0, width(), menuHeight);
  client.setGeometry(0, menuHeight, width(), std::max(0, height() - menuHeight));
  toolBar.toolBarPanel.setGeometry(0, 0, client.width(), kToolBarHeight);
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
