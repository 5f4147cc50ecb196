#pragma once

namespace vellix {

struct EditorState;

// Which items of the Edit menu are enabled. Undo and Clear always are.
struct EditMenuItems {
  bool undo = true;
  bool clear = true;
  bool copy = false;
  bool cut = false;
  bool paste = false;
  bool pasteTransparent = false;
  bool flip = false;
  bool mirror = false;
  bool special = false;  // the submenu of Monochrome, Lighten and Darken
  friend bool operator==(const EditMenuItems&, const EditMenuItems&) = default;
};

// The Edit menu opens: an open text entry is drawn for good; then the two
// pastes are enabled exactly when the clipboard holds a picture, and Copy,
// Cut, Flip, Mirror and Special exactly while a marquee is shown.
EditMenuItems EditMenuOpening(EditorState& state);

}  // namespace vellix
