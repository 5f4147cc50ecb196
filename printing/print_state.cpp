#include "printing/print_state.h"

namespace vellix {

// The three variables belong to the editor state; until it holds them they
// live here, one set for the program.
PrintState& PrintVariables(EditorState& /*state*/) {
  static PrintState variables;
  return variables;
}

}  // namespace vellix
