/*
 * Draws the text effects on the canvas: shadowed, extruded, exploding, rotated and vertical. The
 * first three take a dragged box, search for a font height whose text width comes near the box's
 * width, then stack copies of TextBuffer from back to front, ending with the face in PrimaryColor.
 * The other two use the chosen point size and a single anchor point. An empty TextBuffer draws
 * nothing in the five effects.
 */
#include "text/text_effects.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "editor/canvas_surface.h"
#include "editor/editor_state.h"
#include "editor/text_state.h"
#include "platform/gdi/font_engine.h"
#include "text/text_font.h"

namespace vellix {

namespace {

struct Box {
  int L, T, R, B, W;
};

// The corners may come in any order, as from a drag up or to the left; W is then still zero or
// more.
Box Normalised(int x1, int y1, int x2, int y2) {
  const int L = std::min(x1, x2), R = std::max(x1, x2);
  return {L, std::min(y1, y2), R, std::max(y1, y2), R - L};
}

// A context for one effect drawing: the font selected, transparent background.
void Prepare(gdi::DeviceContext& dc, const gdi::LogFont& font, unsigned align) {
  dc.SelectFont(font);
  dc.SetTextAlign(align);
  dc.SetBkMode(gdi::BkMode::Transparent);
}

void DrawAt(gdi::DeviceContext& dc, gdi::Color colour, gdi::Point at, const std::string& text) {
  dc.SetTextColor(colour);
  dc.TextOut(at.x, at.y, text);
}

// The step is a whole number, so the ramp can stop short: 0 to 255 in 10 steps moves by 25 and
// ends at 250. Callers therefore draw the face separately in the exact colour.
int RampChannel(int from, int to, int k, int steps) {
  if (steps <= 0) return from;
  const int step = std::abs(to - from) / steps;
  return std::clamp(to >= from ? from + k * step : from - k * step, 0, 255);
}

// Shadow positions by direction 2..7, in units of the offset d.
constexpr gdi::Point kShadowOffset[6] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 1}, {0, 1}, {1, 1}};

// Extruded: where layer k and the face go, for n steps, by direction 2..7.
struct ExtrudePlace {
  gdi::Point layer;
  gdi::Point face;
};
// In each direction the face lies one pixel beyond the last layer. For 7 with n = 17, layer 0 is
// 18 pixels down and right, layer 17 is 1 pixel, and the face is at the box's corner.
ExtrudePlace ExtrudeAt(int dir, const Box& b, int k, int n) {
  const int m = n + 1;
  switch (dir) {
    case 2: return {{b.L + k, b.T + k}, {b.L + m, b.T + m}};
    case 3: return {{b.L, b.T + k}, {b.L, b.T + m}};
    case 4: return {{b.L - k, b.T + k}, {b.L - m, b.T + m}};
    case 5: return {{b.L + k, b.T + m - k}, {b.L + m, b.T}};
    case 6: return {{b.L, b.T + m - k}, {b.L, b.T}};
    default: return {{b.L + m - k, b.T + m - k}, {b.L, b.T}};  // 7 down right
  }
}

}  // namespace

int MeasureTextWidth(EditorState& state, int h) {
  gdi::LogFont font;
  font.height = -h;
  font.weight = 0;
  font.faceName = state.FontFace;
  return gdi::TextWidth(font, state.TextBuffer);
}

// Bisects point sizes from 2 to 152 and returns the pixel height measured last, which may be
// slightly too wide or narrow. The first try is 77 points, 103 pixels; if too wide, the next is 39
// points, 52 pixels. stop must be at least 2: with a gap of 1, mid equals lo and the loop might
// not end.
int FitTextToWidth(EditorState& state, int W, int stop) {
  int lo = 2, hi = 152, h = 0;
  do {
    const int mid = lo + (hi - lo) / 2;
    h = PointsToPixels(mid);
    const int w = MeasureTextWidth(state, h);
    if (w == W) break;
    if (w > W) hi = mid;
    if (w < W) lo = mid;
  } while (hi - lo >= stop);
  return h;
}

gdi::Color RampColor(gdi::Color from, gdi::Color to, int k, int steps) {
  return gdi::Rgb(RampChannel(gdi::RedOf(from), gdi::RedOf(to), k, steps),
                  RampChannel(gdi::GreenOf(from), gdi::GreenOf(to), k, steps),
                  RampChannel(gdi::BlueOf(from), gdi::BlueOf(to), k, steps));
}

void DrawShadowText(EditorState& state, int x1, int y1, int x2, int y2, int dir) {
  if (state.TextBuffer.empty()) return;
  const Box b = Normalised(x1, y1, x2, y2);
  const int h = FitTextToWidth(state, b.W, 3);
  CanvasDC dc(state.CanvasWindow);
  Prepare(*dc, TextFont(state, -h), gdi::kTaLeft | gdi::kTaTop);
  // A height of 52 shifts the shadow by 5 pixels; below 10 the shift is 0 and the face covers the
  // shadow.
  const int d = h / 10;
  // Directions outside 2 to 7 are clamped, which keeps the index within the table.
  const gdi::Point off = kShadowOffset[std::clamp(dir, 2, 7) - 2];
  DrawAt(*dc, state.SecondaryColor, {b.L + off.x * d, b.T + off.y * d}, state.TextBuffer);
  DrawAt(*dc, state.PrimaryColor, {b.L, b.T}, state.TextBuffer);
}

void DrawExtrudedText(EditorState& state, int x1, int y1, int x2, int y2, int dir) {
  if (state.TextBuffer.empty()) return;
  const Box b = Normalised(x1, y1, x2, y2);
  const int h = FitTextToWidth(state, b.W, 3);
  CanvasDC dc(state.CanvasWindow);
  Prepare(*dc, TextFont(state, -h), gdi::kTaLeft | gdi::kTaTop);
  const int n = h / 3;
  for (int k = 0; k <= n; ++k)
    DrawAt(*dc, RampColor(state.SecondaryColor, state.PrimaryColor, k, n),
           ExtrudeAt(dir, b, k, n).layer, state.TextBuffer);
  DrawAt(*dc, state.PrimaryColor, ExtrudeAt(dir, b, 0, n).face, state.TextBuffer);
}

void DrawExplodingText(EditorState& state, int x1, int y1, int x2, int y2) {
  if (state.TextBuffer.empty()) return;
  const Box b = Normalised(x1, y1, x2, y2);
  const int cx = b.L + b.W / 2;
  const int h = FitTextToWidth(state, b.W, 2);
  // A box 200 wide gives 25 steps. With h = 52 the layers grow from 27 to 52 pixels while moving
  // one pixel per step away from the box's bottom edge.
  const int n = b.W / 8;
  const int way = state.ExplodeDirection == 1 ? -1 : 1;  // 1 Up, else Down
  // With no steps there is no ramp: only the final text is drawn.
  if (n > 0) {
    for (int k = 0; k <= n; ++k)
      if (h - n + k > 0)
        DrawExplodeLayer(state, cx, b.B + way * k, h - n + k,
                         RampColor(state.SecondaryColor, state.PrimaryColor, k, n));
  }
  // This repeats the place and height of the last layer, replacing its rounded ramp colour with
  // PrimaryColor.
  DrawExplodeLayer(state, cx, b.B + way * n, h, state.PrimaryColor);
}

void DrawExplodeLayer(EditorState& state, int x, int y, int height, gdi::Color colour) {
  CanvasDC dc(state.CanvasWindow);
  Prepare(*dc, TextFont(state, height), gdi::kTaCenter | gdi::kTaBaseline);
  DrawAt(*dc, colour, {x, y}, state.TextBuffer);
}

void DrawRotatedText(EditorState& state, int x, int y) {
  if (state.TextBuffer.empty()) return;
  CanvasDC dc(state.CanvasWindow);
  // RotationAngle is in degrees and the font wants tenths, so 45 becomes 450.
  Prepare(*dc, SizedTextFont(state, 10 * state.RotationAngle), gdi::kTaCenter | gdi::kTaBaseline);
  DrawAt(*dc, state.PrimaryColor, {x, y}, state.TextBuffer);
}

void DrawVerticalText(EditorState& state, int x, int y) {
  if (state.TextBuffer.empty()) return;
  CanvasDC dc(state.CanvasWindow);
  Prepare(*dc, SizedTextFont(state), gdi::kTaCenter | gdi::kTaBaseline);
  dc->SetTextColor(state.PrimaryColor);
  const std::string& text = state.TextBuffer;
  const int step = dc->GetTextExtent(text).cy;
  const int len = static_cast<int>(text.size());
  // This is the first baseline, one step below the column's top. Four characters with step 20
  // around y = 100 start at 100 - 40 + 20 = 80 and end at 140.
  const int y0 = y - (len * step) / 2 + step;
  // One byte is one character in the code page, so the text can be cut byte by byte.
  for (int i = 0; i < len; ++i) dc->TextOut(x, y0 + i * step, std::string_view(text).substr(i, 1));
}

}  // namespace vellix
