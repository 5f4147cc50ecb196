/*
 * Gives label tests a throwaway program directory and a known editor state. SetUp makes the
 * directory, points AppDir at it and prepares the canvas; the helpers then write and read files by
 * names relative to that directory, and TearDown removes it. The state behind Editor() outlives a
 * single test, so SetUp resets it and the label file variables are cleared at both ends.
 */
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/editor_state.h"
#include "labels/label_files_state.h"
#include "platform/codecs/bmp.h"
#include "templates/label_canvas.h"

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
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vellix-labels-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so it needs the string's own writable buffer, and
    // pattern holds the real path afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
    ResetEditor();
    LabelFileVariables(Editor()) = {};
    EditorState& state = Editor();
    state.AppDir = dir_.string() + "/";
    state.TemplateCatalogue = SmallCatalogue();
    FitCanvas(state, 1000, 700);
    DrawBlankLabel(state);
    SaveCanvas(state);
  }
  void TearDown() override {
    std::error_code ignored;
    // A user folder left read-only by a test would keep its files from being removed; if there is
    // no such folder, the error is ignored.
    fs::permissions(dir_ / "user", fs::perms::owner_all, ignored);
    fs::remove_all(dir_, ignored);
    LabelFileVariables(Editor()) = {};
  }

  EditorState& state() { return Editor(); }
  const fs::path& dir() const { return dir_; }
  std::string appDir() const { return dir_.string() + "/"; }

  void writeFile(const std::string& name, const std::string& bytes) const {
    fs::create_directories((dir_ / name).parent_path());
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  std::string readFile(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  // A design file of one colour.
  void writeDesign(const std::string& name, int width, int height, gdi::Color color) const {
    fs::create_directories((dir_ / name).parent_path());
    std::string error;
    // A failed ASSERT returns from this helper alone, so the calling test still runs on.
    ASSERT_TRUE(codecs::WriteBmpFile((dir_ / name).string(), gdi::Bitmap(width, height, color), error))
        << error;
  }
  gdi::Bitmap readDesign(const std::string& name) const {
    std::string error;
    auto picture = codecs::ReadBmpFile((dir_ / name).string(), error);
    EXPECT_TRUE(picture) << error;
    return picture ? *picture : gdi::Bitmap{};
  }

 private:
  fs::path dir_;
};

}  // namespace vellix::testing_support
