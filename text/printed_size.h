#pragma once
#include <string>

namespace vellix {

// Standard text's size is in screen points on the magnified canvas; what
// it prints at depends on how many canvas pixels the label's height takes.
// The printed size in points of text of `screenPoints` on a canvas
// `canvasHeight` pixels high showing a label `labelHeight` inches high.
double PrintedPoints(int screenPoints, int canvasHeight, float labelHeight);

// "prints at 2.2 pt", one decimal; empty when the canvas has no size yet.
std::string PrintedSizeText(int screenPoints, int canvasHeight, float labelHeight);

}  // namespace vellix
