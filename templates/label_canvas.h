#pragma once
#include "editor/label_template.h"

namespace vellix {

struct EditorState;

// The canvas panel sized to the current template and the blank label (the
// snapshot itself is editor/canvas_snapshot.h).

// The main window's parts above and below the canvas: tool bar and status bar.
constexpr int kToolBarHeight = 72;
constexpr int kStatusBarHeight = 19;
// The smallest panel FitCanvas gives (a one-pixel client area inside the
// border), whatever the template or the window.
constexpr int kMinCanvasPanel = 3;

// Where the canvas panel goes on the main window, border included.
struct CanvasPanelBounds {
  int x = 0;
  int y = kToolBarHeight;
  int width = 0;
  int height = 0;
  friend bool operator==(const CanvasPanelBounds&, const CanvasPanelBounds&) = default;
};

struct CanvasSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const CanvasSize&, const CanvasSize&) = default;
};

// The panel size for a template in a main window of the given client size:
// the label's proportions as large as the window allows, tall and square
// labels made 10 % wider, computed in 4-byte floats and rounded half to
// even. A template without a positive size, or a window too small for the
// label, gives at least kMinCanvasPanel pixels a side.
CanvasSize CanvasSizeFor(const LabelTemplate& t, int clientWidth, int clientHeight);

// Fits the canvas to CurrentTemplate: sets CanvasWidth and CanvasHeight,
// resizes the snapshot's picture to them and the canvas surface to the client area
// inside the border (CanvasWidth - 2 by CanvasHeight - 2; both pictures are
// white afterwards). Returns the panel's bounds, which the main window gives
// to canvasPanel. Callers paint or load the canvas and save the snapshot afterwards.
CanvasPanelBounds FitCanvas(EditorState& state, int clientWidth, int clientHeight);

// Paints the blank label for CurrentTemplate.Shape on the canvas window:
// black ground, then the white label shape (1 rectangle, 2 ellipse,
// 3 rounded rectangle); any other shape leaves the canvas black.
// The snapshot is not touched.
void DrawBlankLabel(EditorState& state);

}  // namespace vellix
