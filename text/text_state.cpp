#include "text/text_state.h"

namespace vellix {

// These variables belong to the editor state; until it holds them they live
// here, one set for the program.
TextState& TextVariables(EditorState& /*state*/) {
  static TextState variables;
  return variables;
}

}  // namespace vellix
