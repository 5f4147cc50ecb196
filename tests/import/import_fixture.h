#pragma once
#include <gtest/gtest.h>

#include <string>

#include "editor/editor_state.h"
#include "editor/import_state.h"
#include "platform/codecs/bmp.h"
#include "platform/ui/message_script.h"
#include "tests/support/temp_dir.h"

namespace vellix::testing_support {

// A fresh editor state with a canvas panel of 400 x 300 (client 398 x 298,
// white), the import variables emptied, a folder for the test's files and
// scripted message boxes.
class ImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EditorState& s = state_;
    s.AppDir = files_.str() + "/";
    s.CanvasWidth = 400;
    s.CanvasHeight = 300;
    s.CanvasWindow.resizeClient(398, 298);
    s.Snapshot.reset(400, 300);
  }
  EditorState& state() { return state_; }
  ImportState& import() { return ImportVariables(state_); }
  const TempDir& files() const { return files_; }

  // A BMP file of one colour with a second colour in a square at its centre.
  std::string writePicture(const std::string& name, int w, int h, gdi::Color ground, gdi::Color centre) {
    gdi::Bitmap picture(w, h, ground);
    for (int y = h / 4; y < 3 * h / 4; ++y)
      for (int x = w / 4; x < 3 * w / 4; ++x) picture.set(x, y, centre);
    const std::string path = files_.write(name, "");
    std::string error;
    EXPECT_TRUE(codecs::WriteBmpFile(path, picture, error)) << error;
    return path;
  }

  platform::ScriptedMessages messages_;

 private:
  TempDir files_;
  EditorState state_;
};

}  // namespace vellix::testing_support
