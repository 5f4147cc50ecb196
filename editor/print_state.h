#pragma once

namespace vellix {

struct EditorState;

// The print dialog's result, read once by sheet printing after the dialog
// closes.
struct PrintState {
  // 0 print nothing, 1 whole sheet, 2 one column, 3 one row, 4 one label.
  int PrintMode = 0;
  // Mode 1: copies; 2: the column; 3: the row; 4: the label's row (from 1).
  int PrintValue = 0;
  // Mode 4: the label's column (from 1); not set in the other modes.
  int PrintColumn = 0;
  // Modes 2 to 4 on a sheet of several layouts: the layout whose columns
  // and rows they count (from 0).
  int Layout = 0;
};

// The print variables of the editor state.
PrintState& PrintVariables(EditorState& state);

}  // namespace vellix
