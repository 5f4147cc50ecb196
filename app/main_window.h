#pragma once
#include <QLabel>
#include <QStatusBar>
#include <QTimer>
#include <QWidget>

#include "app/canvas_panel.h"
#include "app/main_menus.h"
#include "app/main_tool_bar.h"
#include "app/shortcut_preflight.h"
#include "app/window_commands.h"
#include "canvas/tool_dispatch.h"
#include "editor/editor_state.h"
#include "merge/field_overlay.h"
#include "templates/label_canvas.h"

namespace vellix {

struct Dialogs;

// The main window: menu bar, tool bar, canvas panel and status bar, and the
// commands behind them. It owns those parts, wires each control to its
// handler, and handles start-up and the window's own events. It is the one
// holder of the program's editor state.
class MainWindow : public QWidget {
  Q_OBJECT

 public:
  MainWindow();
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  static constexpr const char* kUntitledCaption = "[untitled] -- Vellix";
  static constexpr int kDesignClientWidth = 632;
  static constexpr int kDesignClientHeight = 451;

  // The editor state the window and everything it shows work on.
  EditorState& state() { return state_; }

  // The dialogs the commands show; attached once they are made.
  void attachDialogs(Dialogs* dialogs) { commands.attachDialogs(dialogs); }
  Dialogs& dialogs() { return commands.dialogs(); }

  // The window's client area: everything below the menu bar.
  CanvasSize clientSize() const;
  // A repaint of the canvas panel: its client area goes white. Callers put
  // the design back from the snapshot.
  void RepaintCanvasPanel();

 private:
  EditorState& state_;

 public:
  MainMenus menus{*this};
  // The client area: tool bar, canvas, status bar.
  QWidget client{this};
  MainToolBar toolBar{state_, client, *this,
                      {[this] { return showBorderDialog(); }, [this] { RepaintCanvasPanel(); }}};
  CanvasPanel canvasPanel{state_.CanvasWindow, &client};
  QStatusBar statusBar{&client};
  QTimer repaintTimer{this};
  WindowCommands commands{state_, menus, toolBar, {*this, statusBar, windowLink()}};

  // --- start-up and window events ---
  void onCreate();
  void onActivate();
  void AppActivate();
  void onRepaintTimer();
  void onDestroy();

  // The window commands that reach the system command hook.
  enum class SystemCommand { Minimize, Restore, Maximize, ScreenSave };
  void SystemCommandHook(SystemCommand command);

  // --- mouse ---
  void onCanvasMouseDown(Qt::MouseButton button, int x, int y);
  void onCanvasMouseMove(int x, int y);
  void onCanvasMouseUp(Qt::MouseButton button, int x, int y);
  void onMouseDown(Qt::MouseButton button, int x, int y);
  void onMouseMove(int x, int y);
  void onToolBarMouseMove(int x, int y);
  void onDarkenButtonMouseMove();
  void onLightenButtonMouseMove();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  MainWindowLink windowLink();
  BorderSettings showBorderDialog();
  void connectMenus();
  void connectCanvas();
  void connectCanvasHooks();
  void connectEvents();
  void connectStatus();
  void layoutClient();
  // The template in use, in the status bar, and the printed text size.
  void showTemplateInUse();

  QLabel templateStatus_;
  ShortcutPreflight shortcutPreflight_{*this, menus, commands};
  bool activating_ = false;
  // The canvas tools' view of the window's parts.
  CanvasHooks canvasHooks_;
  // The fields drawn over the canvas panel.
  FieldOverlay fieldOverlay_;
};

}  // namespace vellix
