#pragma once
#include <QPoint>

class QDialog;
class QWidget;

namespace platform {

// The title-bar buttons a dialog carries besides its title.
enum class DialogButtons {
  None,              // title only
  Close,             // system menu and close box
  CloseAndMaximize,  // system menu, close box and maximise box
};

// Where a dialog shows, the same on every showing.
struct DialogPlace {
  enum class Kind { OverParent, ScreenCentre, At };
  Kind kind = Kind::OverParent;
  QPoint frameTopLeft;  // for At: the outer frame's top-left corner on the screen

  static DialogPlace OverParent() { return {}; }
  static DialogPlace ScreenCentre() { return {Kind::ScreenCentre, {}}; }
  static DialogPlace At(int left, int top) { return {Kind::At, {left, top}}; }
};

// Makes `dialog` a dialog window of its parent, for every window manager:
// a dialog-type window, transient for its parent's window, whose title bar
// carries only `buttons` (the window-type and Motif hints say so). It is
// put at `place` on every showing. A window manager that offers to minimise
// it anyway (openbox always does, and takes the main window with it) is
// answered by showing both again at once: a dialog is never minimised.
// Called once, in the dialog's constructor.
void SetDialogFrame(QDialog& dialog, DialogButtons buttons, DialogPlace place = DialogPlace::OverParent());

// Puts a dialog made by SetDialogFrame at its place again: for a dialog
// that changes its size as it shows, which would otherwise put its client
// area, not its frame, at the place.
void PlaceDialogAgain(QDialog& dialog);

// The window a dialog made on the spot (a message box) belongs to: the
// active window, else the program's visible main window; none in a program
// without windows.
QWidget* OwnerWindow();

}  // namespace platform
