#pragma once

namespace vellix {

struct EditorState;

// The text tools' own variables. The style controls of the Text palette
// (the number shown in sizeList, the down state of boldButton, italicButton and
// underlineButton) are mirrored here by the main window, so that every text
// drawing reads them without reaching into the window.
struct TextState {
  // The open Standard text entry: left end and baseline of the text.
  int TextX = 0;
  int TextY = 0;
  // The caret line: x, first row and length in pixels.
  int CaretX = 0;
  int CaretTop = 0;
  int CaretHeight = 0;
  // Timer ticks of the rotated-text dialog since the program started; never reset.
  int RotatorTicks = 0;

  // Mirrors of the font controls.
  int TextSize = 14;  // point size shown in sizeList
  bool BoldDown = false;
  bool ItalicDown = false;
  bool UnderlineDown = false;
};

// The text variables of the editor state.
TextState& TextVariables(EditorState& state);

}  // namespace vellix
