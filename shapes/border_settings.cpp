/*
 * Copies the border fields between the editor state and one BorderSettings value, so they can be
 * taken out and put back together.
 */
#include "shapes/border_settings.h"

#include "editor/editor_state.h"

namespace vellix {

BorderSettings BorderSettingsOf(const EditorState& state) {
  // Matched by position, so the order must follow BorderSettings' members.
  return {state.BorderKind,     state.OuterLineStyle, state.OuterLineCount,
          state.InnerLineStyle, state.InnerLineCount, state.BevelLinesOff};
}

void SetBorderSettings(EditorState& state, const BorderSettings& settings) {
  state.BorderKind = settings.kind;
  state.OuterLineStyle = settings.outerLineStyle;
  state.OuterLineCount = settings.outerLineCount;
  state.InnerLineStyle = settings.innerLineStyle;
  state.InnerLineCount = settings.innerLineCount;
  state.BevelLinesOff = settings.bevelLinesOff;
}

}  // namespace vellix
