#pragma once
#include <gtest/gtest.h>

#include <ostream>

#include "canvas/canvas_mouse.h"
#include "editor/canvas_snapshot.h"
#include "editor/canvas_surface.h"
#include "editor/editor_state.h"
#include "editor/tool_ids.h"
#include "platform/gdi/bitmap.h"
#include "platform/ui/clipboard.h"
#include "templates/label_canvas.h"

namespace gdi {

// Pictures in failure messages: their size and the first pixels.
inline void PrintTo(const Bitmap& b, std::ostream* os) {
  *os << b.width() << "x" << b.height() << " bitmap";
  for (int i = 0; i < 3 && i < b.width() * b.height(); ++i)
    *os << (i ? ", " : ": ") << std::hex << b.pixels()[i] << std::dec;
}

}  // namespace gdi

namespace vellix::testing_support {

// A fresh editor state with a canvas of 100 x 80 client pixels (the panel is
// two pixels larger each way) showing a picture in which every pixel differs
// from its neighbours, taken into the snapshot; and an empty in-memory
// clipboard.
class EditFixture : public ::testing::Test {
 protected:
  static constexpr int kClientWidth = 100;
  static constexpr int kClientHeight = 80;

  EditFixture() {
    platform::UseMemoryClipboard();
    state.CanvasWidth = kClientWidth + 2;
    state.CanvasHeight = kClientHeight + 2;
    state.Snapshot.reset(state.CanvasWidth, state.CanvasHeight);
    state.CanvasWindow.resizeClient(kClientWidth, kClientHeight);
    gdi::Bitmap& p = pixels();
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x)
        p.set(x, y, gdi::Rgb((x * 7 + 20) & 0xFF, (y * 11 + 30) & 0xFF, ((x + y) * 5) & 0xFF));
    state.Snapshot.save(state.CanvasWindow, state.Merge.Fields);
    original = p;
  }

  gdi::Bitmap& pixels() { return state.CanvasWindow.pixels(); }

  // Marks an area with the scissors, from (left, top) to (right, bottom):
  // the release takes a snapshot and draws the marquee.
  void MarkArea(int left, int top, int right, int bottom) {
    state.CurrentTool = tool::kScissors;
    CanvasPress(ctx, Qt::LeftButton, left, top);
    CanvasMove(ctx, right, bottom);
    CanvasRelease(ctx, Qt::LeftButton, right, bottom);
    ASSERT_TRUE(state.MarqueeShown);
  }

  // The part of a picture from (x, y), w x h pixels.
  static gdi::Bitmap Part(const gdi::Bitmap& b, int x, int y, int w, int h) {
    gdi::Bitmap part(w, h);
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) part.set(i, j, b.at(x + i, y + j));
    return part;
  }

  // The pixels that differ between two pictures of one size, as a count and
  // their bounding box.
  struct Difference {
    int count = 0;
    gdi::Rect box;
  };
  static Difference Compare(const gdi::Bitmap& a, const gdi::Bitmap& b) {
    Difference d;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        if (a.at(x, y) != b.at(x, y)) {
          ++d.count;
          d.box = d.box.united({x, y, x + 1, y + 1});
        }
    return d;
  }

  EditorState state;
  CanvasHooks hooks;
  CanvasContext ctx{state, hooks};
  gdi::Bitmap original;  // the canvas as the fixture painted it
};

}  // namespace vellix::testing_support
