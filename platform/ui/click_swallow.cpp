#include "platform/ui/click_swallow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTimer>
#include <optional>

namespace platform {
namespace {

// The buttons held after a mouse event; nothing for other events.
std::optional<Qt::MouseButtons> ButtonsAfter(const QEvent& event) {
  switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove: return static_cast<const QMouseEvent&>(event).buttons();
    default: return std::nullopt;
  }
}

bool IsButtonEvent(const QEvent& event) {
  return event.type() != QEvent::MouseMove && event.type() != QEvent::NonClientAreaMouseMove;
}

// An application-wide filter that lives until the click is over, then
// deletes itself; it is the application's child meanwhile.
//
// The release of the press that closed the picker may never arrive: it was
// aimed at the picker's window, which can be gone by the time the event is
// read. So a move that reports no button held counts as the release, and a
// press that comes later than a double click could is a new click: it ends
// the swallowing and goes through.
class ClickSwallower : public QObject {
 public:
  ClickSwallower() : QObject(QCoreApplication::instance()) {
    end_.setSingleShot(true);
    connect(&end_, &QTimer::timeout, this, [this] { finishWhenReleased(); });
    lastButton_.start();
    restartWait();
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  // Button events are dropped, and so are moves while a button is held (a
  // drag on the canvas); moves without a button pass.
  bool eventFilter(QObject*, QEvent* event) override {
    const std::optional<Qt::MouseButtons> buttons = ButtonsAfter(*event);
    if (!buttons) return false;
    if (!IsButtonEvent(*event)) {
      const bool dragging = held_;
      held_ = held_ && *buttons != Qt::NoButton;
      return dragging;
    }
    if (IsPress(*event) && lastButton_.elapsed() > Interval()) {
      finish();
      return false;
    }
    held_ = *buttons != Qt::NoButton;
    lastButton_.restart();
    restartWait();
    return true;
  }

 private:
  static int Interval() { return QGuiApplication::styleHints()->mouseDoubleClickInterval(); }
  static bool IsPress(const QEvent& event) {
    return event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick ||
           event.type() == QEvent::NonClientAreaMouseButtonPress ||
           event.type() == QEvent::NonClientAreaMouseButtonDblClick;
  }

  void restartWait() { end_.start(Interval()); }

  void finishWhenReleased() {
    if (held_) return restartWait();
    finish();
  }

  void finish() {
    end_.stop();
    QCoreApplication::instance()->removeEventFilter(this);
    deleteLater();
  }

  QTimer end_;
  QElapsedTimer lastButton_;  // since the last button event, or since the picker closed
  bool held_ = QGuiApplication::mouseButtons() != Qt::NoButton;  // the press that closed the picker
};

}  // namespace

void SwallowRestOfClick() {
  if (!QCoreApplication::instance()) return;
  new ClickSwallower();  // owned by the application until the click is over
}

}  // namespace platform
