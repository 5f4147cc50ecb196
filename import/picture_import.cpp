/*
 * Brings a picture file onto the canvas as the floating image. ImportPictureCommand runs the
 * dialog, stores its answer in ImportState's ChosenFile and calls BuildPictureFloat, which reads
 * the path back from there, decodes, fits and stretches the picture, splits it with
 * TopLeftSeeThrough and passes both halves to PrepareFloat. ChosenFile must therefore be set
 * before BuildPictureFloat runs.
 */
#include "import/picture_import.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "canvas/float_image.h"
#include "editor/canvas_snapshot.h"
#include "editor/editor_state.h"
#include "editor/import_state.h"
#include "import/picture_import_dialog.h"
#include "import/wait_cursor.h"
#include "platform/codecs/picture_decoder.h"
#include "platform/gdi/dc.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal.h"
#include "templates/label_canvas.h"

namespace vellix {
namespace {

int RoundFloat(float v) { return static_cast<int>(std::nearbyint(v)); }

// A name shorter than this is no file: the dialog chose nothing.
constexpr std::size_t kShortestChoice = 5;

}  // namespace

PictureSize FitPictureToCanvas(int w, int h, int cw, int ch) {
  if (cw < w) {
    const float t = static_cast<float>(cw) * 0.8f;
    // The height comes first because the ratio needs the old width. A 1000 x 2000 picture on a 500
    // x 400 panel becomes 400 x 800 here, then 160 x 320 in the height step.
    h = RoundFloat(static_cast<float>(h) / (static_cast<float>(w) / t));
    w = RoundFloat(t);
  }
  if (ch < h) {
    const float t = static_cast<float>(ch) * 0.8f;
    w = RoundFloat(static_cast<float>(w) / (static_cast<float>(h) / t));
    h = RoundFloat(t);
  }
  return {w, h};
}

FloatHalves TopLeftSeeThrough(const gdi::Bitmap& picture) {
  FloatHalves halves{picture, picture};
  // An empty picture has no corner pixel to read.
  if (picture.empty()) return halves;
  const gdi::Color t = picture.at(0, 0);
  for (gdi::Color& pixel : halves.colour.pixels())
    if (pixel == t) pixel = gdi::kBlack;
  return halves;
}

bool BuildPictureFloat(EditorState& state) {
  WaitCursor hourglass;
  const std::string& file = ImportVariables(state).ChosenFile;
  std::string error;
  // Decoding may stop at the panel's size: the fitted picture is never larger.
  const auto decoded =
      codecs::DecodePictureFile(file, error, std::max(state.CanvasWidth, state.CanvasHeight));
  if (!decoded) {
    hourglass.restore();
    platform::MessageBox(platform::MessageKind::Warning, error);
    return false;
  }
  // The fit starts from the file's natural size, as the decoded bitmap may already be smaller.
  const PictureSize size =
      FitPictureToCanvas(decoded->naturalWidth, decoded->naturalHeight, state.CanvasWidth, state.CanvasHeight);
  // A picture squeezed below a pixel still shows as one.
  const int w = std::max(size.width, 1), h = std::max(size.height, 1);
  gdi::Bitmap scratch(w, h);
  gdi::DeviceContext dc(scratch);
  dc.SetStretchBltMode(gdi::StretchMode::ColorOnColor);
  const gdi::Bitmap& picture = decoded->bitmap;
  dc.StretchBlt(0, 0, w, h, picture, 0, 0, picture.width(), picture.height(), gdi::Rop3::SrcCopy);
  // The split follows the stretch, so the corner pixel of the fitted picture sets the see-through
  // colour.
  const FloatHalves halves = TopLeftSeeThrough(scratch);
  return PrepareFloat(state, halves.colour, halves.mask);
}

void ImportPictureCommand(EditorState& state, PictureImportDialog& pictureImport) {
  ImportState& import = ImportVariables(state);
  std::optional<std::string> chosen;
  {
    DialogOverCanvas over(state);
    chosen = pictureImport.run();
  }
  import.ChosenFile = chosen.value_or("");
  // ChosenFile has been replaced even after Cancel, so an earlier choice does not linger.
  if (import.ChosenFile.size() < kShortestChoice) return;
  BuildPictureFloat(state);
}

}  // namespace vellix
