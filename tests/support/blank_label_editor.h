#pragma once
#include <string>
#include <vector>

#include "editor/canvas_snapshot.h"
#include "editor/editor_state.h"
#include "editor/label_files_state.h"
#include "templates/label_canvas.h"

namespace vellix::testing_support {

// Sets a fresh editor state up for one test: AppDir as given, `catalogue`
// in memory, no saved-label state, and a 1000 by 700 window's canvas
// holding the blank label, which is also the snapshot.
inline void SetUpBlankLabel(EditorState& state, const std::string& appDir,
                            const std::vector<std::string>& catalogue) {
  LabelFileVariables(state) = {};
  state.AppDir = appDir;
  state.TemplateCatalogue = catalogue;
  FitCanvas(state, 1000, 700);
  DrawBlankLabel(state);
  state.Snapshot.save(state.CanvasWindow, state.Merge.Fields);
}

}  // namespace vellix::testing_support
