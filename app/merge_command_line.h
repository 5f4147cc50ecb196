#pragma once
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "editor/merge_state.h"
#include "fields/data_list.h"
#include "printing/print_choice.h"

namespace platform {
class Printer;
}

namespace vellix {

struct EditorState;
struct PrinterCalibration;
struct UsageError;

// `vellix print DESIGN --merge FILE [--delimiter D] [--no-header] [--records
// 5-20,31,40-] [--start
// R,C] [--copies N] [--order rows|columns] [--skip-bad]`: one label per
// record of FILE, the design's fields (its fields file, beside it) filled
// from each record. `--serial START,COUNT[,STEP]` merges a list of numbers
// instead of a file.

struct MergeOptions {
  std::string dataFile;     // --merge
  ListOptions list;         // --delimiter, --no-header
  std::optional<SerialNumbers> serial;  // --serial
  MergePrintChoice choice;  // --start, --order; Copies from --copies
  bool skipBad = false;     // --skip-bad
  bool startGiven = false, orderGiven = false, recordsGiven = false;
  bool merging() const { return !dataFile.empty() || serial.has_value(); }
  // The list as messages name it: the file, or "--serial".
  std::string listName() const { return serial ? std::string("--serial") : dataFile; }
};

// The arguments less the merge options, and those options when --merge (or
// any of them) was given.
struct MergeArguments {
  std::vector<std::string> rest;
  std::optional<MergeOptions> merge;
};
std::variant<MergeArguments, UsageError> TakeMergeOptions(const std::vector<std::string>& args);

// Checks the options against the rest of the command: --start, --order and
// --skip-bad need --merge, and a merge prints no column, row or label.
std::optional<UsageError> CheckMergeOptions(const std::optional<MergeOptions>& merge,
                                            const PrintChoice& choice);

// The help lines of the merge options.
std::string MergeHelp();

// Reads the fields file beside the design into the editor state. A file
// that cannot be read is an error for a merge (thrown as platform::Error),
// and a warning on standard error for a plain print, which then prints the
// design without fields. The fields' boxes are for the file's own size
// (`fileWidth` x `fileHeight`) and move with the pixels when those come
// reduced.
void LoadDesignFields(EditorState& state, const std::string& design, bool merging, int fileWidth,
                      int fileHeight);

// Runs the merge: the list read, its columns and records checked, then
// printed. A record whose barcode data the symbology refuses stops the run
// (platform::Error, nothing printed) unless skipBad, which prints the
// others and lists the skipped ones on standard error. `verbose` says how
// many records went on how many pages.
void RunMerge(EditorState& state, const MergeOptions& options, platform::Printer& printer,
              const PrinterCalibration& calibration, bool verbose);

}  // namespace vellix
