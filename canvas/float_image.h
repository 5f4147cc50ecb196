#pragma once
#include "platform/gdi/bitmap.h"

namespace vellix {

struct EditorState;

// The floating image (tool 51): a picture that paste and the imports
// prepare, that follows the pointer from a press on the canvas to the
// release and is dropped there.
//
// FloatImage is 2 x FloatWidth wide: its left half is the colour part, ORed
// onto the background; its right half the mask part, ANDed onto the
// background first. Where the mask is white and the colour black the canvas
// shows through; where the mask is black the colour alone shows; a mask
// equal to the colour gives an opaque picture.

// Makes `colour` the floating image with `mask` as its mask half, sized
// FloatWidth x FloatHeight from `colour`, with a fresh FloatScratch; the
// tool in force is kept in ToolBeforeFloat and CurrentTool becomes 51. Mask
// pixels missing from a smaller mask count as black, so the colour shows
// there. A picture that replaces a floating image still waiting keeps the
// tool from before the first one. An empty picture changes nothing and
// returns false.
bool PrepareFloat(EditorState& state, const gdi::Bitmap& colour, const gdi::Bitmap& mask);

// The same for an opaque picture: its mask is the picture itself.
bool PrepareFloat(EditorState& state, const gdi::Bitmap& colour);

// Moves the floating image's centre from (oldX, oldY) to (x, y): the canvas
// under the old place comes back from the snapshot, and the picture is
// composed over the snapshot at the new place. The picture's top-left is
// (x - FloatWidth div 2, y - FloatHeight div 2), so an even width has one
// more column left of the centre than right of it.
void MoveFloat(EditorState& state, int x, int y, int oldX, int oldY);

// The press with the floating image: a snapshot, then the picture centred
// on (x, y). The snapshot is the canvas without the picture, so an Undo
// right after the drop removes it.
void StartFloat(EditorState& state, int x, int y);

// The release at (x, y): the picture moves there from DragLast and stays;
// the tool from before the picture comes back.
void DropFloat(EditorState& state, int x, int y);

// A press outside the canvas while the picture waits: its bitmaps are freed
// and no tool is active.
void AbandonFloat(EditorState& state);

}  // namespace vellix
