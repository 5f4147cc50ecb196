/*
 * Draws button-like bullets as ten filled figures stacked on one another, after an XOR outline has
 * followed the drag. RenderBullet turns the two drag points into a centre and half extents, and
 * DrawLitBullet pairs the colours of BulletRingColors with the boxes of BulletRingBoxes by index.
 * The boxes shrink unevenly, which shifts the light inner rings towards the lit side. The three
 * public tools differ only in the outline and the kind they pass on.
 */
#include "shapes/lit_bullet.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "editor/editor_state.h"
#include "shapes/rubber_band.h"

namespace vellix {

namespace {

// How fast each edge moves in, as the divisor of the half extent: the lit
// side has the largest divisor and so moves in slowest.
struct ShrinkDivisors {
  int direction;
  float left, right, top, bottom;
};

// The two divisors of an axis are 14 and 8 or 11 and 11. By ring 9 the edges have moved in by at
// most 9/14 + 9/8, about 1.77 half extents, which is less than the full 2, so opposite edges do
// not cross.
constexpr std::array<ShrinkDivisors, 8> kShrink{{
    {2, 14, 8, 14, 8},   // up left
    {3, 11, 11, 14, 8},  // up
    {4, 8, 14, 14, 8},   // up right
    {5, 14, 8, 8, 14},   // down left
    {6, 11, 11, 8, 14},  // down
    {7, 8, 14, 8, 14},   // down right
    {8, 8, 14, 11, 11},  // right
    {9, 14, 8, 11, 11},  // left
}};

// A direction outside the table has no shrink factors: every ring lies on
// the outer box.
const ShrinkDivisors* FindShrink(int direction) {
  for (const ShrinkDivisors& s : kShrink)
    if (s.direction == direction) return &s;
  return nullptr;
}

// Step i of an edge: i times the single-precision step, rounded half to even.
int RingStep(int i, float step) {
  // With a half extent of 4 and divisor 8 the step is 0.5, so rings 1, 3 and 5 move in by 0, 2 and
  // 2 pixels.
  const float offset = static_cast<float>(i) * step;
  return static_cast<int>(std::nearbyint(offset));
}

float EdgeStep(int half, float divisor) { return static_cast<float>(half) / divisor; }

int Channel(int value) { return std::min(value, 255); }

// The corner is half the shorter side, unlike the corners DrawRing gives the finished rings.
// Preview and erase both go through this function, so the XOR still cancels.
void BulletRoundedOutline(gdi::DeviceContext& dc, gdi::Point a, gdi::Point c) {
  const int r = std::min(std::abs(c.x - a.x) / 2, std::abs(c.y - a.y) / 2);
  dc.RoundRect(a.x, a.y, c.x, c.y, r, r);
}

void RenderBullet(OutlineFn outline, BulletKind kind, EditorState& state, int x, int y,
                  ShapeStage stage) {
  if (stage == ShapeStage::Preview) {
    PreviewOutline(state, outline, {x, y});
    return;
  }
  {
    // The block ends this context before DrawLitBullet opens its own on the same window.
    CanvasDC dc(state.CanvasWindow);
    EraseLastOutline(*dc, outline, state.Canvas);
    dc->SetROP2(gdi::Rop2::CopyPen);
  }
  const gdi::Point a = state.Canvas.DragStart;
  // Halves are truncated, so an odd span loses a pixel: a drag from x = 10 to 31 gives hw 10 and
  // cx 20, and the outer ring spans 10 to 30. Taking the smaller coordinate makes the drag
  // direction irrelevant.
  const int hw = std::abs(x - a.x) / 2, hh = std::abs(y - a.y) / 2;
  const int cx = std::min(a.x, x) + hw, cy = std::min(a.y, y) + hh;
  DrawLitBullet(state, cx, cy, hw, hh, kind, state.LightDirection, state.PrimaryColor);
}

void DrawRing(gdi::DeviceContext& dc, const gdi::Rect& box, BulletKind kind) {
  switch (kind) {
    case BulletKind::Ellipse:
      dc.Ellipse(box.left, box.top, box.right, box.bottom);
      break;
    case BulletKind::Rectangle:
      dc.Rectangle(box.left, box.top, box.right, box.bottom);
      break;
    case BulletKind::RoundedRectangle: {
      // A corner twice as wide as it is tall.
      const int m = std::min(std::abs(box.right - box.left) / 2, std::abs(box.bottom - box.top));
      // A box 80 wide and 40 high has m = 40 and so a corner of 40 by 20.
      dc.RoundRect(box.left, box.top, box.right, box.bottom, m, m / 2);
      break;
    }
  }
}

}  // namespace

// Each channel is capped by itself, so the hue can shift near white: a channel of 200 reaches 250
// at ring 5 and stays at 255 from ring 6 on.
std::array<gdi::Color, 10> BulletRingColors(gdi::Color colour) {
  std::array<gdi::Color, 10> colours{};
  for (int i = 0; i < 10; ++i)
    colours[i] = gdi::Rgb(Channel(gdi::RedOf(colour) + 10 * i),
                          Channel(gdi::GreenOf(colour) + 10 * i),
                          Channel(gdi::BlueOf(colour) + 10 * i));
  return colours;
}

std::array<gdi::Rect, 10> BulletRingBoxes(int cx, int cy, int halfWidth, int halfHeight,
                                          int direction) {
  const gdi::Rect outer{cx - halfWidth, cy - halfHeight, cx + halfWidth, cy + halfHeight};
  std::array<gdi::Rect, 10> boxes;
  boxes.fill(outer);
  const ShrinkDivisors* k = FindShrink(direction);
  // With all boxes equal, each ring covers the one before and the bullet ends up in the colour of
  // ring 9.
  if (!k) return boxes;
  const float sL = EdgeStep(halfWidth, k->left), sR = EdgeStep(halfWidth, k->right);
  const float sT = EdgeStep(halfHeight, k->top), sB = EdgeStep(halfHeight, k->bottom);
  // For halfWidth 40, cx 100 and direction 2 the outer box spans 60 to 140. Ring 9 moves in 26 on
  // the left and 45 on the right, so it spans 86 to 95, left of the centre.
  for (int i = 0; i < 10; ++i)
    boxes[i] = {outer.left + RingStep(i, sL), outer.top + RingStep(i, sT),
                outer.right - RingStep(i, sR), outer.bottom - RingStep(i, sB)};
  return boxes;
}

void DrawLitBullet(EditorState& state, int cx, int cy, int halfWidth, int halfHeight, BulletKind kind,
                   int direction, gdi::Color colour) {
  const std::array<gdi::Color, 10> colours = BulletRingColors(colour);
  const std::array<gdi::Rect, 10> boxes = BulletRingBoxes(cx, cy, halfWidth, halfHeight, direction);
  CanvasDC dc(state.CanvasWindow);
  dc->SetROP2(gdi::Rop2::CopyPen);
  // The order matters: the figures are filled, so drawing a larger ring later would hide the
  // smaller ones.
  for (int i = 0; i < 10; ++i) {
    dc->SelectPen(gdi::Pen::Solid(2, colours[i]));
    dc->SelectBrush(gdi::Brush::Solid(colours[i]));
    DrawRing(*dc, boxes[i], kind);
  }
}

void DrawRoundBullet(EditorState& state, int x, int y, ShapeStage stage) {
  RenderBullet(EllipseOutline, BulletKind::Ellipse, state, x, y, stage);
}

void DrawSquareBullet(EditorState& state, int x, int y, ShapeStage stage) {
  RenderBullet(RectangleOutline, BulletKind::Rectangle, state, x, y, stage);
}

void DrawRoundedBullet(EditorState& state, int x, int y, ShapeStage stage) {
  RenderBullet(BulletRoundedOutline, BulletKind::RoundedRectangle, state, x, y, stage);
}

}  // namespace vellix
