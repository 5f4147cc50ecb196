#include "labels/label_files_state.h"

namespace vellix {

LabelFilesState& LabelFileVariables(EditorState& /*state*/) {
  static LabelFilesState variables;
  return variables;
}

}  // namespace vellix
