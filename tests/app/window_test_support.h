#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QByteArray>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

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

namespace fs = std::filesystem;

// A fresh private folder, removed again by its owner.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "vellix-window-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const fs::path& path() const { return path_; }
  // The folder as AppDir has it, with the closing '/'.
  std::string appDir() const { return path_.string() + "/"; }

  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path_ / name, std::ios::binary) << bytes;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }

 private:
  fs::path path_;
};

}  // namespace vellix::testing_support
