// The dialog tests need an application object; this one is the program's
// own, so events reach their handlers through the same error handling.
#include <gtest/gtest.h>

#include <QByteArray>

#include "platform/ui/application.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  platform::Application app(argc, argv);
  return RUN_ALL_TESTS();
}
