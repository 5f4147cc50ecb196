#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/label_files_state.h"
#include "tests/support/blank_label_editor.h"
#include "tests/support/temp_dir.h"

namespace vellix::testing_support {

namespace fs = std::filesystem;

// A fresh program directory for one test, with the illustrations beside
// it, removed afterwards; the editor state is fresh too, with AppDir there,
// the catalogue `Lines()` (also written to b1.kdt) and a 1000 by 700
// window's canvas holding the blank label.
class TemplateDialogsTest : public ::testing::Test {
 protected:
  static std::vector<std::string> Lines() {
    return {"5260,Mailing Label,2.625,1,0.125,0,0.188,0.5,10,3,3",
            "5163,Shipping Label,4,2,0.188,0,0.156,0.5,5,2,3",
            "AB12,Four Across,2.25,1,0.1,0,0.2,0.5,8,4,1"};
  }

  void SetUp() override {
    for (int n = 1; n <= 6; ++n) {
      const std::string name = "a70" + std::to_string(n) + ".KDT";
      fs::copy_file(fs::path(VELLIX_DATA_DIR) / name, dir() / name);
    }
    ResetEditorWithBlankLabel(dir_.appDir(), Lines());
    setCatalogue(Lines());
  }
  void TearDown() override { LabelFileVariables(Editor()) = {}; }

  EditorState& state() { return Editor(); }
  const fs::path& dir() const { return dir_.path(); }

  // A catalogue of `count` sheets numbered T0, T1, ...: more than a
  // thousand is what the product database brings.
  static std::vector<std::string> ManyLines(int count) {
    std::vector<std::string> lines;
    for (int n = 0; n < count; ++n)
      lines.push_back("T" + std::to_string(n) + ",Line " + std::to_string(n) + ",2.625,1,0.125,0,0.188,0.5,10,3,3");
    return lines;
  }

  // The catalogue in memory and in b1.kdt.
  void setCatalogue(const std::vector<std::string>& lines) {
    state().TemplateCatalogue = lines;
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    writeFile("b1.kdt", text);
  }
  void writeFile(const std::string& name, const std::string& bytes) const { dir_.write(name, bytes); }
  std::string readFile(const std::string& name) const { return dir_.read(name); }

 private:
  TempDir dir_{"vellix-templates-"};
};

}  // namespace vellix::testing_support
