/*
 * Hands out a reference to the saved-label group inside the given state.
 */
#include "editor/label_files_state.h"

#include "editor/editor_state.h"

namespace vellix {

LabelFilesState& LabelFileVariables(EditorState& state) { return state.LabelFiles; }

}  // namespace vellix
