/*
 * Computes text positions as offsets along and across the baseline, then turns them into device
 * points through the frame. PlaceText comes first, since BarsOf and NextPosition read its
 * Placement. Coordinates stay fractional until NextPosition rounds them.
 */
#include "platform/gdi/text_layout.h"

#include <cmath>
#include <numbers>

namespace gdi {

namespace {

double StartOf(unsigned align, int width) {
  // kTaCenter doubles as the mask because it includes the kTaRight bit, so the masked value must
  // be compared whole.
  switch (align & kTaCenter) {
    case kTaRight: return -width;
    // Integer halving: width 5 starts at -2, leaving 3 pixels past the reference point.
    case kTaCenter: return -(width / 2);
    default: return 0;
  }
}

double BaselineOf(unsigned align, const TextMetrics& m) {
  switch (align & kTaBaseline) {
    case kTaBaseline: return 0;
    case kTaBottom: return -m.descent;
    default: return m.ascent;
  }
}

}  // namespace

Direction DirectionOf(int escapement) {
  // Adding a full turn brings negative angles into 0..3599: -900 becomes 2700, an exact case
  // below.
  const int a = (escapement % 3600 + 3600) % 3600;
  switch (a) {
    case 0: return {1, 0};
    case 900: return {0, 1};
    case 1800: return {-1, 0};
    case 2700: return {0, -1};
    default: break;
  }
  const double r = a * std::numbers::pi / 1800.0;
  return {std::cos(r), std::sin(r)};
}

Quad Placement::band(double v0, double v1) const {
  const double end = start + width;
  v0 += baseline, v1 += baseline;
  return {{frame.at(start, v0), frame.at(end, v0), frame.at(end, v1), frame.at(start, v1)}};
}

Placement PlaceText(int width, const TextMetrics& m, Point ref, int escapement, unsigned align) {
  Placement p;
  p.frame = {{static_cast<double>(ref.x), static_cast<double>(ref.y)}, DirectionOf(escapement)};
  p.width = width;
  p.start = StartOf(align, width);
  p.baseline = BaselineOf(align, m);
  return p;
}

Point NextPosition(const Placement& p, unsigned align) {
  const unsigned h = align & kTaCenter;
  const double u = h == kTaCenter ? 0 : h == kTaRight ? -p.width : p.width;
  const PointF at = p.frame.at(u, 0);
  return {static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))};
}

std::vector<Quad> BarsOf(const LogFont& font, const TextMetrics& m, const Placement& p) {
  std::vector<Quad> bars;
  if (font.underline)
    bars.push_back(p.band(m.underlineTop, m.underlineTop + m.underlineThickness));
  // strikeOutTop is measured upwards from the baseline while v grows downwards, hence the
  // negation.
  if (font.strikeOut)
    bars.push_back(p.band(-m.strikeOutTop, -m.strikeOutTop + m.strikeOutThickness));
  return bars;
}

}  // namespace gdi
