#pragma once
#include "platform/gdi/geometry.h"

namespace wmf {

// Map modes as a metafile's SetMapMode record numbers them.
enum class MapMode { Text = 1, LoMetric, HiMetric, LoEnglish, HiEnglish, Twips, Isotropic, Anisotropic };

// Where logical coordinates of the records land on the device. A metafile's
// own window and viewport map logical units to picture units, the units of
// the frame; the frame then is stretched onto the destination rectangle, as
// a picture object draws a metafile, its first and last logical units on
// the destination's edges (the frame is inclusive). The viewport and the
// window both start as the frame, so a metafile that sets only its window
// (as clip art does) is stretched from that window onto the destination.
struct Mapping {
  MapMode mode = MapMode::Anisotropic;
  gdi::Point windowOrg;
  gdi::Point windowExt{1, 1};
  gdi::Point viewportOrg;
  gdi::Point viewportExt{1, 1};

  // Picture units to device pixels (fixed for one playback).
  double frameLeft = 0, frameTop = 0, scaleX = 1, scaleY = 1, destLeft = 0, destTop = 0;
  // Units per inch of picture units, for the fixed map modes.
  double pictureUnitsPerInch = 96;

  Mapping() = default;
  Mapping(const gdi::Rect& frame, const gdi::Rect& dest, double unitsPerInch);

  // Logical to device, rounded to the nearest pixel (halves up).
  gdi::Point toDevice(int x, int y) const;
  // Logical lengths along x and y as device lengths (sign kept).
  double lengthX(double dx) const { return dx * factorX(); }
  double lengthY(double dy) const { return dy * factorY(); }

 private:
  double factorX() const;
  double factorY() const;
};

// Rounds a device coordinate to the nearest integer, halves up, kept within
// the range the raster layer can work with.
int RoundCoordinate(double v);

}  // namespace wmf
