/*
 * Hands out the print part of the editor state by reference.
 */
#include "editor/print_state.h"

#include "editor/editor_state.h"

namespace vellix {

PrintState& PrintVariables(EditorState& state) { return state.Print; }

}  // namespace vellix
