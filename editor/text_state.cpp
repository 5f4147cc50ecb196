/*
 * Hands out the text part of the editor state by reference.
 */
#include "editor/text_state.h"

#include "editor/editor_state.h"

namespace vellix {

TextState& TextVariables(EditorState& state) { return state.Text; }

}  // namespace vellix
