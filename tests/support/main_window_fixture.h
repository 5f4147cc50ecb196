#pragma once
// The main window and its dialogs with a canvas fitted to the built-in
// template, driven through its controls' own events and signals.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <memory>
#include <string>

#include "app/main_window.h"
#include "app/main_window_dialogs.h"
#include "editor/canvas_snapshot.h"
#include "platform/ui/cursor.h"
#include "platform/ui/message_script.h"
#include "templates/label_canvas.h"

namespace vellix::testing_support {

class MainWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override { OpenMainWindow(""); }
  void TearDown() override {
    dialogs.reset();
    main.reset();
    platform::RestoreAppCursor();
  }

  // A fresh editor and main window, the canvas panel sized for an 800 by
  // 500 client area with a blank label; `appDir`, when not empty, is the
  // program folder the editor uses.
  void OpenMainWindow(const std::string& appDir) {
    ResetEditor();
    main = std::make_unique<MainWindow>();
    dialogs = std::make_unique<Dialogs>(*main);
    main->setWindowState(Qt::WindowNoState);
    if (!appDir.empty()) main->state().AppDir = appDir;
    const CanvasPanelBounds b = FitCanvas(main->state(), 800, 500);
    main->canvasPanel.setGeometry(b.x, b.y, b.width, b.height);
    DrawBlankLabel(main->state());
    EditorState& state = main->state();
    state.Snapshot.save(state.CanvasWindow, state.Merge.Fields);
  }

  // A mouse event on the canvas panel at canvas point (x, y).
  void Mouse(QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons held) {
    const QPointF at(x + CanvasPanel::kBorder, y + CanvasPanel::kBorder);
    QMouseEvent event(type, at, main->canvasPanel.mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&main->canvasPanel, &event);
  }
  void Drag(gdi::Point from, gdi::Point to) {
    Mouse(QEvent::MouseButtonPress, from.x, from.y, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, to.x, to.y, Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, to.x, to.y, Qt::LeftButton, Qt::NoButton);
  }

  // Answers the message boxes the window shows.
  platform::ScriptedMessages messages;
  std::unique_ptr<MainWindow> main;
  std::unique_ptr<Dialogs> dialogs;
};

}  // namespace vellix::testing_support
