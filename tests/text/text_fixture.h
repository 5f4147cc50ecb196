#pragma once
// A fresh editor with a white 300 x 200 canvas, drawing text in Liberation
// Sans pinned as "Arial" so that pixels do not depend on the machine's fonts.
#include <gtest/gtest.h>

#include <string>

#include "editor/editor_state.h"
#include "editor/text_state.h"
#include "platform/gdi/font_engine.h"
#include "tests/support/fixture_fonts.h"
#include "tests/support/ink_bounds.h"

namespace vellix::text_test {

using testing_support::InkBounds;
using testing_support::kFixtureFonts;

class TextFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    static const bool pinned =
        gdi::AddFontFile("Arial", kFixtureFonts + "LiberationSans-Regular.ttf") &&
        gdi::AddFontFile("Arial", kFixtureFonts + "LiberationSans-Bold.ttf");
    ASSERT_TRUE(pinned);
    EditorState& s = state();
    s.CanvasWindow.resizeClient(300, 200);
    s.CanvasWidth = 302;
    s.CanvasHeight = 202;
    s.Snapshot.reset(302, 202);
  }

  EditorState& state() { return state_; }
  TextState& text() { return TextVariables(state_); }
  const gdi::Bitmap& canvas() { return state_.CanvasWindow.pixels(); }

 private:
  EditorState state_;
};

inline bool SamePixels(const gdi::Bitmap& a, const gdi::Bitmap& b) {
  return a.width() == b.width() && a.height() == b.height() && a.pixels() == b.pixels();
}

}  // namespace vellix::text_test
