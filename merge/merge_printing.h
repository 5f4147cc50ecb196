#pragma once
#include <string>
#include <utility>
#include <vector>

#include "editor/label_template.h"
#include "editor/merge_state.h"
#include "platform/ui/printer.h"
#include "printing/field_printing.h"
#include "printing/printer_calibration.h"

namespace vellix {

struct EditorState;

// One label per record: the records of the chosen data list fill the sheet's
// labels in reading order (row by row, or column by column; layout after
// layout on a sheet of several) from a start position, each as many times as asked, on as many pages as they need. Each
// label gets the design's picture with the fields filled from its record
// drawn over it. A label the margin handling leaves unprinted gets no record:
// the record goes to the next label that prints.

// The labels of a sheet in the order records fill them, as (column, row)
// from 0.
std::vector<std::pair<int, int>> LabelOrder(const LabelTemplate& t, bool byColumns);

// A label of a sheet of several layouts: its layout (from 0, in the
// product's order), column and row within it.
struct LabelSpot {
  std::size_t layout = 0;
  int column = 0, row = 0;
  friend bool operator==(const LabelSpot&, const LabelSpot&) = default;
};
// Every label of the sheet in the order records fill them: layout after
// layout, and within each in LabelOrder.
std::vector<LabelSpot> SheetLabelOrder(const LabelTemplate& t, bool byColumns);

// Why the choice cannot be printed on the template's sheet, or empty.
std::string MergeChoiceProblem(const MergePrintChoice& choice, const LabelTemplate& t);

// A record whose barcode data a field's symbology refuses.
struct RefusedRecord {
  std::size_t record = 0;  // from 0
  int line = 0;            // its line in the data file
  std::string reason;      // the symbology's
};
// The records checked before printing: those a field refuses, and the
// barcodes of the others, encoded here and kept for printing (as many as
// memory allows for; the others are encoded again as they print).
struct CheckedRecords {
  std::vector<RefusedRecord> refused;
  std::vector<RecordSymbols> symbols;  // by record; empty for one not checked or refused
};
// Only the records `chosen` are checked (none: every record).
CheckedRecords CheckRecords(const EditorState& state, const std::vector<RecordRange>& chosen = {});
// The lines of the records that fill a field with more than
// kMaxFieldTextBytes of text, which is cut to that.
std::vector<int> CutTextLines(const EditorState& state);
// "line 7: a field's text is longer than 65536 bytes and is cut" for the
// first `most` of them, and how many more.
std::vector<std::string> CutTextMessages(const std::vector<int>& lines, std::size_t most);

// The records of a list of `count` that are chosen, less the refused ones,
// in order.
std::vector<std::size_t> RecordsToPrint(std::size_t count, const std::vector<RefusedRecord>& refused,
                                        const std::vector<RecordRange>& chosen = {});
// "line 7: Error 275: ..." one per line, at most `most` of them.
std::string RefusedRecordsText(const std::vector<RefusedRecord>& refused, std::size_t most);

// Prints the records (indices into the data list, in order) in one job
// titled "Vellix". Returns the number of pages. Printer failures throw
// platform::Error, as does a sheet none of whose labels can be printed.
// The records printed with a warning (text clipped to its box) are added to
// `warned` when given. A record's barcodes encoded by the check (`symbols`,
// by record) are printed from it.
int PrintMerge(EditorState& state, const std::vector<std::size_t>& records,
               const MergePrintChoice& choice, platform::Printer& printer,
               const PrinterCalibration& calibration, std::vector<RefusedRecord>* warned = nullptr,
               const std::vector<RecordSymbols>* symbols = nullptr);

}  // namespace vellix
