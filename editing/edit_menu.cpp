/*
 * Works out the Edit menu's enabled items afresh at each opening, from the clipboard and
 * MarqueeShown, once open text is committed.
 */
#include "editing/edit_menu.h"

#include "editor/editor_state.h"
#include "platform/ui/clipboard.h"
#include "text/pending_text.h"

namespace vellix {

EditMenuItems EditMenuOpening(EditorState& state) {
  CommitPendingText(state);
  EditMenuItems items;
  items.paste = items.pasteTransparent = platform::TheClipboard().hasImage();
  items.copy = items.cut = items.flip = items.mirror = items.special = state.MarqueeShown;
  return items;
}

}  // namespace vellix
