// Records that draw lines and shapes, through the mapping of the moment.
#include <algorithm>
#include <cmath>

#include "platform/gdi/pie_chord.h"
#include "platform/gdi/poly_scan.h"
#include "platform/gdi/stroke.h"
#include "platform/gdi/wide_pen.h"
#include "platform/wmf/player_impl.h"

namespace wmf {

namespace {

// Pixel length of a logical length, at least one pixel.
int PixelLength(double length) { return std::max(1, RoundCoordinate(std::abs(length))); }

using CurveFunction = void (*)(gdi::DeviceContext&, const gdi::Rect&, gdi::Point, gdi::Point);

// Arc, Pie and Chord share their parameters: end point, start point, box.
// The curve runs counter-clockwise in logical space, so a mapping that
// mirrors one axis swaps its ends on the device.
bool PlayCurve(const Mapping& m, gdi::DeviceContext& dc, const ParamReader& p, const gdi::Rect& box,
               CurveFunction draw) {
  gdi::Point start = m.toDevice(p.i16(3), p.i16(2)), end = m.toDevice(p.i16(1), p.i16(0));
  if ((m.lengthX(1) < 0) != (m.lengthY(1) < 0)) std::swap(start, end);
  draw(dc, box, start, end);
  return true;
}

}  // namespace

gdi::Rect Player::shapeBox(int l, int t, int r, int b) const {
  const gdi::Rect n = gdi::Rect{l, t, r, b}.normalized();
  gdi::Rect box = deviceRect(n.left, n.top, n.right - 1, n.bottom - 1);
  box.right += 1;
  box.bottom += 1;
  return box;
}

gdi::Rect Player::curveBox(int l, int t, int r, int b) const {
  const gdi::Rect n = gdi::Rect{l, t, r, b}.normalized();
  return deviceRect(n.left, n.top, n.right - 1, n.bottom - 1);
}

gdi::Rect Player::deviceRect(int l, int t, int r, int b) const {
  const gdi::Point a = point(l, t), c = point(r, b);
  return gdi::Rect{a.x, a.y, c.x, c.y}.normalized();
}

std::vector<gdi::Point> Player::points(const ParamReader& p, std::size_t first, std::size_t count) const {
  std::vector<gdi::Point> out;
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) out.push_back(point(p.i16(first + 2 * i), p.i16(first + 2 * i + 1)));
  return out;
}

// A pen's width scales with the mapping's x axis; width 0 stays the
// one-pixel pen. A pen much wider than the picture covers it anyway.
void Player::preparePen() {
  gdi::Pen pen{pen_.style, 1, pen_.color};
  if (pen_.width > 0) {
    const gdi::Bitmap& t = dc_.target();
    const int cap = std::min(gdi::kMaxPenWidth, 4 * (t.width() + t.height()) + 2);
    pen.width = std::min(cap, PixelLength(mapping_.lengthX(pen_.width)));
  }
  dc_.SelectPen(pen);
}

bool Player::onMoveTo(const ParamReader& p) {
  const gdi::Point d = point(p.i16(1), p.i16(0));
  dc_.MoveTo(d.x, d.y);
  return true;
}

bool Player::onLineTo(const ParamReader& p) {
  preparePen();
  const gdi::Point d = point(p.i16(1), p.i16(0));
  dc_.LineTo(d.x, d.y);
  return true;
}

bool Player::onPolyline(const ParamReader& p) {
  const std::size_t n = p.u16(0);
  if (!p.has(1 + 2 * n)) return problem("A Polyline record holds fewer points than it says.");
  preparePen();
  dc_.Polyline(points(p, 1, n));
  return true;
}

bool Player::onPolygon(const ParamReader& p) {
  const std::size_t n = p.u16(0);
  if (!p.has(1 + 2 * n)) return problem("A Polygon record holds fewer points than it says.");
  preparePen();
  dc_.Polygon(points(p, 1, n));
  return true;
}

// All polygons fill as one area under the fill mode, so one inside another
// makes a hole; then each gets its outline.
bool Player::onPolyPolygon(const ParamReader& p) {
  const std::size_t polygons = p.u16(0);
  if (!p.has(1 + polygons)) return problem("A PolyPolygon record holds fewer polygons than it says.");
  std::size_t total = 0;
  for (std::size_t i = 0; i < polygons; ++i) total += p.u16(1 + i);
  if (!p.has(1 + polygons + 2 * total)) return problem("A PolyPolygon record holds fewer points than it says.");
  std::vector<std::vector<gdi::Point>> rings;
  std::size_t at = 1 + polygons;
  for (std::size_t i = 0; i < polygons; ++i) {
    const std::size_t n = p.u16(1 + i);
    rings.push_back(points(p, at, n));
    at += 2 * n;
  }
  // One closed path through every ring: each ring after the first is
  // reached from the first ring's start by a line walked there and back,
  // which adds no area under either fill mode.
  std::vector<gdi::Point> path;
  const gdi::Point* anchor = nullptr;
  for (const auto& ring : rings) {
    if (ring.empty()) continue;
    path.insert(path.end(), ring.begin(), ring.end());
    path.push_back(ring.front());
    if (anchor)
      path.push_back(*anchor);
    else
      anchor = &ring.front();
  }
  if (!dc_.brush().isHollow())
    dc_.PaintSpans(gdi::PolygonSpans(path, dc_.polyFillMode(), 0, dc_.target().height()), dc_.brush(), dc_.rop2());
  preparePen();
  for (const auto& ring : rings) gdi::StrokePath(dc_, ring, true);
  return true;
}

bool Player::onRectangle(const ParamReader& p) {
  preparePen();
  const gdi::Rect b = shapeBox(p.i16(3), p.i16(2), p.i16(1), p.i16(0));
  dc_.Rectangle(b.left, b.top, b.right, b.bottom);
  return true;
}

bool Player::onRoundRect(const ParamReader& p) {
  preparePen();
  const gdi::Rect b = curveBox(p.i16(5), p.i16(4), p.i16(3), p.i16(2));
  dc_.RoundRect(b.left, b.top, b.right, b.bottom, RoundCoordinate(std::abs(mapping_.lengthX(p.i16(1)))),
                RoundCoordinate(std::abs(mapping_.lengthY(p.i16(0)))));
  return true;
}

bool Player::onEllipse(const ParamReader& p) {
  preparePen();
  const gdi::Rect b = curveBox(p.i16(3), p.i16(2), p.i16(1), p.i16(0));
  dc_.Ellipse(b.left, b.top, b.right, b.bottom);
  return true;
}

bool Player::onArc(const ParamReader& p) {
  preparePen();
  return PlayCurve(mapping_, dc_, p, curveBox(p.i16(7), p.i16(6), p.i16(5), p.i16(4)), &gdi::Arc);
}

bool Player::onPie(const ParamReader& p) {
  preparePen();
  return PlayCurve(mapping_, dc_, p, curveBox(p.i16(7), p.i16(6), p.i16(5), p.i16(4)), &gdi::Pie);
}

bool Player::onChord(const ParamReader& p) {
  preparePen();
  return PlayCurve(mapping_, dc_, p, curveBox(p.i16(7), p.i16(6), p.i16(5), p.i16(4)), &gdi::Chord);
}

bool Player::onSetPixel(const ParamReader& p) {
  const gdi::Point d = point(p.i16(3), p.i16(2));
  dc_.SetPixel(d.x, d.y, gdi::PixelOf(p.u32(0)));
  return true;
}

bool Player::onFloodFill(const ParamReader& p) {
  const gdi::Point d = point(p.i16(3), p.i16(2));
  dc_.ExtFloodFill(d.x, d.y, gdi::PixelOf(p.u32(0)), gdi::FloodFillType::Border);
  return true;
}

bool Player::onExtFloodFill(const ParamReader& p) {
  const gdi::Point d = point(p.i16(4), p.i16(3));
  const auto type = p.u16(0) == 1 ? gdi::FloodFillType::Surface : gdi::FloodFillType::Border;
  dc_.ExtFloodFill(d.x, d.y, gdi::PixelOf(p.u32(1)), type);
  return true;
}

}  // namespace wmf
