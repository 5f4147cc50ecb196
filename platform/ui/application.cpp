/*
 * Stops exceptions at event delivery, turning each into an error report and a false result.
 */
#include "platform/ui/application.h"

#include <stdexcept>

#include "platform/ui/error.h"

namespace platform {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    ReportError(e);
  } catch (...) {
    // A thrown value outside std::exception has no what(), so fixed text stands in.
    ReportError(std::runtime_error("An unexpected error occurred."));
  }
  return false;
}

}  // namespace platform
