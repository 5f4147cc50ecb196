#include "app/main_window.h"
#include "canvas/canvas_mouse.h"
#include "canvas/tool_cursor.h"

namespace vellix {

// The mouse over the canvas, the bare window, the tool bar and its two small
// buttons. Away from the canvas the tool's cursor gives way to the windows'
// own.

void Tmain::BiPict1MouseDown(Qt::MouseButton button, int x, int y) {
  CanvasContext c{Editor(), canvasHooks_};
  CanvasPress(c, button, x, y);
}

void Tmain::BiPict1MouseMove(int x, int y) {
  CanvasContext c{Editor(), canvasHooks_};
  CanvasMove(c, x, y);
}

void Tmain::BiPict1MouseUp(Qt::MouseButton button, int x, int y) {
  CanvasContext c{Editor(), canvasHooks_};
  CanvasRelease(c, button, x, y);
}

void Tmain::FormMouseDown(Qt::MouseButton, int, int) {
  CanvasContext c{Editor(), canvasHooks_};
  PressOutsideCanvas(c);
}

void Tmain::FormMouseMove(int, int) { ResetCursor(); }
void Tmain::Panel1MouseMove(int, int) { ResetCursor(); }
void Tmain::darkenbuttonMouseMove() { ResetCursor(); }
void Tmain::lightenbuttonMouseMove() { ResetCursor(); }

}  // namespace vellix
