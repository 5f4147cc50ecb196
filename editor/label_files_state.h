#pragma once
#include <array>
#include <string>
#include <vector>

namespace vellix {

struct EditorState;

// The editor-state variables of saved labels and the saved-label browser.
struct LabelFilesState {
  // --- the saved-label browser ---
  std::vector<std::string> SavedFileList;  // "user/" + file name, at most 250
  int LastFileIndex = -1;
  int PageFirst = 0;
  int PageLast = -1;
  std::array<bool, 4> SlotOpenable{true, true, true, true};
  int ThumbWidth = 1;
  int ThumbHeight = 1;
};

// The variables of the editor state. They belong in EditorState; until it
// holds them they live here, one set for the program (tests reset them).
LabelFilesState& LabelFileVariables(EditorState& state);

}  // namespace vellix
