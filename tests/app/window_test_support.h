#pragma once
#include <gtest/gtest.h>

#include <QByteArray>
#include <memory>

#include "platform/ui/application.h"

namespace vellix::testing_support {

// The program's application object for the widget tests, made before the
// first test and gone after the last.
class ApplicationEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app_ = std::make_unique<platform::Application>(argc_, argv_);
    app_->setApplicationName("Vellix");
  }
  void TearDown() override { app_.reset(); }

 private:
  int argc_ = 1;
  char name_[16] = "app_window_test";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<platform::Application> app_;
};

inline ::testing::Environment* const kApplication =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

}  // namespace vellix::testing_support
