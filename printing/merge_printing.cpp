/*
 * Prints records of the data list onto label sheets, a label per copy, from a chosen start
 * position. LabelOrder fixes the filling order and PlacedLabels gives the placements in that same
 * order, so an index means the same label in both. PrintMerge sets up paper and job, then draws
 * the label picture and the record's fields wherever LabelCursor points, the cursor turning pages
 * as it goes. Ahead of that, RefusedRecords finds records whose barcodes cannot be encoded, and
 * RecordsToPrint makes the list of indices without them.
 */
#include "printing/merge_printing.h"

#include <optional>

#include "editor/editor_state.h"
#include "fields/record_text.h"
#include "platform/barcode/barcode.h"
#include "platform/ui/error.h"
#include "platform/ui/message_box.h"
#include "printing/field_printing.h"
#include "printing/paper_choice.h"
#include "printing/print_job.h"
#include "printing/sheet_printing.h"

namespace vellix {
namespace {

// The labels of the sheet, in filling order, with where each prints (none
// for a label the margin handling leaves out).
std::vector<std::optional<Placement>> PlacedLabels(const EditorState& state, bool byColumns,
                                                   const PrintableArea& area,
                                                   const PrinterCalibration& calibration) {
  const LabelTemplate& t = state.CurrentTemplate;
  std::vector<std::optional<Placement>> placed;
  // A label without a placement still takes its entry; dropping it would shift the indices against
  // LabelOrder.
  for (const auto& [c, r] : LabelOrder(t, byColumns))
    placed.push_back(PlaceLabel(LabelRectFor(t, c, r), t, area, state.MarginMode, calibration));
  return placed;
}

// Walks the labels from the start position, page after page, skipping
// those that do not print.
class LabelCursor {
 public:
  // Keeps references to the list and the printer, so both must outlive the cursor.
  LabelCursor(const std::vector<std::optional<Placement>>& labels, std::size_t start,
              platform::Printer& printer)
      : labels_(labels), at_(start), printer_(printer) {}

  // Ends only if at least one label has a placement; otherwise it would ask for new pages forever.
  // PrintMerge checks this before making a cursor.
  const Placement& next() {
    for (;;) {
      // The page is turned when a further label is wanted, not when the last one is handed out, so
      // a run that exactly fills a sheet leaves no blank page behind it.
      if (at_ >= labels_.size()) {
        printer_.NewPage();
        ++pages_;
        at_ = 0;
      }
      const std::optional<Placement>& label = labels_[at_++];
      if (label) return *label;
    }
  }
  int pages() const { return pages_; }

 private:
  const std::vector<std::optional<Placement>>& labels_;
  std::size_t at_;
  platform::Printer& printer_;
  // Counts the page already open when the cursor starts.
  int pages_ = 1;
};

}  // namespace

// Pairs are column, then row, counted from 0. For 2 columns and 3 rows, filling by rows gives
// (0,0), (1,0), (0,1) and so on; by columns it gives (0,0), (0,1), (0,2), (1,0).
std::vector<std::pair<int, int>> LabelOrder(const LabelTemplate& t, bool byColumns) {
  std::vector<std::pair<int, int>> order;
  const int outer = byColumns ? t.Columns : t.Rows;
  const int inner = byColumns ? t.Rows : t.Columns;
  for (int i = 0; i < outer; ++i)
    for (int k = 0; k < inner; ++k) order.emplace_back(byColumns ? i : k, byColumns ? k : i);
  return order;
}

// Returns the first problem found, or an empty string for a valid choice. Rows and columns count
// from 1 here.
std::string MergeChoiceProblem(const MergePrintChoice& choice, const LabelTemplate& t) {
  if (choice.Copies < 1) return "Enter at least 1 copy.";
  if (choice.StartRow < 1 || choice.StartRow > t.Rows) return "Illegal row.";
  if (choice.StartColumn < 1 || choice.StartColumn > t.Columns) return "Illegal column.";
  return {};
}

std::vector<RefusedRecord> RefusedRecords(const EditorState& state) {
  const MergeState& merge = MergeVariables(state);
  std::vector<RefusedRecord> refused;
  if (!merge.Data) return refused;
  const DataList& list = *merge.Data;
  for (std::size_t i = 0; i < list.records.size(); ++i) {
    for (const MergeField& field : merge.Fields) {
      if (field.kind != FieldKind::Barcode) continue;
      const std::string data = FillTemplate(field.text, &list, &list.records[i]);
      const barcode::Encoded e = barcode::Encode(field.symbology, data, {field.humanReadable, 0});
      if (e.symbol) continue;
      refused.push_back({i, i < list.lines.size() ? list.lines[i] : 0, e.error});
      // One refused barcode is enough. This keeps a record to a single entry, in rising order,
      // which RecordsToPrint relies on.
      break;
    }
  }
  return refused;
}

// Walks both sequences in step, so `refused` must be in rising order without duplicates; a
// repeated entry would hold `next` back and let later refused records through. A count of 5 with 1
// and 3 refused gives 0, 2, 4.
std::vector<std::size_t> RecordsToPrint(std::size_t count, const std::vector<RefusedRecord>& refused) {
  std::vector<std::size_t> records;
  std::size_t next = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (next < refused.size() && refused[next].record == i) {
      ++next;
      continue;
    }
    records.push_back(i);
  }
  return records;
}

std::string RefusedRecordsText(const std::vector<RefusedRecord>& refused, std::size_t most) {
  std::string text;
  for (std::size_t i = 0; i < refused.size() && i < most; ++i)
    text += "line " + std::to_string(refused[i].line) + ": " + refused[i].reason + "\n";
  // With 5 refused and `most` at 2, two lines are listed, followed by "and 3 more".
  if (refused.size() > most) text += "and " + std::to_string(refused.size() - most) + " more\n";
  return text;
}

int PrintMerge(EditorState& state, const std::vector<std::size_t>& records,
               const MergePrintChoice& choice, platform::Printer& printer,
               const PrinterCalibration& calibration) {
  const LabelTemplate& t = state.CurrentTemplate;
  const DataList* list = MergeVariables(state).Data ? &*MergeVariables(state).Data : nullptr;
  // The list, the choice and the records are checked before the job is opened, so these errors
  // start no print job.
  if (!list) throw platform::Error("There is no data list to merge.");
  if (const std::string problem = MergeChoiceProblem(choice, t); !problem.empty())
    throw platform::Error(problem);
  if (records.empty()) throw platform::Error("There are no records to print.");
  const platform::Orientation wanted = SheetOrientation(t);
  if (printer.orientation() != wanted) printer.setOrientation(wanted);
  PreparePaper(t, printer);
  printer.setTitle("Vellix");
  OpenJob job(printer);
  // Measured only now, because paper and orientation decide the area.
  const PrintableArea area = MeasurePrintableArea(printer.capabilities());
  // The warning tests the calibrated position, so an offset to the left or upwards can bring it on
  // by itself.
  const LabelRect first = Calibrate(LabelRectFor(t, 0, 0), t, calibration).rect;
  if (state.ShowMarginWarning == 1 && (first.left < area.printLeft || first.top < area.printTop))
    platform::MessageBox(platform::MessageKind::Warning, kMarginWarning);

  const std::vector<std::optional<Placement>> labels =
      PlacedLabels(state, choice.ByColumns, area, calibration);
  // Guards LabelCursor::next(), which cannot finish on a sheet where no label prints.
  bool anyPrints = false;
  for (const auto& label : labels) anyPrints = anyPrints || label.has_value();
  if (!anyPrints)
    throw platform::Error("No label of this sheet lies where the printer prints; choose "
                          "Compression or Clipped under Label Mgmt > Margin Handling.");
  const std::vector<std::pair<int, int>> order = LabelOrder(t, choice.ByColumns);
  // The choice counts from 1 and the order from 0. Row 2, column 1 on a sheet of 3 columns filled
  // by rows is the pair (0,1), at index 3. MergeChoiceProblem has already made sure that the pair
  // exists.
  std::size_t start = 0;
  while (start < order.size() && order[start] != std::pair{choice.StartColumn - 1, choice.StartRow - 1})
    ++start;

  // Made once for the whole run: the picture is the same on the labels, and just the fields change
  // with the record.
  const gdi::Bitmap image = MakeLabelImage(state);
  LabelFieldPrinter fields(state);
  LabelCursor cursor(labels, start, printer);
  for (const std::size_t record : records) {
    // An index past the end of the list is passed over before the cursor moves, so it uses up no
    // label.
    if (record >= list->records.size()) continue;
    // Laid out once per record and drawn again for its copies.
    const std::vector<FieldDrawing> drawn = fields.layOut(&list->records[record]);
    for (int copy = 0; copy < choice.Copies; ++copy) {
      const Placement& p = cursor.next();
      printer.DrawImage(image, state.LabelPalette, p.x, p.y, p.w, p.h);
      fields.draw(printer, drawn, p);
    }
  }
  job.end();
  return cursor.pages();
}

}  // namespace vellix
