/*
 * Applies the font controls to the editor state, closing an open text entry before a new face
 * takes effect; style changes rely on the press handler having done so before the toggle.
 */
#include "text/font_controls.h"

#include "editor/canvas_snapshot.h"
#include "editor/editor_state.h"
#include "editor/text_state.h"
#include "templates/label_canvas.h"
#include "text/pending_text.h"

namespace vellix {
namespace {

void RemoveShownMarquee(EditorState& state) {
  if (!state.MarqueeShown) return;
  state.Snapshot.restore(state.CanvasWindow);
  state.MarqueeShown = false;
}

}  // namespace

void ChooseFontFace(EditorState& state, const std::string& name) {
  // This must precede the commit, as a restore afterwards would wipe the text just drawn.
  RemoveShownMarquee(state);
  CommitPendingText(state);
  state.FontFace = name;
}

void StyleButtonPressed(EditorState& state) { CommitPendingText(state); }

void StyleButtonToggled(EditorState& state, TextStyle style, bool down) {
  RemoveShownMarquee(state);
  TextState& text = TextVariables(state);
  switch (style) {
    case TextStyle::Bold: text.BoldDown = down; break;
    case TextStyle::Italic: text.ItalicDown = down; break;
    case TextStyle::Underline: text.UnderlineDown = down; break;
  }
}

}  // namespace vellix
