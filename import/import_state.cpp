#include "import/import_state.h"

namespace vellix {

ImportState& ImportVariables(EditorState& /*state*/) {
  static ImportState variables;
  return variables;
}

}  // namespace vellix
