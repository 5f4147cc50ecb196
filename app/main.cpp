#include "app/command_line.h"
#include "app/main_window.h"
#include "app/main_window_dialogs.h"
#include "platform/ui/application.h"

// The program: the application titled "Vellix", the main window and its
// eleven dialogs made once, then the message loop until the main window
// closes.
int main(int argc, char** argv) {
  // `vellix print ...`, --help and --version run without a window.
  if (const int status = vellix::RunCommandLine(argc, argv); status != vellix::kStartWindow)
    return status;

  platform::Application app(argc, argv);
  app.setApplicationName("Vellix");

  vellix::MainWindow main;
  vellix::Dialogs dialogs(main);

  main.show();
  main.activateWindow();
  return app.exec();
}
