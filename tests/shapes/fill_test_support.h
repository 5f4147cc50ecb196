#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "editor/editor_state.h"
#include "platform/gdi/bitmap.h"

namespace vellix::fill_testing {

namespace fs = std::filesystem;

inline const fs::path kPatterns = fs::path(VELLIX_FIXTURES) / "patterns";
inline const fs::path kUnusualTiles = kPatterns / "unusual";

// A private program folder, and a fresh editor state with AppDir pointing at it.
class TempAppDir {
 public:
  TempAppDir() {
    std::string pattern = (fs::temp_directory_path() / "vellix-fills-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    state.AppDir = appDir();
  }
  ~TempAppDir() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  TempAppDir(const TempAppDir&) = delete;
  TempAppDir& operator=(const TempAppDir&) = delete;

  std::string appDir() const { return path_.string() + "/"; }
  // The editor state the test works on, its AppDir this folder.
  EditorState state;
  // Copies a fixture file into the folder under `name`.
  void copy(const fs::path& fixture, const std::string& name) const {
    fs::copy_file(fixture, path_ / name, fs::copy_options::overwrite_existing);
  }

 private:
  fs::path path_;
};

// Colours used by the tests: easy to tell apart, none of them black or white.
constexpr gdi::Color kPrimary = 0x2050A0;
constexpr gdi::Color kSecondary = 0x30C070;
constexpr gdi::Color kGrey = 0x808080;

}  // namespace vellix::fill_testing
