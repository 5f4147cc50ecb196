/*
 * Turns a fill number into what is needed to paint it. A table built at compile time maps each
 * number to an entry, and FindFill is the bounds-checked way in. MakeFillBrush looks the entry up
 * and makes a brush from it, for a pattern by reading and recolouring its tile file first.
 * Gradients and the texture get no brush, so callers must paint those by other means.
 */
#include "shapes/fill_styles.h"

#include <array>

#include "editor/editor_state.h"
#include "platform/codecs/bmp.h"
#include "platform/ui/error.h"

namespace vellix {
namespace {

using gdi::HatchStyle;

constexpr FillEntry Plain(FillKind kind) { return {kind, HatchStyle::Horizontal, 0, {}, false}; }
constexpr FillEntry Hatch(HatchStyle h) { return {FillKind::Hatch, h, 0, {}, false}; }
constexpr FillEntry Gradient(GradientSweep sweep, bool darkestFirst) {
  return {FillKind::Gradient, HatchStyle::Horizontal, 0, sweep, darkestFirst};
}

// Fills 32..39 in catalogue order: the sweep and whether its darkest band is
// where the sweep starts.
constexpr std::array<FillEntry, 8> kGradients = {
    Gradient(GradientSweep::LeftToRight, true),    // 32: darkest at the left
    Gradient(GradientSweep::LeftToRight, false),   // 33: at the right
    Gradient(GradientSweep::TopToBottom, true),    // 34: at the top
    Gradient(GradientSweep::TopToBottom, false),   // 35: at the bottom
    Gradient(GradientSweep::DownDiagonal, true),   // 36: at the top-left
    Gradient(GradientSweep::UpDiagonal, false),    // 37: at the top-right
    Gradient(GradientSweep::UpDiagonal, true),     // 38: at the bottom-left
    Gradient(GradientSweep::DownDiagonal, false),  // 39: at the bottom-right
};

// The index is the fill number itself, so moving an entry changes what a stored FillStyle means.
constexpr std::array<FillEntry, kFillStyleCount> BuildCatalogue() {
  std::array<FillEntry, kFillStyleCount> t{};
  t[0] = Plain(FillKind::None);
  t[1] = Plain(FillKind::Solid);
  t[2] = Hatch(HatchStyle::Horizontal);
  t[3] = Hatch(HatchStyle::Vertical);
  t[4] = Hatch(HatchStyle::Cross);
  t[5] = Hatch(HatchStyle::BDiagonal);  // rising: lower left to upper right
  t[6] = Hatch(HatchStyle::FDiagonal);  // falling: upper left to lower right
  t[7] = Hatch(HatchStyle::DiagCross);
  // Tile n is fill 8 + n: tiles 0..23 take fills 8..31, and the gradients follow directly at 32.
  for (int n = 0; n < kPatternTileCount; ++n)
    t[kFirstPatternFill + n] = {FillKind::Pattern, HatchStyle::Horizontal, n, {}, false};
  for (std::size_t g = 0; g < kGradients.size(); ++g) t[32 + g] = kGradients[g];
  t[40] = Plain(FillKind::Texture);
  return t;
}

constexpr std::array<FillEntry, kFillStyleCount> kCatalogue = BuildCatalogue();

bool IsBlack(gdi::Color c) { return gdi::PixelOf(c) == gdi::kBlack; }

}  // namespace

std::optional<FillEntry> FindFill(int fill) {
  if (fill < 0 || fill >= kFillStyleCount) return std::nullopt;
  return kCatalogue[static_cast<std::size_t>(fill)];
}

std::string PatternFileName(int pattern) {
  // Pads to two digits: 7 gives "pa07.kdt" and 12 gives "pa12.kdt".
  return (pattern < 10 ? "pa0" : "pa") + std::to_string(pattern) + ".kdt";
}

gdi::Bitmap LoadPatternTile(const std::string& path, gdi::Color fore, gdi::Color back) {
  std::string error;
  const std::optional<gdi::Bitmap> file = codecs::ReadBmpFile(path, error);
  // An empty picture is refused as well, because its width and height are divisors in the loop
  // below. The reader may have left no message in that case, hence the text made here.
  if (!file || file->empty())
    throw platform::Error(error.empty() ? "Cannot read picture \"" + path + "\"." : error);
  fore = gdi::PixelOf(fore);
  back = gdi::PixelOf(back);
  gdi::Bitmap tile(kPatternTileSize, kPatternTileSize);
  // The modulo repeats a smaller file and cuts a larger one: with a 4 x 4 file, tile pixel (5, 6)
  // comes from file pixel (1, 2).
  for (int y = 0; y < kPatternTileSize; ++y)
    for (int x = 0; x < kPatternTileSize; ++x)
      tile.set(x, y, IsBlack(file->at(x % file->width(), y % file->height())) ? fore : back);
  return tile;
}

std::optional<gdi::Brush> MakeFillBrush(const EditorState& state, int fill, gdi::Bitmap& scratch,
                                        gdi::Color colour) {
  const std::optional<FillEntry> entry = FindFill(fill);
  if (!entry) return std::nullopt;
  switch (entry->kind) {
    // A hollow brush is still a brush, unlike the empty result for fills that have none.
    case FillKind::None: return gdi::Brush::Hollow();
    case FillKind::Solid: return gdi::Brush::Solid(colour);
    case FillKind::Hatch: return gdi::Brush::Hatch(entry->hatch, colour);
    case FillKind::Pattern: {
      // The tile goes into the caller's bitmap, not a local one, so it lasts beyond this call.
      scratch = LoadPatternTile(state.AppDir + PatternFileName(entry->pattern),
                                state.PrimaryColor, state.SecondaryColor);
      return gdi::Brush::Pattern(scratch);
    }
    case FillKind::Gradient:
    case FillKind::Texture: break;
  }
  return std::nullopt;
}

void ApplyFillBackground(gdi::DeviceContext& dc, int fill) {
  if (fill < kFirstPatternFill) dc.SetBkMode(gdi::BkMode::Transparent);
}

}  // namespace vellix
