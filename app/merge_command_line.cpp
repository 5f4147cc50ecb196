/*
 * Handles merge printing from the command line, from arguments to printed pages. TakeMergeOptions
 * splits the merge options from the other arguments, and CheckMergeOptions refuses combinations
 * that make no sense. LoadDesignFields then puts the design's fields into the merge state, which
 * RunMerge needs before it reads or makes the data list, checks its records and prints. Misused
 * options come back as UsageError values, while trouble with the data or the design is thrown as
 * platform::Error. All checks in RunMerge come before PrintMerge, so a failed check prints
 * nothing.
 */
#include "app/merge_command_line.h"

#include <functional>
#include <iostream>
#include <string_view>

#include "app/command_line.h"
#include "editor/editor_state.h"
#include "fields/data_list.h"
#include "fields/fields_file.h"
#include "fields/record_choice.h"
#include "fields/record_text.h"
#include "labels/design_fields.h"
#include "merge/merge_printing.h"
#include "platform/files/terminal_lines.h"
#include "platform/ui/error.h"
#include "templates/number_text.h"

namespace vellix {
namespace {

using Apply = std::function<std::optional<UsageError>(MergeOptions&, const std::string&)>;

// One option as typed, dashes included. takesValue tells TakeMergeOptions whether to consume a
// value, and apply stores it in the options or returns the error to report.
struct MergeOption {
  std::string_view name;
  bool takesValue;
  Apply apply;
};

// Zero, negative numbers and text that ParseInteger rejects all give nullopt, so callers need one
// test.
std::optional<int> Positive(const std::string& text) {
  const std::optional<int> n = ParseInteger(text);
  if (!n || *n < 1) return std::nullopt;
  return n;
}

// Built on the first call and kept for the whole run, so TakeMergeOptions may hold pointers to its
// entries. An option given twice is applied twice, and the later value replaces the earlier one.
const std::vector<MergeOption>& MergeOptionTable() {
  static const std::vector<MergeOption> table = {
      {"--merge", true,
       [](MergeOptions& m, const std::string& v) -> std::optional<UsageError> {
         // Refusing an empty name lets CheckMergeOptions treat a non-empty dataFile as the sign
         // that --merge was given.
         if (v.empty()) return UsageError{"--merge: give the data file (CSV or TSV)"};
         m.dataFile = v;
         return std::nullopt;
       }},
      {"--start", true,
       [](MergeOptions& m, const std::string& v) -> std::optional<UsageError> {
         // For "2,1" the comma is at index 1, giving row 2 and column 1. Without a comma both stay
         // empty and the same error covers every bad form.
         const std::size_t comma = v.find(',');
         const auto row = comma == std::string::npos ? std::nullopt : Positive(v.substr(0, comma));
         const auto column = comma == std::string::npos ? std::nullopt : Positive(v.substr(comma + 1));
         if (!row || !column) return UsageError{"--start: give ROW,COLUMN from 1, e.g. --start 2,1"};
         m.choice.StartRow = *row;
         m.choice.StartColumn = *column;
         // The flag records that the option was typed, so CheckMergeOptions can refuse it when
         // there is no list to print from.
         m.startGiven = true;
         return std::nullopt;
       }},
      {"--order", true,
       [](MergeOptions& m, const std::string& v) -> std::optional<UsageError> {
         if (v != "rows" && v != "columns") return UsageError{"--order: '" + v + "' is not rows or columns"};
         m.choice.ByColumns = v == "columns";
         m.orderGiven = true;
         return std::nullopt;
       }},
      {"--skip-bad", false,
       [](MergeOptions& m, const std::string&) -> std::optional<UsageError> {
         m.skipBad = true;
         return std::nullopt;
       }},
      {"--delimiter", true,
       [](MergeOptions& m, const std::string& v) -> std::optional<UsageError> {
         m.list.delimiter = DelimiterNamed(v);
         if (!m.list.delimiter)
           return UsageError{"--delimiter: '" + v + "' is not one of , ; \\t : |"};
         return std::nullopt;
       }},
      {"--records", true,
       [](MergeOptions& m, const std::string& v) -> std::optional<UsageError> {
         // The result holds either the parsed ranges or a text saying what is wrong with them.
         auto ranges = ParseRecordRanges(v);
         if (const auto* problem = std::get_if<std::string>(&ranges)) return UsageError{"--records: " + *problem};
         m.choice.Records = std::get<std::vector<RecordRange>>(ranges);
         m.recordsGiven = true;
         return std::nullopt;
       }},
      {"--no-header", false,
       [](MergeOptions& m, const std::string&) -> std::optional<UsageError> {
         m.list.header = false;
         return std::nullopt;
       }},
      {"--serial", true,
       [](MergeOptions& m, const std::string& v) -> std::optional<UsageError> {
         auto serial = ParseSerial(v);
         if (const auto* problem = std::get_if<std::string>(&serial)) return UsageError{"--serial: " + *problem};
         m.serial = std::get<SerialNumbers>(serial);
         return std::nullopt;
       }},
  };
  return table;
}

// Records with text cut short named one by one, up to this many; warnings
// of printed records beyond kWarningsListed are counted, not listed.
constexpr std::size_t kCutRecordsListed = 10;
constexpr std::size_t kWarningsListed = 20;

// Warnings go to the error stream, which keeps them apart from the page count RunMerge writes to
// standard output.
void Warn(const std::string& text) { files::WriteErrorLine("vellix: " + text); }

// The data list read (or the serial numbers made) and chosen; a list
// without records or lacking a column the fields name is refused.
void ChooseList(EditorState& state, const MergeOptions& options) {
  // The list is stored in the merge state, where the later steps of RunMerge find it.
  MergeState& merge = MergeVariables(state);
  const std::string file = options.listName();
  if (options.serial) {
    merge.Data = SerialList(*options.serial);
  } else {
    DataListResult read = ReadDataList(options.dataFile, options.list);
    if (const auto* error = std::get_if<DataListError>(&read))
      throw platform::Error(file + ": " + error->message());
    merge.Data = std::move(std::get<DataList>(read));
  }
  // A list holding nothing but malformed lines passes here, so that PrintableRecords can name each
  // line and its reason instead of calling the file empty.
  if (merge.Data->records.empty() && merge.Data->malformed.empty())
    throw platform::Error(file + " has no records");
  for (const std::string& cut : CutValueMessages(*merge.Data, kCutRecordsListed))
    Warn("warning: " + file + ": " + cut);
  if (const auto unknown = UnknownColumns(merge.Fields, *merge.Data); !unknown.empty())
    throw platform::Error("the fields name columns that " + file + " does not have: " + ColumnList(unknown));
}

// Turns a start position the template cannot hold into an error that also gives the template's
// size; an empty problem text means the choice fits.
void CheckStart(const EditorState& state, const MergePrintChoice& choice) {
  const std::string problem = MergeChoiceProblem(choice, state.CurrentTemplate);
  if (problem.empty()) return;
  const LabelTemplate& t = state.CurrentTemplate;
  throw platform::Error("--start: " + problem + " Template " + t.Number + " has " +
                        std::to_string(t.Columns) + " columns and " + std::to_string(t.Rows) + " rows.");
}

// The records to print: all of them, or with --skip-bad those whose barcode
// data is taken; the refused ones are listed by line either way.
std::vector<std::size_t> PrintableRecords(const EditorState& state, const MergeOptions& options,
                                          const std::vector<RefusedRecord>& refused) {
  // Data is dereferenced unchecked, so ChooseList must have run. Malformed lines come from the
  // whole list, whatever --records names.
  const std::vector<MalformedRecord>& malformed = MergeVariables(state).Data->malformed;
  const std::string skipped = options.skipBad ? "skipped " : "";
  for (const MalformedRecord& r : malformed)
    Warn(skipped + options.listName() + ": line " + std::to_string(r.line) + ": " + r.reason);
  for (const RefusedRecord& r : refused)
    Warn(skipped + options.listName() + ": line " + std::to_string(r.line) + ": " + r.reason);
  // With 2 refused and 1 malformed the run stops at "3 records are refused"; with --skip-bad the
  // same three are listed as skipped and the run goes on.
  const std::size_t bad = refused.size() + malformed.size();
  if (bad > 0 && !options.skipBad)
    throw platform::Error(std::to_string(bad) + (bad == 1 ? " record is" : " records are") +
                          " refused, nothing printed; --skip-bad prints the others");
  std::vector<std::size_t> records =
      RecordsToPrint(MergeVariables(state).Data->records.size(), refused, options.choice.Records);
  // The message blames --records only if ranges were given and no record was refused; otherwise
  // refusals may be the reason, so the general text is used.
  if (records.empty())
    throw platform::Error(refused.empty() && !options.choice.Records.empty()
                              ? "--records: the list has no record of " + FormatRecordRanges(options.choice.Records)
                              : std::string("no record can be printed"));
  return records;
}

}  // namespace

// Arguments that are not merge options go to `rest` in their original order, for other parsing.
// The first bad merge option ends the scan with its error.
std::variant<MergeArguments, UsageError> TakeMergeOptions(const std::vector<std::string>& args) {
  MergeArguments out;
  MergeOptions options;
  bool any = false;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // The "--" itself matches no option and goes to `rest` along with everything after it, so a
    // design named like an option can still be given.
    if (arg == "--") optionsEnded = true;
    const std::size_t equals = arg.find('=');
    // "--start=2,1" gives the name "--start". Without an equals sign the position is npos, and
    // substr returns the whole argument.
    const std::string name = arg.substr(0, equals);
    const MergeOption* option = nullptr;
    for (const MergeOption& o : MergeOptionTable())
      if (!optionsEnded && o.name == name) option = &o;
    if (!option) {
      out.rest.push_back(arg);
      continue;
    }
    // An optional keeps "--merge=" (a value, but empty) apart from "--merge" (none yet); only the
    // latter takes the next argument.
    std::optional<std::string> value;
    if (equals != std::string::npos) value = arg.substr(equals + 1);
    if (option->takesValue && !value) {
      if (i + 1 >= args.size()) return UsageError{name + " needs a value"};
      // Advancing i consumes the value, so the loop does not read it again as an argument. It is
      // taken as it stands, even if it begins with dashes.
      value = args[++i];
    }
    if (!option->takesValue && value) return UsageError{name + " takes no value"};
    if (auto error = option->apply(options, value.value_or(""))) return *error;
    any = true;
  }
  // Left empty when no merge option was seen, which CheckMergeOptions takes as an ordinary print
  // with nothing to check.
  if (any) out.merge = options;
  return out;
}

// Runs on the options once all are read, since they may come in any order. It returns the first
// conflict found, or nullopt.
std::optional<UsageError> CheckMergeOptions(const std::optional<MergeOptions>& merge,
                                            const PrintChoice& choice) {
  if (!merge) return std::nullopt;
  if (!merge->dataFile.empty() && merge->serial)
    return UsageError{"--serial makes its own list; it does not go with --merge"};
  // --start, --order, --records and --skip-bad go with either kind of list; --delimiter and
  // --no-header describe a file, so serial numbers refuse them.
  if (!merge->dataFile.empty() || merge->serial) {
    if (merge->serial && merge->list.delimiter) return UsageError{"--delimiter goes with --merge"};
    if (merge->serial && !merge->list.header) return UsageError{"--no-header goes with --merge"};
  } else {
    if (merge->startGiven) return UsageError{"--start goes with --merge"};
    if (merge->orderGiven) return UsageError{"--order goes with --merge"};
    if (merge->recordsGiven) return UsageError{"--records goes with --merge"};
    if (merge->list.delimiter) return UsageError{"--delimiter goes with --merge"};
    if (!merge->list.header) return UsageError{"--no-header goes with --merge"};
    // No test is needed here: some merge option was given, and the others have been ruled out
    // above.
    return UsageError{"--skip-bad goes with --merge"};
  }
  if (!std::holds_alternative<WholeSheet>(choice))
    return UsageError{"--merge prints one label per record; it does not go with --column, --row or --label"};
  return std::nullopt;
}

// The descriptions start after 22 characters, so a new entry must be padded to match. --copies is
// described here but is not in MergeOptionTable, so TakeMergeOptions leaves it in `rest`.
std::string MergeHelp() {
  return "  --merge FILE        one label per record of FILE (CSV or TSV, its first line\n"
         "                      naming the columns), filling the design's fields (the\n"
         "                      .fields file beside it)\n"
         "  --delimiter D       with --merge: the values are separated by D, one of\n"
         "                      , ; \\t : | (default: found from the first lines)\n"
         "  --no-header         with --merge: the first line is a record; the columns\n"
         "                      are ${1}, ${2}, ...\n"
         "  --serial START,COUNT[,STEP]\n"
         "                      one label per number, COUNT numbers from START, STEP\n"
         "                      apart (default 1), as ${Serial}, zero-padded to the\n"
         "                      width of START\n"
         "  --records LIST      with --merge: only these records, numbers from 1 and\n"
         "                      ranges, e.g. 5-20,31,40- (40 to the last)\n"
         "  --start R,C         with --merge: the first label, row R and column C\n"
         "  --copies N          with --merge: labels of each record\n"
         "  --order rows|columns\n"
         "                      with --merge: fill the sheet row by row (default) or\n"
         "                      column by column\n"
         "  --skip-bad          with --merge: leave out the records whose barcode data\n"
         "                      is refused or that have too few or too many values,\n"
         "                      listing them, and print the rest\n";
}

// Must run before RunMerge, which refuses a design without fields. A faulty fields file stops a
// merge but gives just a warning in an ordinary print.
void LoadDesignFields(EditorState& state, const std::string& design, bool merging, int fileWidth,
                      int fileHeight) {
  DesignFields fields = ReadDesignFields(design, fileWidth, fileHeight, InchesOf(state.CurrentTemplate));
  if (!fields.problem.empty()) {
    const std::string where = FieldsPathFor(design) + ": " + fields.problem;
    if (merging) throw platform::Error(where);
    Warn("warning: " + where + "; the design prints without fields");
  }
  // The fields are placed in the pixels of the design file, so they are scaled from its size to
  // the canvas's.
  MergeVariables(state).Fields =
      ScaleFields(std::move(fields.fields), fileWidth, fileHeight, state.CanvasWidth, state.CanvasHeight);
}

// The order matters: the start check and the record checks follow the choice of the list, and
// PrintableRecords needs the refusals CheckRecords found.
void RunMerge(EditorState& state, const MergeOptions& options, platform::Printer& printer,
              const PrinterCalibration& calibration, bool verbose) {
  if (MergeVariables(state).Fields.empty())
    throw platform::Error("the design has no fields to merge: write them in the Field tool, or in "
                          "a fields file beside the design");
  ChooseList(state, options);
  CheckStart(state, options.choice);
  // `checked` must live until PrintMerge returns, because its symbols are passed there by pointer.
  const CheckedRecords checked = CheckRecords(state, options.choice.Records);
  const std::vector<std::size_t> records = PrintableRecords(state, options, checked.refused);
  for (const std::string& cut : CutTextMessages(CutTextLines(state), kCutRecordsListed))
    Warn("warning: " + options.listName() + ": " + cut);
  std::vector<RefusedRecord> warned;
  const int pages = PrintMerge(state, records, options.choice, printer, calibration, &warned, &checked.symbols);
  // With 25 records warned about, 20 are listed and the line after the loop reports 5 more.
  for (std::size_t i = 0; i < warned.size() && i < kWarningsListed; ++i)
    Warn("warning: " + options.listName() + ": line " + std::to_string(warned[i].line) + ": " +
         warned[i].reason);
  if (warned.size() > kWarningsListed)
    Warn("warning: and " + std::to_string(warned.size() - kWarningsListed) + " more records with warnings");
  // The count is of records, not labels, so several copies of each record do not raise it.
  if (verbose)
    std::cout << records.size() << (records.size() == 1 ? " record on " : " records on ") << pages
              << (pages == 1 ? " page" : " pages") << '\n';
}

}  // namespace vellix
