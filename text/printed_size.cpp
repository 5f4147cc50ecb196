/*
 * Converts on-screen text size to printed size: 14 points are 19 pixels, which at 4 pixels per
 * printed point gives 4.75.
 */
#include "text/printed_size.h"

#include <cstdio>

#include "fields/field_layout.h"
#include "text/text_font.h"

namespace vellix {

double PrintedPoints(int screenPoints, int canvasHeight, float labelHeight) {
  return PointsToPixels(screenPoints) / static_cast<double>(PointPixels(canvasHeight, labelHeight));
}

std::string PrintedSizeText(int screenPoints, int canvasHeight, float labelHeight) {
  // Without a height there is no scale to divide by.
  if (canvasHeight <= 0 || labelHeight <= 0) return {};
  char text[48];
  std::snprintf(text, sizeof text, "prints at %.1f pt", PrintedPoints(screenPoints, canvasHeight, labelHeight));
  return text;
}

}  // namespace vellix
