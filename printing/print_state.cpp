/*
 * Gives access by reference to the print variables inside the editor state, so changes land there.
 */
#include "printing/print_state.h"

#include "app/editor_state.h"

namespace vellix {

PrintState& PrintVariables(EditorState& state) { return state.Print; }

}  // namespace vellix
