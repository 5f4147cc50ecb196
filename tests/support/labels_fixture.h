#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "editor/editor_state.h"
#include "editor/label_files_state.h"
#include "platform/codecs/bmp.h"
#include "tests/support/blank_label_editor.h"
#include "tests/support/temp_dir.h"

namespace vellix::testing_support {

namespace fs = std::filesystem;

// A few catalogue lines: the built-in template first.
inline std::vector<std::string> SmallCatalogue() {
  return {"5260,Mailing Label,2.625,1,0.125,0,0.188,0.5,10,3,3",
          "5163,Shipping Label,4,2,0.188,0,0.156,0.5,5,2,3",
          "TALL,Tall Label,2,4,0.1,0.1,0.2,0.2,2,3,1"};
}

// A fresh program directory for one test, removed afterwards; the editor
// state is fresh too, with AppDir there, the small catalogue, and a
// 1000 by 700 window's canvas holding the blank label.
class LabelsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetEditorWithBlankLabel(appDir(), SmallCatalogue()); }
  void TearDown() override {
    // A test may have made the user folder read-only; the folder's removal needs it writable.
    std::error_code ignored;
    fs::permissions(dir() / "user", fs::perms::owner_all, ignored);
    LabelFileVariables(Editor()) = {};
  }

  EditorState& state() { return Editor(); }
  const fs::path& dir() const { return dir_.path(); }
  std::string appDir() const { return dir_.appDir(); }

  void writeFile(const std::string& name, const std::string& bytes) const { dir_.write(name, bytes); }
  std::string readFile(const std::string& name) const { return dir_.read(name); }
  // A design file of one colour.
  void writeDesign(const std::string& name, int width, int height, gdi::Color color) const {
    fs::create_directories((dir() / name).parent_path());
    std::string error;
    ASSERT_TRUE(codecs::WriteBmpFile((dir() / name).string(), gdi::Bitmap(width, height, color), error))
        << error;
  }
  gdi::Bitmap readDesign(const std::string& name) const {
    std::string error;
    auto picture = codecs::ReadBmpFile((dir() / name).string(), error);
    EXPECT_TRUE(picture) << error;
    return picture ? *picture : gdi::Bitmap{};
  }

 private:
  TempDir dir_{"vellix-labels-"};
};

}  // namespace vellix::testing_support
