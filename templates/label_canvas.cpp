#include "templates/label_canvas.h"

#include <algorithm>
#include <cmath>

#include "editor/canvas_surface.h"
#include "editor/editor_state.h"

namespace vellix {

namespace {

bool UsableLength(float v) { return std::isfinite(v) && v > 0; }

// The room for the panel one way, kept within what any screen can show.
float Limit(int pixels) { return static_cast<float>(std::clamp(pixels, kMinCanvasPanel, 1 << 16)); }

// Rounds half to even, then keeps at least the smallest panel.
int PanelLength(float v) {
  const float rounded = std::nearbyint(v);
  if (!(rounded >= kMinCanvasPanel)) return kMinCanvasPanel;
  return static_cast<int>(rounded);
}

}  // namespace

CanvasSize CanvasSizeFor(const LabelTemplate& t, int clientWidth, int clientHeight) {
  if (!UsableLength(t.Width) || !UsableLength(t.Height)) return {kMinCanvasPanel, kMinCanvasPanel};
  // A window too small for the bars still gets the smallest panel, and with
  // both limits positive each search below ends before its length reaches 0.
  const float W = Limit(clientWidth);
  const float H = Limit(clientHeight - kToolBarHeight - kStatusBarHeight);
  float w = 0;
  float h = 0;
  if (t.Width >= t.Height) {
    // Wide or square: step the width down two pixels at a time until the height fits.
    for (int k = 0; k <= static_cast<int>(W) + 2; k += 2) {
      w = W - static_cast<float>(k);
      h = t.Height * (w / t.Width);
      if (h <= H) break;
    }
  } else {
    // Tall: step the height down until the width fits, then widen.
    for (int k = 0; k <= static_cast<int>(H) + 2; k += 2) {
      h = H - static_cast<float>(k);
      w = t.Width * (h / t.Height);
      if (w <= W) break;
    }
    w = w * 1.1f;
  }
  if (t.Width == t.Height) w = w * 1.1f;
  return {PanelLength(w), PanelLength(h)};
}

CanvasPanelBounds FitCanvas(EditorState& state, int clientWidth, int clientHeight) {
  const CanvasSize size = CanvasSizeFor(state.CurrentTemplate, clientWidth, clientHeight);
  state.CanvasWidth = size.width;
  state.CanvasHeight = size.height;
  state.Snapshot.reset(size.width, size.height, gdi::kWhite);
  state.CanvasWindow.resizeClient(size.width - 2, size.height - 2);
  return {0, kToolBarHeight, size.width, size.height};
}

namespace {

// An ellipse `diameter` inches across centred on the canvas of a label.
void CentredEllipse(gdi::DeviceContext& dc, const LabelTemplate& t, float diameter, int w, int h) {
  const double rx = 0.5 * w * diameter / t.Width, ry = 0.5 * h * diameter / t.Height;
  const auto at = [](double v) { return static_cast<int>(std::lround(v)); };
  dc.Ellipse(at(0.5 * w - rx), at(0.5 * h - ry), at(0.5 * w + rx), at(0.5 * h + ry));
}

// A disc label: the white disc, cut by the canvas's edges, and its hole in
// the black around the label.
void DrawDisc(gdi::DeviceContext& dc, const LabelTemplate& t, int w, int h) {
  if (!(t.Width > 0) || !(t.Height > 0)) return;
  CentredEllipse(dc, t, t.Diameter, w, h);
  dc.SelectPen(gdi::Pen::Solid(1, gdi::kBlack));
  dc.SelectBrush(gdi::Brush::Solid(gdi::kBlack));
  CentredEllipse(dc, t, t.HoleDiameter, w, h);
}

}  // namespace

void DrawBlankLabel(EditorState& state) {
  const int w = state.CanvasWidth;
  const int h = state.CanvasHeight;
  CanvasDC dc(state.CanvasWindow);
  dc->PatBlt(0, 0, w, h, gdi::Rop3::Blackness);
  dc->SelectPen(gdi::Pen::Solid(1, gdi::kWhite));
  dc->SelectBrush(gdi::Brush::Solid(gdi::kWhite));
  switch (state.CurrentTemplate.Shape) {
    case kShapeSquared:
      dc->Rectangle(0, 0, w, h);
      break;
    case kShapeRound:
    case kShapeOval:
      dc->Ellipse(0, 0, w, h);
      break;
    case kShapeDisc:
      DrawDisc(*dc, state.CurrentTemplate, w, h);
      break;
    case kShapeRounded: {
      const int r = std::min(w / 8, h / 8);
      dc->RoundRect(0, 0, w, h, r, r);
      break;
    }
    default:
      break;
  }
}

}  // namespace vellix
