#include "app/main_window.h"
#include "canvas/canvas_mouse.h"
#include "canvas/tool_cursor.h"

namespace vellix {

// The mouse over the canvas, the bare window, the tool bar and its two small
// buttons. Away from the canvas the tool's cursor gives way to the windows'
// own.

void MainWindow::onCanvasMouseDown(Qt::MouseButton button, int x, int y) {
  CanvasContext c{Editor(), canvasHooks_};
  CanvasPress(c, button, x, y);
}

void MainWindow::onCanvasMouseMove(int x, int y) {
  CanvasContext c{Editor(), canvasHooks_};
  CanvasMove(c, x, y);
}

void MainWindow::onCanvasMouseUp(Qt::MouseButton button, int x, int y) {
  CanvasContext c{Editor(), canvasHooks_};
  CanvasRelease(c, button, x, y);
}

void MainWindow::onMouseDown(Qt::MouseButton, int, int) {
  CanvasContext c{Editor(), canvasHooks_};
  PressOutsideCanvas(c);
}

void MainWindow::onMouseMove(int, int) { ResetCursor(); }
void MainWindow::onToolBarMouseMove(int, int) { ResetCursor(); }
void MainWindow::onDarkenButtonMouseMove() { ResetCursor(); }
void MainWindow::onLightenButtonMouseMove() { ResetCursor(); }

}  // namespace vellix
