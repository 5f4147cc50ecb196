#pragma once
// Where a line of text goes on the device: the turn of its baseline, the
// reference point and alignment, the bands of its cell, underline and
// strike-out.
#include <vector>

#include "platform/gdi/font.h"
#include "platform/gdi/font_engine.h"
#include "platform/gdi/geometry.h"

namespace gdi {

// A point on the device in pixels, not rounded.
struct PointF {
  double x = 0;
  double y = 0;
};

// A convex quadrilateral on the device, corners in order.
struct Quad {
  PointF p[4];
};

// Direction of the baseline on the device, counter-clockwise from the x axis
// (cos, sin with y up).
struct Direction {
  double cos = 1;
  double sin = 0;
};

// For an escapement in tenths of a degree; exact for the right angles, so
// that such text stays on whole pixels.
Direction DirectionOf(int escapement);

// Text coordinates around the reference point: u along the baseline, v across
// it pointing down the glyphs.
struct TextFrame {
  PointF origin;
  Direction dir;
  PointF at(double u, double v) const {
    return {origin.x + u * dir.cos + v * dir.sin, origin.y - u * dir.sin + v * dir.cos};
  }
};

// Where a text goes: its frame, where it starts along the baseline and where
// the baseline lies across it (both from the reference point), and its width.
struct Placement {
  TextFrame frame;
  double start = 0;
  double baseline = 0;
  int width = 0;

  // The band between v0 and v1 across the baseline (0 is the baseline,
  // positive below it), along the whole width.
  Quad band(double v0, double v1) const;
};

// Text of `width` pixels in a font of metrics `m` at reference point `ref`
// with the alignment flags of font.h.
Placement PlaceText(int width, const TextMetrics& m, Point ref, int escapement, unsigned align);

// Where the current position goes after text drawn with kTaUpdateCp: to the
// far end of left-aligned text, to the near end of right-aligned text;
// centred text leaves it.
Point NextPosition(const Placement& p, unsigned align);

// The underline and strike-out bars the font asks for.
std::vector<Quad> BarsOf(const LogFont& font, const TextMetrics& m, const Placement& p);

}  // namespace gdi
