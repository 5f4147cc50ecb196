#pragma once

namespace vellix {

// A paper's sides in inches, upright (width the shorter).
struct PaperInches {
  double width = 8.5;
  double height = 11;
};
inline constexpr PaperInches kLetterInches{};

// The page of a sheet's sketch: a box made for a Letter page (`boxAcross` by
// `boxDown` pixels, upright or on its side) holds `paper` turned the same
// way, at the box's scale, shrunk where the paper would not fit. Letter
// fills the box exactly. The scales are whole pixels per inch, rounded.
struct SketchPage {
  int width = 0, height = 0;
  int sx = 0, sy = 0;
};
SketchPage FitPaperInBox(PaperInches paper, bool landscape, int boxAcross, int boxDown);

}  // namespace vellix
