/*
 * Gives access to the merge part of the editor state, marks drawings of it out of date and picks
 * the record to show.
 */
#include "editor/merge_state.h"

#include "editor/editor_state.h"

namespace vellix {

MergeState& MergeVariables(EditorState& state) { return state.Merge; }
const MergeState& MergeVariables(const EditorState& state) { return state.Merge; }

void FieldsChanged(EditorState& state) {
  ++state.Merge.Revision;
  CanvasSurface& surface = state.CanvasWindow;
  surface.invalidate({0, 0, surface.clientWidth(), surface.clientHeight()});
}

void ClearFields(EditorState& state) {
  state.Merge.Fields.clear();
  // SelectedField is an index into Fields, so it must not outlive them.
  state.Merge.SelectedField = -1;
  FieldsChanged(state);
}

const std::vector<std::string>* ShownRecord(const EditorState& state) {
  const MergeState& merge = state.Merge;
  if (!merge.Data || merge.Data->records.empty()) return nullptr;
  const std::size_t n = merge.Data->records.size();
  // An index past the end shows the last record: 7 in a list of 3 gives index 2.
  const std::size_t i = merge.PreviewRecord < 0 ? 0 : static_cast<std::size_t>(merge.PreviewRecord);
  return &merge.Data->records[i < n ? i : n - 1];
}

}  // namespace vellix
