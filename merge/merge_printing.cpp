/*
 * Checks the records of a data list against the merge fields and prints the accepted ones onto
 * successive labels. CheckRecords finds refusals and keeps encoded barcodes, RecordsToPrint turns
 * the refusals into the list of record indices, and PrintMerge lays out each record and draws it
 * on the labels a LabelCursor hands out. Label positions are shared as indices into the order made
 * by SheetLabelOrder, and symbols as indices by record and field, so these orders must stay in
 * step.
 */
#include "merge/merge_printing.h"

#include <optional>
#include <string>

#include "editor/editor_state.h"
#include "fields/picture_cache.h"
#include "fields/record_choice.h"
#include "fields/record_text.h"
#include "platform/barcode/barcode.h"
#include "platform/ui/error.h"
#include "platform/ui/message_box.h"
#include "printing/field_clip.h"
#include "printing/field_printing.h"
#include "printing/paper_choice.h"
#include "printing/paper_labels.h"
#include "printing/print_job.h"
#include "printing/sheet_printing.h"

namespace vellix {
namespace {

// The most symbols the check keeps for printing: a symbol takes about a
// kilobyte, so a merge of many records encodes the rest again as it prints
// them rather than hold them all.
constexpr std::size_t kMostKeptSymbols = 16384;

// Every label of the sheet in the merge's order, placed, or none where it
// prints nothing: beyond the paper (whatever the margin mode) or as the
// margin mode leaves it out. A label that gets no place gets no record.
std::vector<std::optional<Placement>> PlacedLabels(const EditorState& state, bool byColumns,
                                                   const platform::PrinterCaps& caps,
                                                   const PrinterCalibration& calibration) {
  const LabelTemplate& t = state.CurrentTemplate;
  const PrintableArea area = MeasurePrintableArea(caps);
  const std::vector<LabelLayout> layouts = SheetLayouts(t);
  std::vector<LabelTemplate> grids;
  std::vector<PaperLabels> onPaper;
  // One grid and one paper range per layout, in the order of SheetLayouts, because spot.layout
  // indexes both vectors.
  for (const LabelLayout& layout : layouts) {
    grids.push_back(LayoutSheet(t, layout));
    onPaper.push_back(LabelsOnPaper(grids.back(), caps, calibration));
  }
  const auto within = [](const IndexRange& range, int i) { return i >= range.first && i <= range.last; };
  std::vector<std::optional<Placement>> placed;
  for (const LabelSpot& spot : SheetLabelOrder(t, byColumns)) {
    const LabelTemplate& grid = grids[spot.layout];
    const PaperLabels& paper = onPaper[spot.layout];
    if (!within(paper.columns, spot.column) || !within(paper.rows, spot.row)) {
      // A label off the paper still takes an entry, so that an index here names the same label as
      // in SheetLabelOrder; PrintMerge finds its start position that way.
      placed.emplace_back();
      continue;
    }
    placed.push_back(PlaceLabel(LabelRectFor(grid, spot.column, spot.row), grid, area, state.MarginMode, calibration));
  }
  return placed;
}

// Why no label of the sheet prints: the margin mode left out those the
// paper holds, or none reaches the paper at all.
std::string NoLabelPrintsText(int marginMode) {
  // Advice to change the margin handling is given only outside modes 1 and 2; in those, the paper
  // is named as the cause.
  if (marginMode != 1 && marginMode != 2)
    return "No label of this sheet lies wholly where the printer prints; choose Compression or "
           "Clipped under Label Mgmt > Margin Handling (on the command line, --margins).";
  return "No label of this sheet reaches the paper; choose a paper that holds the sheet.";
}

// Walks the labels from the start position, page after page, skipping
// those that do not print.
class LabelCursor {
 public:
  // Keeps a reference to the labels, which must outlive the cursor. At least one of them must have
  // a place, or next() would turn pages forever; PrintMerge makes sure of that first.
  LabelCursor(const std::vector<std::optional<Placement>>& labels, std::size_t start,
              platform::Printer& printer)
      : labels_(labels), at_(start), printer_(printer) {}

  const Placement& next() {
    for (;;) {
      // The page turns only when another label is asked for, so a merge ending on the last label
      // leaves no blank page behind. With 24 printable labels and a start index of 5, 19 calls
      // fill the first page and the 20th opens the second.
      if (at_ >= labels_.size()) {
        printer_.NewPage();
        ++pages_;
        // The start position holds for the first page only; later pages fill from their first
        // label.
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
  // Starts at 1 because NewPage() is called only for pages after the first.
  int pages_ = 1;
};

// Why a record cannot fill the field: its barcode data refused (or warned
// about) by the symbology, its picture file missing or unreadable. A
// barcode that is taken is kept in `encoded`.
std::string FieldProblem(const MergeField& field, const DataList& list, const std::vector<std::string>& record,
                         PictureCache& pictures, std::optional<EncodedField>& encoded) {
  std::string filled = FillTemplate(field.text, &list, &record);
  switch (field.kind) {
    case FieldKind::Barcode: {
      barcode::Encoded e = barcode::Encode(field.symbology, filled, {field.humanReadable, 0, field.ecc, field.gs1});
      if (!e.problem().empty()) return e.problem();
      // The text is moved only now, after Encode has read it, and is kept beside the symbol made
      // from it.
      encoded = EncodedField{std::move(filled), std::move(*e.symbol)};
      return {};
    }
    case FieldKind::Picture: {
      if (filled.empty()) return "the record names no picture file";
      std::string error;
      // A picture that loads gives an empty result; otherwise the cache's error text becomes the
      // reason.
      return pictures.picture(PicturePath(filled, list.path), error) ? std::string() : error;
    }
    case FieldKind::Text: break;
  }
  return {};
}

// The record's first field warning, if any, as a listed record.
void NoteWarning(std::vector<RefusedRecord>& warned, const std::vector<FieldDrawing>& drawn,
                 std::size_t record, const DataList& list) {
  for (const FieldDrawing& d : drawn) {
    if (d.warning.empty()) continue;
    warned.push_back({record, record < list.lines.size() ? list.lines[record] : 0, d.warning});
    return;
  }
}

}  // namespace

// Pairs are (column, row) in both orders. For 2 columns and 3 rows, by rows gives (0,0), (1,0),
// (0,1) and so on, by columns (0,0), (0,1), (0,2), (1,0) and so on.
std::vector<std::pair<int, int>> LabelOrder(const LabelTemplate& t, bool byColumns) {
  std::vector<std::pair<int, int>> order;
  const int outer = byColumns ? t.Columns : t.Rows;
  const int inner = byColumns ? t.Rows : t.Columns;
  for (int i = 0; i < outer; ++i)
    for (int k = 0; k < inner; ++k) order.emplace_back(byColumns ? i : k, byColumns ? k : i);
  return order;
}

std::vector<LabelSpot> SheetLabelOrder(const LabelTemplate& t, bool byColumns) {
  std::vector<LabelSpot> order;
  const std::vector<LabelLayout> layouts = SheetLayouts(t);
  for (std::size_t i = 0; i < layouts.size(); ++i)
    for (const auto& [c, r] : LabelOrder(LayoutSheet(t, layouts[i]), byColumns)) order.push_back({i, c, r});
  return order;
}

// The row and column count from 1, as the user enters them. PrintMerge relies on this check before
// it subtracts 1 from each.
std::string MergeChoiceProblem(const MergePrintChoice& choice, const LabelTemplate& t) {
  if (choice.Copies < 1) return "Enter at least 1 copy.";
  if (choice.StartRow < 1 || choice.StartRow > t.Rows) return "Illegal row.";
  if (choice.StartColumn < 1 || choice.StartColumn > t.Columns) return "Illegal column.";
  return {};
}

namespace {

// The records of the chosen list for which some field has a problem, each
// with the first field's: `problem(record, field index, list, values)` says
// it, or nothing.
template <class Problem>
std::vector<RefusedRecord> RecordsWith(const EditorState& state, const std::vector<RecordRange>& chosen,
                                       Problem&& problem) {
  // The result is in ascending record order with each record at most once, which RecordsToPrint
  // needs.
  const MergeState& merge = MergeVariables(state);
  std::vector<RefusedRecord> found;
  if (!merge.Data) return found;
  const DataList& list = *merge.Data;
  for (std::size_t i = 0; i < list.records.size(); ++i) {
    // Records are numbered from 1 in the chosen ranges but from 0 in the list.
    if (!RecordChosen(chosen, i + 1)) continue;
    for (std::size_t f = 0; f < merge.Fields.size(); ++f) {
      std::optional<std::string> reason = problem(i, f, list, list.records[i]);
      // Having a value is what counts: even an empty string lists the record, as CutTextLines uses
      // it.
      if (!reason) continue;
      found.push_back({i, i < list.lines.size() ? list.lines[i] : 0, std::move(*reason)});
      break;
    }
  }
  return found;
}

}  // namespace

CheckedRecords CheckRecords(const EditorState& state, const std::vector<RecordRange>& chosen) {
  const MergeState& merge = MergeVariables(state);
  CheckedRecords checked;
  // Sized for the whole list, chosen or not, since the entries are found by record index.
  if (merge.Data) checked.symbols.resize(merge.Data->records.size());
  std::size_t kept = 0;
  PictureCache pictures;
  checked.refused = RecordsWith(state, chosen, [&](std::size_t record, std::size_t f, const DataList& list,
                                                   const std::vector<std::string>& values) -> std::optional<std::string> {
    RecordSymbols& symbols = checked.symbols[record];
    std::optional<EncodedField> encoded;
    std::string problem = FieldProblem(merge.Fields[f], list, values, pictures, encoded);
    if (!problem.empty()) {
      // A refused record is not printed, so symbols kept from its earlier fields are dropped.
      symbols = {};
      return problem;
    }
    if (encoded && kept < kMostKeptSymbols) {
      // Sized to all fields at the first barcode, so that f finds its field's symbol; a record
      // with no kept barcode stays empty.
      if (symbols.empty()) symbols.resize(merge.Fields.size());
      symbols[f] = std::move(encoded);
      ++kept;
    }
    return std::nullopt;
  });
  return checked;
}

std::vector<int> CutTextLines(const EditorState& state) {
  std::vector<int> lines;
  for (const RefusedRecord& r : RecordsWith(state, {}, [&state](std::size_t, std::size_t f, const DataList& list,
                                                                const std::vector<std::string>& record) {
         const MergeField& field = MergeVariables(state).Fields[f];
         // The empty string only flags the record; just its line number is used afterwards.
         return FillIsCut(field.text, &list, &record) ? std::optional<std::string>("") : std::nullopt;
       }))
    lines.push_back(r.line);
  return lines;
}

std::vector<std::string> CutTextMessages(const std::vector<int>& lines, std::size_t most) {
  std::vector<std::string> messages;
  for (std::size_t i = 0; i < lines.size() && i < most; ++i)
    messages.push_back("line " + std::to_string(lines[i]) + ": a field's text is longer than " +
                       std::to_string(kMaxFieldTextBytes) + " bytes and is cut");
  // With 5 lines and a limit of 3, three messages are followed by "and 2 more records"; with 4
  // lines it reads "and 1 more record".
  if (lines.size() > most) {
    const std::size_t more = lines.size() - most;
    messages.push_back("and " + std::to_string(more) + (more == 1 ? " more record" : " more records") +
                       " with a field's text cut");
  }
  return messages;
}

std::vector<std::size_t> RecordsToPrint(std::size_t count, const std::vector<RefusedRecord>& refused,
                                        const std::vector<RecordRange>& chosen) {
  std::vector<std::size_t> records;
  std::size_t next = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // Walks both lists together, so the refused ones must be in ascending order without repeats;
    // an entry out of order would hold up all those after it. For a count of 5 with 1 and 3
    // refused, the result is 0, 2, 4.
    if (next < refused.size() && refused[next].record == i) {
      ++next;
      continue;
    }
    if (!RecordChosen(chosen, i + 1)) continue;
    records.push_back(i);
  }
  return records;
}

std::string RefusedRecordsText(const std::vector<RefusedRecord>& refused, std::size_t most) {
  std::string text;
  for (std::size_t i = 0; i < refused.size() && i < most; ++i)
    text += "line " + std::to_string(refused[i].line) + ": " + refused[i].reason + "\n";
  if (refused.size() > most) text += "and " + std::to_string(refused.size() - most) + " more\n";
  return text;
}

int PrintMerge(EditorState& state, const std::vector<std::size_t>& records,
               const MergePrintChoice& choice, platform::Printer& printer,
               const PrinterCalibration& calibration, std::vector<RefusedRecord>* warned,
               const std::vector<RecordSymbols>* symbols) {
  const LabelTemplate& t = state.CurrentTemplate;
  const DataList* list = MergeVariables(state).Data ? &*MergeVariables(state).Data : nullptr;
  // These checks come before the job is opened, so a bad choice or an empty merge throws without
  // starting one.
  if (!list) throw platform::Error("There is no data list to merge.");
  if (const std::string problem = MergeChoiceProblem(choice, t); !problem.empty())
    throw platform::Error(problem);
  if (records.empty()) throw platform::Error("There are no records to print.");
  // Paper and title are set before the job opens, and the paper also before the printer's
  // capabilities are read for measuring.
  PreparePaper(t, printer);
  printer.setTitle("Vellix");
  OpenJob job(printer);
  const PrintableArea area = MeasurePrintableArea(printer.capabilities());
  const LabelRect first = Calibrate(LabelRectFor(t, 0, 0), t, calibration).rect;
  // Only the top and left edges of the first label are compared, after calibration. The message
  // does not stop the merge.
  if (state.ShowMarginWarning == 1 && (first.left < area.printLeft || first.top < area.printTop))
    platform::MessageBox(platform::MessageKind::Warning, kMarginWarning);

  const std::vector<std::optional<Placement>> labels =
      PlacedLabels(state, choice.ByColumns, printer.capabilities(), calibration);
  bool anyPrints = false;
  for (const auto& label : labels) anyPrints = anyPrints || label.has_value();
  // Besides telling the user, this keeps the cursor from searching endlessly for a label with a
  // place.
  if (!anyPrints) throw platform::Error(NoLabelPrintsText(state.MarginMode));
  // The start position is counted in the first layout.
  const std::vector<LabelSpot> order = SheetLabelOrder(t, choice.ByColumns);
  // Turns the choice into 0-based column and row: row 2, column 3 becomes {0, 2, 1}, which on 3
  // columns filled by rows is found at index 5. That index fits the labels too, as both vectors
  // follow the same order.
  const LabelSpot wantedStart{0, choice.StartColumn - 1, choice.StartRow - 1};
  std::size_t start = 0;
  while (start < order.size() && order[start] != wantedStart) ++start;

  // The design's picture is the same for all records, so it is made once, outside the loop.
  const gdi::Bitmap image = MakeLabelImage(state);
  LabelFieldPrinter fields(state);
  LabelCursor cursor(labels, start, printer);
  for (const std::size_t record : records) {
    if (record >= list->records.size()) continue;
    // Null when the caller passed no symbols for this record. An entry may also be empty, past the
    // limit of kept symbols.
    const RecordSymbols* encoded = symbols && record < symbols->size() ? &(*symbols)[record] : nullptr;
    // Laid out once per record and drawn for each copy, so a warning is also noted once, not per
    // copy.
    const std::vector<FieldDrawing> drawn = fields.layOut(&list->records[record], encoded);
    if (warned) NoteWarning(*warned, drawn, record, *list);
    for (int copy = 0; copy < choice.Copies; ++copy) {
      // Every copy takes a label of its own: 3 records with 2 copies use 6 labels.
      const Placement& p = cursor.next();
      // The picture goes down first, as the fields are drawn over it.
      printer.DrawImage(image, state.LabelPalette, p.x, p.y, p.w, p.h);
      DrawFieldsInShape(printer, fields, drawn, t, p);
    }
  }
  // Reached only when everything is drawn; after an exception the job is destroyed without this
  // call.
  job.end();
  return cursor.pages();
}

}  // namespace vellix
