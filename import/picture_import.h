#pragma once
#include <string>

#include "platform/gdi/bitmap.h"

namespace vellix {

struct EditorState;
class PictureImportDialog;

struct PictureSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const PictureSize&, const PictureSize&) = default;
};

// The size an imported picture of w x h takes on a canvas panel of cw x ch,
// in 4-byte floats rounded half to even: a picture wider than the panel is
// brought to 80 % of its width, then one still taller than the panel to 80 %
// of its height, keeping its proportions; a picture that fits keeps its size.
PictureSize FitPictureToCanvas(int w, int h, int cw, int ch);

// The floating image's two halves from the picture drawn at its fitted size:
// in the colour half every pixel of the top-left colour becomes black; the
// mask half is the picture itself. Composed over the canvas, the top-left
// colour shows the canvas ANDed with it: white is see-through.
struct FloatHalves {
  gdi::Bitmap colour;
  gdi::Bitmap mask;
};
FloatHalves TopLeftSeeThrough(const gdi::Bitmap& picture);

// Decodes ChosenFile, fits it to the canvas panel (CanvasWidth x
// CanvasHeight), stretches it to that size and prepares it as the floating
// image with its top-left colour see-through, under the hourglass. A file
// that cannot be decoded is reported in a warning and leaves the floating
// image and the tool as they were; returns whether a picture was prepared.
bool BuildPictureFloat(EditorState& state);

// MainWindow.onImportPictureChosen ("&Import..."): the snapshot saved; the
// picture dialog modally; the canvas panel repainted and the snapshot
// restored; ChosenFile := the file chosen (empty for none); with a file
// chosen, BuildPictureFloat makes it the floating image (tool 51, the tool
// before it kept in ToolBeforeFloat).
void ImportPictureCommand(EditorState& state, PictureImportDialog& pictureImport);

}  // namespace vellix
