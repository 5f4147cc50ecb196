#pragma once
#include <string>

namespace vellix {

struct EditorState;

// The font controls of the Text palette: the font list fontList and the
// style buttons boldButton, italicButton and underlineButton. The window calls these
// from the controls' events; the drawing reads the result through TextFont.

enum class TextStyle { Bold, Italic, Underline };

// A face chosen in fontList (flistboxClick): a shown marquee is removed by a
// restore, an open entry is committed, then FontFace := name. The window
// then moves the keyboard focus to textChoice.
void ChooseFontFace(EditorState& state, const std::string& name);

// A press on a style button (bold, italic or underline): an open entry is
// committed, so the text already typed keeps its old style.
void StyleButtonPressed(EditorState& state);

// A style button toggled (clicked): a shown marquee is removed by a
// restore; the new down state takes effect at the next drawing.
void StyleButtonToggled(EditorState& state, TextStyle style, bool down);

}  // namespace vellix
