#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "canvas/canvas_mouse.h"
#include "editor/canvas_snapshot.h"
#include "editor/canvas_state.h"
#include "editor/canvas_surface.h"
#include "editor/editor_state.h"
#include "templates/label_canvas.h"
#include "tests/support/bitmap_print.h"

namespace vellix::testing_support {

// Paints p so that every pixel differs from its neighbours in some channel.
inline void PaintDistinctPixels(gdi::Bitmap& p) {
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x)
      p.set(x, y, gdi::Rgb((x * 7) & 0xFF, (y * 11) & 0xFF, ((x + y) * 5) & 0xFF));
}

// A fresh editor state with a canvas of the given client size (the panel is
// two pixels larger each way), a canvas state and hooks that record the
// status bar's texts.
class CanvasFixture : public ::testing::Test {
 protected:
  explicit CanvasFixture(int clientWidth = 100, int clientHeight = 80) {
    state.CanvasWidth = clientWidth + 2;
    state.CanvasHeight = clientHeight + 2;
    state.Snapshot.reset(state.CanvasWidth, state.CanvasHeight);
    state.CanvasWindow.resizeClient(clientWidth, clientHeight);
    hooks.showStatus = [this](const std::string& text) { status.push_back(text); };
  }

  gdi::Bitmap& pixels() { return state.CanvasWindow.pixels(); }

  // A picture no XOR figure leaves alone, taken into the snapshot.
  void PaintPattern() {
    PaintDistinctPixels(pixels());
    state.Snapshot.save(state.CanvasWindow, state.Merge.Fields);
  }

  // The snapshot's part over the client area, to compare with the canvas.
  gdi::Bitmap SnapshotClient() const {
    gdi::Bitmap client(state.CanvasWidth - 2, state.CanvasHeight - 2);
    for (int y = 0; y < client.height(); ++y)
      for (int x = 0; x < client.width(); ++x) client.set(x, y, state.Snapshot.picture().at(x, y));
    return client;
  }

  void Press(int x, int y, Qt::MouseButton b = Qt::LeftButton) { CanvasPress(ctx, b, x, y); }
  void Move(int x, int y) { CanvasMove(ctx, x, y); }
  void Release(int x, int y, Qt::MouseButton b = Qt::LeftButton) { CanvasRelease(ctx, b, x, y); }

  // A drag with the current tool from `from` through `via` to `to`.
  void Drag(gdi::Point from, std::vector<gdi::Point> via, gdi::Point to) {
    Press(from.x, from.y);
    for (const gdi::Point& p : via) Move(p.x, p.y);
    Move(to.x, to.y);
    Release(to.x, to.y);
  }

  EditorState state;
  CanvasState& canvas = state.Canvas;
  CanvasHooks hooks;
  CanvasContext ctx{state, hooks};
  std::vector<std::string> status;
};

}  // namespace vellix::testing_support
