/*
 * Hands out a reference to the import group inside the given state.
 */
#include "editor/import_state.h"

#include "editor/editor_state.h"

namespace vellix {

ImportState& ImportVariables(EditorState& state) { return state.Import; }

}  // namespace vellix
