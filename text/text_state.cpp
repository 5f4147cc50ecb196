/*
 * Gives access by reference to the TextState inside EditorState, so writes through it persist.
 */
#include "text/text_state.h"

#include "app/editor_state.h"

namespace vellix {

TextState& TextVariables(EditorState& state) { return state.Text; }

}  // namespace vellix
