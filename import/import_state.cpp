/*
 * Gives access by reference to the import variables inside the editor state.
 */
#include "import/import_state.h"

#include "app/editor_state.h"

namespace vellix {

ImportState& ImportVariables(EditorState& state) { return state.Import; }

}  // namespace vellix
