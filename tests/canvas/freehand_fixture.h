#pragma once
#include <gtest/gtest.h>

#include <ostream>

#include "editor/canvas_snapshot.h"
#include "editor/editor_state.h"
#include "templates/label_canvas.h"
#include "tests/canvas/canvas_fixture.h"
#include "tests/support/bitmap_print.h"

namespace vellix::freehand_testing {

// A fresh editor state with a white canvas of
// 100 x 80 client pixels and its snapshot.
class FreehandFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 100;
  static constexpr int kHeight = 80;

  FreehandFixture() {
    state.CanvasWidth = kWidth + 2;
    state.CanvasHeight = kHeight + 2;
    state.Snapshot.reset(state.CanvasWidth, state.CanvasHeight);
    state.CanvasWindow.resizeClient(kWidth, kHeight);
    state.Snapshot.save(state.CanvasWindow, state.Merge.Fields);
  }

  gdi::Bitmap& pixels() { return state.CanvasWindow.pixels(); }
  gdi::Color at(int x, int y) { return pixels().at(x, y); }

  // A picture in which every pixel differs from its neighbours, taken into
  // the snapshot.
  void PaintPattern() {
    testing_support::PaintDistinctPixels(pixels());
    state.Snapshot.save(state.CanvasWindow, state.Merge.Fields);
  }

  // Fills the client pixels of [l, r) x [t, b) with c.
  void PaintBox(int l, int t, int r, int b, gdi::Color c) {
    for (int y = t; y < b; ++y)
      for (int x = l; x < r; ++x) pixels().set(x, y, c);
  }

  // The bounding box of the pixels of colour c, as {l, t, r, b} (exclusive
  // right and bottom), and how many there are.
  struct Found {
    gdi::Rect box;
    int count = 0;
  };
  Found FindColor(gdi::Color c) {
    Found f{{kWidth, kHeight, -1, -1}, 0};
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if (at(x, y) == c) {
          ++f.count;
          f.box = {std::min(f.box.left, x), std::min(f.box.top, y), std::max(f.box.right, x + 1),
                   std::max(f.box.bottom, y + 1)};
        }
    return f;
  }

  EditorState state;
};

}  // namespace vellix::freehand_testing
