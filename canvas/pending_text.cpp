#include "canvas/pending_text.h"

#include "app/editor_state.h"

namespace vellix {

// Only the text tool opens an entry; its CommitText, which draws the typed
// text, is called here once that tool is built. Until then no entry is ever
// open and closing one is all there is to do.
void CommitPendingText(EditorState& state) {
  if (!state.TextPending) return;
  state.TextPending = false;
}

}  // namespace vellix
