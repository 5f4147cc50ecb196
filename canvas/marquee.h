#pragma once

namespace vellix {

struct EditorState;

// The dotted selection marquee drawn around SelectionRect after a scissors
// drag, and the step that removes it before other commands.

// Draws five nested dotted blue frames by XOR, the innermost on the
// selection's edge pixels (drawing them again removes them); then normalises
// SelectionRect, clamps its right and bottom to CanvasWidth - 1 and
// CanvasHeight - 1 (left and top are kept) and sets MarqueeShown.
void DrawMarquee(EditorState& state);

// The three steps of DismissMarquee; handlers run all of them or the ones
// named.
enum DismissStep : unsigned {
  kKeepSelectionEdits = 1,  // 1. edits made inside the marquee go into the snapshot
  kRemoveMarquee = 2,       // 2. a marquee still shown is removed by a restore
  kCommitPendingText = 4,   // 3. an open text entry is drawn for good
};
constexpr unsigned kAllDismissSteps = kKeepSelectionEdits | kRemoveMarquee | kCommitPendingText;

// Settles the canvas before a command: runs the steps in `steps`, in order.
void DismissMarquee(EditorState& state, unsigned steps = kAllDismissSteps);

}  // namespace vellix
