/*
 * Draws and closes an open text entry; without one it does nothing.
 */
#include "text/pending_text.h"

#include "editor/editor_state.h"
#include "text/text_entry.h"

namespace vellix {

void CommitPendingText(EditorState& state) {
  if (!state.TextPending) return;
  CommitText(state);
  state.TextPending = false;
}

}  // namespace vellix
