/*
 * Takes a merge from the user's print command to the printer, stopping at the first check that
 * fails or is answered with No. The early checks need no record: printer idle, list present, print
 * choice usable, columns known. Then the chosen records are checked, and the refused ones are
 * taken out before the user is asked about the rest. The symbols gathered by that check go on to
 * PrintMerge, and the warnings it hands back are shown once it is done.
 */
#include "merge/merge_commands.h"

#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/merge_state.h"
#include "fields/record_text.h"
#include "merge/merge_printing.h"
#include "platform/ui/message_box.h"
#include "printing/printer_calibration.h"

namespace vellix {
namespace {

using platform::MessageBox;
using platform::MessageButtons;
using platform::MessageKind;
using platform::MessageResult;

constexpr std::size_t kRefusalsListed = 10;

// Only Yes goes on; any other result of the box counts as a refusal.
bool Confirmed(const std::string& text) {
  return MessageBox(MessageKind::Confirmation, text, MessageButtons::YesNo) == MessageResult::Yes;
}

// Lines of the list with too few or too many values are left out of it;
// the others print only after Yes.
bool ConfirmMalformed(const std::vector<MalformedRecord>& malformed, std::size_t printable) {
  std::vector<RefusedRecord> listed;
  // Recast as refused records so that one function words both lists. The first member is filled
  // with 0, while line and reason carry over.
  for (const MalformedRecord& m : malformed) listed.push_back({0, m.line, m.reason});
  const std::string list = RefusedRecordsText(listed, kRefusalsListed);
  if (printable == 0) {
    MessageBox(MessageKind::Warning, "No record can be printed: every line of the list is malformed.\n" + list);
    return false;
  }
  const std::string which = malformed.size() == 1 ? "This line of the list is malformed and is left out:\n"
                                                  : "These lines of the list are malformed and are left out:\n";
  const std::string rest = printable == 1 ? "Print the other record?"
                                          : "Print the other " + std::to_string(printable) + " records?";
  return Confirmed(which + list + rest);
}

}  // namespace

bool RunMergePrint(EditorState& state, platform::Printer& printer) {
  const MergeState& merge = MergeVariables(state);
  // Asked first, so that a busy printer ends the command before any question is put to the user.
  if (printer.printing()) {
    MessageBox(MessageKind::Information, "Printer is currently printing");
    return false;
  }
  // The list is optional and is dereferenced from here on, so its presence has to be settled
  // first.
  if (!merge.Data || merge.Data->records.empty()) {
    MessageBox(MessageKind::Warning,
               "There are no records to print: choose a data list with Label Mgmt > Merge... first.");
    return false;
  }
  // An empty string stands for no problem.
  if (const std::string problem = MergeChoiceProblem(merge.PrintChoice, state.CurrentTemplate);
      !problem.empty()) {
    MessageBox(MessageKind::Warning, problem);
    return false;
  }
  const std::vector<std::string> unknown = UnknownColumns(merge.Fields, *merge.Data);
  // The question is put only if a column is unknown; otherwise the first half of the condition
  // skips it.
  if (!unknown.empty() &&
      !Confirmed("The fields name columns that " + merge.Data->path + " does not have: " +
                 ColumnList(unknown) + ". They print empty. Print all the same?"))
    return false;
  const std::vector<RecordRange>& chosen = merge.PrintChoice.Records;
  const CheckedRecords checked = CheckRecords(state, chosen);
  const std::vector<RefusedRecord>& refused = checked.refused;
  // What is left of the choice once the refused records are out: with records 2 to 4 chosen and 3
  // refused, two remain and the question below reads "Print the other 2 records?".
  const std::vector<std::size_t> records = RecordsToPrint(merge.Data->records.size(), refused, chosen);
  // Both must be empty: with refusals, an empty result does not show that nothing was ticked.
  if (refused.empty() && records.empty()) {
    MessageBox(MessageKind::Warning, "No record is chosen: tick the records to print in Label Mgmt > Merge...");
    return false;
  }
  if (!merge.Data->malformed.empty() && !ConfirmMalformed(merge.Data->malformed, records.size()))
    return false;
  if (!refused.empty()) {
    const std::string list = RefusedRecordsText(refused, kRefusalsListed);
    if (records.empty()) {
      MessageBox(MessageKind::Warning, "No record can be printed: the barcode data is refused.\n" + list);
      return false;
    }
    const std::string which = refused.size() == 1 ? "This record cannot be printed: its barcode data is refused.\n"
                                                  : "These records cannot be printed: their barcode data is refused.\n";
    const std::string rest = records.size() == 1 ? "Print the other record?"
                                                 : "Print the other " + std::to_string(records.size()) + " records?";
    if (!Confirmed(which + list + rest))
      return false;
  }
  // A notice, not a question: cut text does not stop the job.
  if (const auto cut = CutTextMessages(CutTextLines(state), kRefusalsListed); !cut.empty()) {
    std::string text = "Some records fill a field with more text than it can take; it is cut short:";
    for (const std::string& line : cut) text += "\n" + line;
    MessageBox(MessageKind::Information, text);
  }
  std::vector<RefusedRecord> warned;
  // Fills the warned list while printing, so the message about it can only follow. The calibration
  // is read for the printer this job goes to.
  PrintMerge(state, records, merge.PrintChoice, printer,
             ReadCalibration(state.AppDir, CalibrationPrinterName(printer)), &warned, &checked.symbols);
  if (!warned.empty())
    MessageBox(MessageKind::Warning, std::string(warned.size() == 1 ? "This record was" : "These records were") +
                                         " printed with a warning:\n" +
                                         RefusedRecordsText(warned, kRefusalsListed));
  return true;
}

}  // namespace vellix
