/*
 * Settles pending text, then derives the Edit menu's enabled items from the clipboard and
 * MarqueeShown, without changing the marquee.
 */
#include "editing/edit_menu.h"

#include "app/editor_state.h"
#include "canvas/pending_text.h"
#include "platform/ui/clipboard.h"

namespace vellix {

EditMenuItems EditMenuOpening(EditorState& state) {
  CommitPendingText(state);
  EditMenuItems items;
  items.paste = items.pasteTransparent = platform::TheClipboard().hasImage();
  items.copy = items.cut = items.flip = items.mirror = items.special = state.MarqueeShown;
  return items;
}

}  // namespace vellix
