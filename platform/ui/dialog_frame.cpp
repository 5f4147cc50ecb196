#include "platform/ui/dialog_frame.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace platform {
namespace {

// Qt turns these into the window's hints: Qt::Dialog gives the dialog
// window type and, with a parent, WM_TRANSIENT_FOR; the buttons give the
// Motif functions and decorations, which never include minimising.
Qt::WindowFlags FlagsOf(DialogButtons buttons) {
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (buttons != DialogButtons::None) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (buttons == DialogButtons::CloseAndMaximize) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

QPoint FramePosition(const QDialog& dialog, const DialogPlace& place) {
  if (place.kind == DialogPlace::Kind::At) return place.frameTopLeft;
  const QScreen* screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
  if (!screen) return dialog.pos();
  // Centred by its client size: the frame's size is known only after the
  // first showing, and a place that depended on it would differ then.
  const QRect area = screen->availableGeometry();
  const QSize inner = dialog.size();
  return area.topLeft() + QPoint((area.width() - inner.width()) / 2, (area.height() - inner.height()) / 2);
}

bool Minimised(const QWidget& window) { return window.windowState() & Qt::WindowMinimized; }

void Unminimise(QWidget& window) {
  if (Minimised(window)) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
}

// Lives as the dialog's child: places it on every showing and takes back a
// minimise.
class DialogFrameKeeper : public QObject {
 public:
  DialogFrameKeeper(QDialog& dialog, DialogPlace place) : QObject(&dialog), dialog_(dialog), place_(place) {
    dialog.installEventFilter(this);
  }

  void placeDialog() {
    if (place_.kind == DialogPlace::Kind::OverParent) return;
    // A dialog sized by its layout has that size only once the layout has
    // run; the place before the first showing must be the one every later
    // showing gets.
    if (QLayout* layout = dialog_.layout()) layout->activate();
    const QPoint frame = FramePosition(dialog_, place_);
    // Once the window exists, a resize makes Qt place its client area, not
    // its frame; the window is told again that the place is the frame's.
    dialog_.move(frame);
    if (QWindow* window = dialog_.windowHandle()) window->setFramePosition(frame);
  }

  void placeBeforeFirstShowing() {
    if (!dialog_.testAttribute(Qt::WA_WState_Created)) placeDialog();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &dialog_) return false;
    if (ComingBack(*event)) return true;
    // The show event comes before the window is mapped, so the window
    // manager frames it at the place asked for.
    if (event->type() == QEvent::Show) placeDialog();
    if (event->type() == QEvent::Hide && !event->spontaneous()) comingBack_ = false;
    if (event->type() == QEvent::WindowStateChange && Minimised(dialog_)) {
      comingBack_ = true;
      QTimer::singleShot(0, this, [this] { showAgain(); });
    }
    return false;
  }

 private:
  // The window manager may have taken the main window along (openbox
  // minimises a dialog's whole family), so both come back.
  void showAgain() {
    if (!dialog_.isVisible()) return;
    if (QWidget* owner = dialog_.parentWidget()) Unminimise(*owner->window());
    Unminimise(dialog_);
    dialog_.raise();
    dialog_.activateWindow();
  }

  // A dialog coming back from a minimise is the same showing: the window
  // system's show event and the activation that follow it must not run the
  // dialog's preparation again, which would wipe what the user typed.
  bool ComingBack(const QEvent& event) {
    if (event.type() == QEvent::Show && event.spontaneous()) return true;
    if (comingBack_ && event.type() == QEvent::ActivationChange && dialog_.isActiveWindow()) {
      comingBack_ = false;
      return true;
    }
    return false;
  }

  QDialog& dialog_;
  const DialogPlace place_;
  bool comingBack_ = false;
};

}  // namespace

void SetDialogFrame(QDialog& dialog, DialogButtons buttons, DialogPlace place) {
  dialog.setWindowFlags(FlagsOf(buttons));
  // The keeper is the dialog's child, which Qt deletes with it.
  auto* keeper = new DialogFrameKeeper(dialog, place);
  // Placed before its window exists, now and again once the constructor has
  // given it its size: Qt then asks the window manager to put the frame,
  // not the client area, at the place, and the first showing needs no move
  // (which the window manager would take for the client's place, the frame
  // being unknown yet), so it shows where every later showing does.
  keeper->placeDialog();
  QTimer::singleShot(0, keeper, [keeper] { keeper->placeBeforeFirstShowing(); });
}

void PlaceDialogAgain(QDialog& dialog) {
  for (QObject* child : dialog.children())
    if (auto* keeper = dynamic_cast<DialogFrameKeeper*>(child)) keeper->placeDialog();
}

QWidget* OwnerWindow() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && top->windowType() == Qt::Window) return top;
  return nullptr;
}

}  // namespace platform
