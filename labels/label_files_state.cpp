/*
 * Returns the editor state's own member by reference, so callers share changes.
 */
#include "labels/label_files_state.h"

#include "app/editor_state.h"

namespace vellix {

LabelFilesState& LabelFileVariables(EditorState& state) { return state.LabelFiles; }

}  // namespace vellix
