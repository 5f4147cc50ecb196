#pragma once
#include <QApplication>

namespace platform {

// The program's application object. Every event reaches its handler through
// notify(); a failure that escapes a handler is shown by the standard error
// handler (ReportError) and the program goes on with the next event.
// Handlers connected to signals still run through GuardedSlot/Guarded, so
// that no exception ever crosses Qt's own code; notify() is the backstop for
// event handlers (paintEvent, mousePressEvent, ...) and any slot that is not.
class Application : public QApplication {
  Q_OBJECT

 public:
  Application(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace platform
