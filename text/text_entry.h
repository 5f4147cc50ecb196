#pragma once

namespace vellix {

struct EditorState;

// Standard text: typed in place on the canvas. While an entry is open
// (TextPending) the canvas shows the snapshot taken when it started plus the
// text typed so far and the caret.

// The press action of tool 82 at (x, y): snapshot, open an empty entry whose
// baseline lies 10 pixels above the click, draw the caret. The caller then
// gives the keyboard focus to the main window.
void StartTextEntry(EditorState& state, int x, int y);

// One typed single-byte character while an entry is open: 8 removes the last
// character, 13 commits, anything else is appended; at most 254 characters
// are typed, further ones (Enter included) are ignored.
void TypeTextKey(EditorState& state, unsigned char ch);

// Draws the pending text for good (over the restored snapshot, without the
// caret) and ends the entry. Takes no snapshot, so Undo removes the text.
// The commit rule (text/pending_text.h, CommitPendingText) calls it for
// every command that ends an open entry.
void CommitText(EditorState& state);

// The caret: a one-pixel black line from (CaretX, CaretTop) down CaretHeight pixels.
void DrawTextCaret(EditorState& state);

// The main window's key preview: hands the character to TypeTextKey while
// an entry is open, else does nothing. The key is not consumed.
void HandleTypedKey(EditorState& state, unsigned char key);

}  // namespace vellix
