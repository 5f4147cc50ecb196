/*
 * Sizes a paper's page in pixels within a box made for Letter, and derives the whole
 * pixels-per-inch scales from that size.
 */
#include "templates/sketch_paper.h"

#include <algorithm>
#include <cmath>

namespace vellix {
namespace {

int Round(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

SketchPage FitPaperInBox(PaperInches paper, bool landscape, int boxAcross, int boxDown) {
  const double letterAcross = landscape ? kLetterInches.height : kLetterInches.width;
  const double letterDown = landscape ? kLetterInches.width : kLetterInches.height;
  const double across = landscape ? paper.height : paper.width;
  const double down = landscape ? paper.width : paper.height;
  // Written as negations so that NaN sides also fall back to Letter.
  if (!(across > 0) || !(down > 0)) return FitPaperInBox(kLetterInches, landscape, boxAcross, boxDown);
  // Letter's scale, which may differ across and down, then shrunk to fit.
  double width = across * boxAcross / letterAcross;
  double height = down * boxDown / letterDown;
  // Upright 8.5 x 14 paper in a 170 x 220 box starts as 170 x 280; shrunk by 220/280 it becomes
  // 134 x 220 at 16 pixels per inch.
  const double shrink = std::min({1.0, boxAcross / width, boxDown / height});
  width *= shrink;
  height *= shrink;
  return {Round(width), Round(height), Round(width / across), Round(height / down)};
}

}  // namespace vellix
