#pragma once
#include <array>
#include <string>
#include <vector>

namespace vellix {

struct EditorState;

// The editor-state variables of saved labels, the saved-label browser, the
// template editor and the text input dialog's file-name mode.
struct LabelFilesState {
  // --- results passed between the commands and their dialogs ---
  std::string EnteredFileName;  // the file name typed in the text input dialog; empty: cancelled
  std::string ChosenFile;       // the design picked in the browser, relative to AppDir
  bool BrowserPicked = false;   // the browser closed with a pick

  // --- the template editor ---
  bool EditorCreating = true;   // creating a template (false: editing one)
  int EditedIndex = 0;          // the catalogue index being edited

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
