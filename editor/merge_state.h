#pragma once
#include <optional>
#include <string>
#include <vector>

#include "editor/merge_fields.h"

namespace vellix {

struct EditorState;

// "One label per record": where on the first sheet the records start, how
// many labels each gets and in which order they fill the sheet.
struct MergePrintChoice {
  int StartRow = 1;        // from 1
  int StartColumn = 1;     // from 1
  int Copies = 1;          // labels of each record
  bool ByColumns = false;  // column by column; else row by row
  std::vector<RecordRange> Records{};  // the records that print; none: all of them
};

// What the Field dialog did, and the field as it was left there.
enum class FieldDialogResult { Cancelled, Accepted, Deleted };
struct FieldDialogOutcome {
  FieldDialogResult result = FieldDialogResult::Cancelled;
  MergeField field;
};

// The Insert Barcode dialog's choice.
struct BarcodeChoice {
  barcode::Symbology Symbology = barcode::Symbology::Code128;
  std::string Data;
  bool HumanReadable = true;
  int ModulePixels = 2;    // canvas pixels to the module
  gdi::Color Color = 0x000000;
  barcode::ErrorCorrection Ecc = barcode::ErrorCorrection::Default;  // QR
  bool Gs1 = false;        // QR and Data Matrix: GS1 data
};

// The merge's share of the editor state: the design's fields, the data list
// chosen for them and the record the canvas shows, and the last barcode and
// merged-print choices, which their dialogs offer again.
struct MergeState {
  std::vector<MergeField> Fields;
  std::optional<DataList> Data;  // none: the fields show their templates
  int PreviewRecord = 0;         // the record the canvas shows, from 0
  int SelectedField = -1;        // the field the Field tool last chose; -1 none
  int PressedField = -1;         // the field under the Field tool's press; -1 none
  gdi::Rect PressedBox;          // that field's box when it was pressed
  // Counts every change to the fields, the list or the record shown, so a
  // drawing of the fields knows when it is out of date.
  unsigned Revision = 0;
  // The fields file the last Open could not read (empty: none). It is the
  // user's work, not the design's: a save never removes it, and replaces it
  // only when the user says so.
  std::string UnreadFieldsFile;

  BarcodeChoice Barcode;
  MergePrintChoice PrintChoice;
};

// The merge variables of the editor state.
MergeState& MergeVariables(EditorState& state);
const MergeState& MergeVariables(const EditorState& state);

// The fields, the list or the record shown changed: the revision moves on
// and the canvas panel repaints, so its overlay shows the change. The
// canvas pixels stay as they are.
void FieldsChanged(EditorState& state);

// The design has no fields any more (New starts a design without them).
void ClearFields(EditorState& state);

// The record the fields show: the one chosen for the preview while a list
// with records is chosen, else none.
const std::vector<std::string>* ShownRecord(const EditorState& state);

}  // namespace vellix
