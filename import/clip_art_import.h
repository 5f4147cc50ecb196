#pragma once
#include "import/picture_import.h"

namespace vellix {

struct EditorState;
class ClipArtImportDialog;

// The longer side of the preview area the clip art is fitted to.
constexpr int kClipArtFit = 450;

// The size a metafile of its natural W x H previews at with the size bar at
// `percent`: the longer side (a square counts as wide) fitted to 450 pixels
// keeping the proportion, then `percent` of that, in doubles rounded half
// to even at each step, as the dialog has always worked it out.
PictureSize FitClipArt(int nativeWidth, int nativeHeight, int percent);

// The floating image's halves from the clip art drawn on white: white is
// see-through (black in the colour half, white in the mask half), every
// other colour covers the canvas (black in the mask half).
FloatHalves WhiteSeeThrough(const gdi::Bitmap& picture);

// Plays ChosenFile stretched into FloatWidth x FloatHeight on white and
// prepares it as the floating image with white see-through, under the
// hourglass. The floating image takes its format from the data bitmap
// "a2.kdt"; when that cannot be read the platform's file error is thrown
// and nothing changes. A metafile that cannot be read is reported in a
// warning and leaves the floating image and the tool as they were.
bool BuildClipArtFloat(EditorState& state);

// MainWindow.onImportClipArtChosen ("Import &WMF Clip Art..."): the snapshot
// saved; the clip-art dialog modally; the canvas panel repainted and the
// snapshot restored; ChosenFile := the metafile chosen (empty for none),
// FloatWidth and FloatHeight its size; with a metafile chosen,
// BuildClipArtFloat makes it the floating image (tool 51).
void ImportClipArtCommand(EditorState& state, ClipArtImportDialog& clipArtImport);

}  // namespace vellix
