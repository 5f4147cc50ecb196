#include "platform/wmf/mapping.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace wmf {

namespace {

constexpr double kCoordinateLimit = 1 << 27;

// Units per inch of the fixed map modes, which count y upwards.
double UnitsPerInch(MapMode m) {
  switch (m) {
    case MapMode::LoMetric: return 254;
    case MapMode::HiMetric: return 2540;
    case MapMode::LoEnglish: return 100;
    case MapMode::HiEnglish: return 1000;
    case MapMode::Twips: return 1440;
    default: return 0;
  }
}

// The logical units the destination spans. The frame is inclusive, as an
// enhanced metafile's frame is: its first and last units land on the
// destination's edges, so a frame n units wide spans n - 1 of them.
double Span(int frameSide) { return frameSide > 1 ? frameSide - 1 : 1; }

}  // namespace

int RoundCoordinate(double v) {
  if (!(v == v)) return 0;
  return static_cast<int>(std::floor(std::clamp(v, -kCoordinateLimit, kCoordinateLimit) + 0.5));
}

Mapping::Mapping(const gdi::Rect& frame, const gdi::Rect& dest, double unitsPerInch)
    : windowOrg{frame.left, frame.top},
      windowExt{frame.width(), frame.height()},
      viewportOrg{frame.left, frame.top},
      viewportExt{frame.width(), frame.height()},
      frameLeft(frame.left),
      frameTop(frame.top),
      scaleX(static_cast<double>(dest.width()) / Span(frame.width())),
      scaleY(static_cast<double>(dest.height()) / Span(frame.height())),
      destLeft(dest.left),
      destTop(dest.top),
      pictureUnitsPerInch(unitsPerInch) {}

// Picture units per logical unit, window to viewport.
double Mapping::factorX() const {
  if (mode == MapMode::Text) return scaleX;
  if (const double u = UnitsPerInch(mode)) return pictureUnitsPerInch / u * scaleX;
  if (windowExt.x == 0) return 0;
  double fx = static_cast<double>(viewportExt.x) / windowExt.x;
  if (mode == MapMode::Isotropic && windowExt.y != 0) {
    const double fy = static_cast<double>(viewportExt.y) / windowExt.y;
    if (std::abs(fy) < std::abs(fx)) fx = std::copysign(std::abs(fy), fx);
  }
  return fx * scaleX;
}

double Mapping::factorY() const {
  if (mode == MapMode::Text) return scaleY;
  if (const double u = UnitsPerInch(mode)) return -pictureUnitsPerInch / u * scaleY;
  if (windowExt.y == 0) return 0;
  double fy = static_cast<double>(viewportExt.y) / windowExt.y;
  if (mode == MapMode::Isotropic && windowExt.x != 0) {
    const double fx = static_cast<double>(viewportExt.x) / windowExt.x;
    if (std::abs(fx) < std::abs(fy)) fy = std::copysign(std::abs(fx), fy);
  }
  return fy * scaleY;
}

gdi::Point Mapping::toDevice(int x, int y) const {
  const double px = (viewportOrg.x - frameLeft) * scaleX + (x - windowOrg.x) * factorX();
  const double py = (viewportOrg.y - frameTop) * scaleY + (y - windowOrg.y) * factorY();
  return {RoundCoordinate(destLeft + px), RoundCoordinate(destTop + py)};
}

}  // namespace wmf
