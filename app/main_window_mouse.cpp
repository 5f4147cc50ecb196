#include "app/main_window.h"

namespace vellix {

// The mouse over the canvas, the bare window, the tool bar and its two small
// buttons. The canvas's press, drag and release actions by tool, the
// status-bar position and the tool cursors belong to the canvas tools; until
// they are built the mouse does nothing.

void Tmain::BiPict1MouseDown(Qt::MouseButton, int, int) {}
void Tmain::BiPict1MouseMove(int, int) {}
void Tmain::BiPict1MouseUp(Qt::MouseButton, int, int) {}
void Tmain::FormMouseDown(Qt::MouseButton, int, int) {}
void Tmain::FormMouseMove(int, int) {}
void Tmain::Panel1MouseMove(int, int) {}
void Tmain::darkenbuttonMouseMove() {}
void Tmain::lightenbuttonMouseMove() {}

}  // namespace vellix
