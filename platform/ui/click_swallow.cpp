#include "platform/ui/click_swallow.h"

#include <QCoreApplication>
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
class ClickSwallower : public QObject {
 public:
  ClickSwallower() : QObject(QCoreApplication::instance()) {
    end_.setSingleShot(true);
    connect(&end_, &QTimer::timeout, this, [this] { finishWhenReleased(); });
    restartWait();
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  // Button events are dropped, and so are moves while a button is held (a
  // drag on the canvas); moves without a button pass.
  bool eventFilter(QObject*, QEvent* event) override {
    const std::optional<Qt::MouseButtons> buttons = ButtonsAfter(*event);
    if (!buttons || (!IsButtonEvent(*event) && !held_)) return false;
    held_ = *buttons != Qt::NoButton;
    restartWait();
    return true;
  }

 private:
  void restartWait() { end_.start(QGuiApplication::styleHints()->mouseDoubleClickInterval()); }

  void finishWhenReleased() {
    if (held_) return restartWait();
    QCoreApplication::instance()->removeEventFilter(this);
    deleteLater();
  }

  QTimer end_;
  bool held_ = QGuiApplication::mouseButtons() != Qt::NoButton;  // the press that closed the picker
};

}  // namespace

void SwallowRestOfClick() {
  if (!QCoreApplication::instance()) return;
  new ClickSwallower();  // owned by the application until the click is over
}

}  // namespace platform
