#include "import/clip_art_import.h"

#include <cmath>
#include <optional>
#include <string>

#include "canvas/float_image.h"
#include "editor/canvas_snapshot.h"
#include "editor/editor_state.h"
#include "editor/import_state.h"
#include "import/wait_cursor.h"
#include "import/wmf_import_dialog.h"
#include "platform/codecs/bmp.h"
#include "platform/gdi/dc.h"
#include "platform/ui/error.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal.h"
#include "platform/wmf/metafile.h"
#include "platform/wmf/player.h"
#include "templates/label_canvas.h"

namespace vellix {
namespace {

// In the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundDouble(double v) { return static_cast<int>(std::nearbyint(v)); }

// The shorter side when the longer one becomes 450: the side grows or
// shrinks by as many hundredths of itself as the other side did.
int FitOtherSide(int longer, int other) {
  // For 900 x 300 the step is 9, the change 450 / 9 * 3 = 150, and the other side becomes 150. For
  // 300 x 100 the change is 150 / 3 * 1 = 50, and it grows to 150 as well.
  const double step = longer * 0.01;
  const double change = std::abs(kClipArtFit - longer) / step * (other * 0.01);
  return longer <= kClipArtFit ? other + RoundDouble(change) : other - RoundDouble(change);
}

constexpr std::size_t kShortestChoice = 5;

}  // namespace

PictureSize FitClipArt(int nativeWidth, int nativeHeight, int percent) {
  // A side of 0 would make the step in FitOtherSide 0 and divide by it.
  const int w = std::max(nativeWidth, 1), h = std::max(nativeHeight, 1);
  const PictureSize fit = w >= h ? PictureSize{kClipArtFit, FitOtherSide(w, h)}
                                 : PictureSize{FitOtherSide(h, w), kClipArtFit};
  // At 50 percent a 450 x 150 fit gives 225 x 75. A thin side can round to 0 at a low percent.
  return {RoundDouble(percent * (fit.width * 0.01)), RoundDouble(percent * (fit.height * 0.01))};
}

FloatHalves WhiteSeeThrough(const gdi::Bitmap& picture) {
  FloatHalves halves{picture, picture};
  for (gdi::Color& pixel : halves.colour.pixels())
    if (pixel == gdi::kWhite) pixel = gdi::kBlack;
  for (gdi::Color& pixel : halves.mask.pixels())
    if (pixel != gdi::kWhite) pixel = gdi::kBlack;
  return halves;
}

bool BuildClipArtFloat(EditorState& state) {
  WaitCursor hourglass;
  const std::string& file = ImportVariables(state).ChosenFile;
  const int w = std::max(state.FloatWidth, 1), h = std::max(state.FloatHeight, 1);
  std::string error;
  const auto metafile = wmf::LoadMetafileFile(file, error);
  if (!metafile) {
    hourglass.restore();
    platform::MessageBox(platform::MessageKind::Warning, error);
    return false;
  }
  // The data bitmap gives the floating image its format; every pixel is
  // drawn over below, and ours are always 32-bit, so only its presence counts.
  const std::string format = state.AppDir + "a2.kdt";
  // The reader's message names the file and says why already.
  if (!codecs::ReadBmpFile(format, error)) throw platform::Error(error);
  gdi::Bitmap scratch(w, h);
  gdi::DeviceContext dc(scratch);
  wmf::PlayMetafile(*metafile, dc, gdi::Rect{0, 0, w, h});
  const FloatHalves halves = WhiteSeeThrough(scratch);
  return PrepareFloat(state, halves.colour, halves.mask);
}

void ImportClipArtCommand(EditorState& state, ClipArtImportDialog& clipArtImport) {
  ImportState& import = ImportVariables(state);
  std::optional<ClipArtChoice> chosen;
  {
    DialogOverCanvas over(state);
    chosen = clipArtImport.run();
  }
  import.ChosenFile = chosen ? chosen->file : std::string();
  if (chosen) {
    state.FloatWidth = chosen->width;
    state.FloatHeight = chosen->height;
  }
  if (import.ChosenFile.size() < kShortestChoice) return;
  BuildClipArtFloat(state);
}

}  // namespace vellix
