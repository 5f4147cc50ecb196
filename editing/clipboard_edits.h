#pragma once
#include "platform/gdi/bitmap.h"

namespace vellix {

struct EditorState;

// The Edit menu's clipboard commands, on the desktop clipboard
// (platform::TheClipboard()) in its standard bitmap format.

// "Copy": the marked area, right and bottom edges excluded, goes onto the
// clipboard. The marquee ends; Lighten and Darken steps made inside it stay
// on the canvas and are part of the copy. An empty area leaves the clipboard
// as it was.
void CopyCommand(EditorState& state);

// "Cut": as Copy, and the copied area is painted white.
void CutCommand(EditorState& state);

// "Paste" and "Paste Transparent": the clipboard's picture becomes the
// floating image (tool 51), placed with the next press on the canvas. With
// no picture on the clipboard nothing happens; one that cannot be read (too
// large) is reported and nothing else happens.
void PasteCommand(EditorState& state);
void PasteTransparentCommand(EditorState& state);

// Makes `picture` the floating image: both halves the picture for an opaque
// paste; for a transparent one the pixels of the top-left pixel's colour are
// see-through (black in the colour half, white in the mask half, every other
// mask pixel black). The hourglass shows until the pointer next moves over
// a window that sets its own cursor.
void BuildPasteFloat(EditorState& state, const gdi::Bitmap& picture, bool transparent);

}  // namespace vellix
