#pragma once
#include <optional>
#include <string>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/brush.h"
#include "platform/gdi/dc.h"

namespace vellix {

struct EditorState;

// What a fill style paints with.
enum class FillKind { None, Solid, Hatch, Pattern, Gradient, Texture };

// The direction of a gradient's bands: left to right (vertical bands), top to
// bottom (horizontal bands), the diagonal from top-left to bottom-right, and
// the one from bottom-left to top-right.
enum class GradientSweep { LeftToRight, TopToBottom, DownDiagonal, UpDiagonal };

// One entry of the fill catalogue.
struct FillEntry {
  FillKind kind = FillKind::None;
  gdi::HatchStyle hatch = gdi::HatchStyle::Horizontal;  // Hatch
  int pattern = 0;                                       // Pattern: tile 0..23
  GradientSweep sweep = GradientSweep::LeftToRight;      // Gradient
  bool darkestFirst = false;  // Gradient: the darkest band where the sweep starts
};

inline constexpr int kFillStyleCount = 41;  // fills 0..40
inline constexpr int kFirstPatternFill = 8;
inline constexpr int kPatternTileCount = 24;
inline constexpr int kPatternTileSize = 8;

// The catalogue entry of a fill style; nothing outside 0..40.
std::optional<FillEntry> FindFill(int fill);

// "pa00.kdt" .. "pa23.kdt": the file of pattern tile n.
std::string PatternFileName(int pattern);

// Reads a pattern tile file and recolours it as an 8 x 8 tile: black pixels
// (RGB 0, 0, 0) become `fore`, all others `back`. A file of another size is
// repeated across the tile. Throws platform::Error with the reader's message
// when the file cannot be opened or read.
gdi::Bitmap LoadPatternTile(const std::string& path, gdi::Color fore, gdi::Color back);

// The brush of a fill style, in `colour` for solid and hatch fills. Pattern
// fills load their tile from AppDir into `scratch` and paint it in the two
// current colours (PrimaryColor on black, SecondaryColor elsewhere), whatever
// `colour` is. Gradients, the texture and unknown values have no brush.
// Throws platform::Error when a pattern file cannot be loaded.
std::optional<gdi::Brush> MakeFillBrush(const EditorState& state, int fill, gdi::Bitmap& scratch,
                                        gdi::Color colour);

// Fills below 8 (none, solid, hatches) are drawn on a transparent background,
// so the canvas shows between hatch lines; the others leave the mode as it is.
void ApplyFillBackground(gdi::DeviceContext& dc, int fill);

}  // namespace vellix
