#pragma once

namespace vellix {

struct EditorState;

// A Standard text entry still open on the canvas (TextPending) is drawn for
// good and closed. The canvas press, the press outside the canvas and the
// last step of DismissMarquee all end an open entry this way.
void CommitPendingText(EditorState& state);

}  // namespace vellix
