#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

#include "editor/canvas_state.h"
#include "editor/editor_state.h"
#include "platform/gdi/dc.h"

namespace vellix::testing_support {

inline constexpr int kCanvasWidth = 160;
inline constexpr int kCanvasHeight = 120;

// A fresh editor state with a white canvas of kCanvasWidth x kCanvasHeight.
class CanvasFixture : public ::testing::Test {
 protected:
  void SetUp() override { state.CanvasWindow.resizeClient(kCanvasWidth, kCanvasHeight); }
  
  gdi::Bitmap& canvas() { return state.CanvasWindow.pixels(); }
  gdi::Color pixel(int x, int y) { return canvas().at(x, y); }

  // Paints every canvas pixel with a colour of its own, so an XOR trace or
  // a stray pixel shows wherever it falls.
  void paintBackdrop() {
    for (int y = 0; y < kCanvasHeight; ++y)
      for (int x = 0; x < kCanvasWidth; ++x) canvas().set(x, y, gdi::Rgb(x, y, (x * y) & 0xFF));
  }

  // What drawing `draw` on a copy of the current canvas gives.
  gdi::Bitmap drawnOnCopy(const std::function<void(gdi::DeviceContext&)>& draw) {
    gdi::Bitmap copy = canvas();
    gdi::DeviceContext dc(copy);
    draw(dc);
    return copy;
  }

  // A fresh editor state for each test, and the gesture its renderers read.
  EditorState state;
  CanvasState& gesture = state.Canvas;

};

// Runs a renderer through a whole drag as the canvas dispatch does: Preview on
// the press and on each move (DragLast following), Final on the release.
template <class Renderer>
void Drag(EditorState& state, Renderer render, gdi::Point from,
          std::initializer_list<gdi::Point> moves, gdi::Point to) {
  CanvasState& gesture = state.Canvas;
  gesture.DragStart = gesture.DragLast = from;
  render(state, from.x, from.y, ShapeStage::Preview);
  for (const gdi::Point& p : moves) {
    render(state, p.x, p.y, ShapeStage::Preview);
    gesture.DragLast = p;
  }
  render(state, to.x, to.y, ShapeStage::Final);
}

}  // namespace vellix::testing_support
