#pragma once
#include <vector>

#include "platform/gdi/dc.h"

namespace gdi {

// GDI's Arc, Chord and Pie on a device context. `box` bounds the ellipse as
// Ellipse takes it (exclusive right and bottom); the curve runs
// counter-clockwise from where the ray from the ellipse's centre through
// `start` meets the ellipse to where the ray through `end` meets it; equal
// directions give the whole ellipse. Arc strokes the curve with the pen;
// Chord closes it with a straight line and Pie with two lines through the
// centre, both filling the inside with the brush, as Polygon does.
void Arc(DeviceContext& dc, const Rect& box, Point start, Point end);
void Chord(DeviceContext& dc, const Rect& box, Point start, Point end);
void Pie(DeviceContext& dc, const Rect& box, Point start, Point end);

// The curve's points, about one pixel apart, rounded; the first and last are
// the curve's ends. At most a few thousand points however large the box.
std::vector<Point> ArcPoints(const Rect& box, Point start, Point end);

}  // namespace gdi
