#pragma once
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/merge_command_line.h"
#include "printing/paper_choice.h"
#include "printing/print_choice.h"
#include "printing/printer_calibration.h"

namespace vellix {

// The program's command line: `vellix print DESIGN [options]` prints a saved
// design and exits, with no window and no display; `vellix templates [TEXT]`
// lists the templates offered (app/command_templates.h); `vellix --help` and
// `vellix --version` say what they say. Anything else starts the window.

// Exit statuses of the command line.
constexpr int kExitPrinted = 0;
constexpr int kExitFailed = 1;  // unreadable file, unknown template, position outside the sheet,
                                // a PDF that may not be written; any failure at all
constexpr int kExitUsage = 2;   // unknown option or bad value
constexpr int kStartWindow = -1;

// What `vellix print` was asked to do.
struct PrintCommand {
  std::string design;                        // the design file, any path
  std::optional<std::string> templateNumber; // --template; else the file name's
  PrintChoice choice = WholeSheet{};         // --sheet (default), --column, --row, --label
  int layout = 1;                            // --layout: the layout they count in (from 1)
  std::optional<int> marginMode;             // --margins; else the settings file's
  std::optional<std::string> pdfFile;        // --pdf
  std::optional<std::string> printerName;    // --printer
  std::optional<PrinterCalibration> calibration;  // --calibration X,Y,SX,SY
  std::optional<PaperSize> paper;            // --paper; else the sheet's own (auto)
  bool verbose = false;
  std::optional<MergeOptions> merge;         // --merge and its options
};

// Why the arguments cannot be run: one line for standard error.
struct UsageError {
  std::string message;
};

// The arguments after "print". Values follow their option as the next
// argument or after '='. The checks that need no template are made here
// ("--copies: at least 1", "--label: 99999999999999 is too large"); whether
// a column or row lies on the sheet is checked once the template is known.
// Every message is one line, "vellix: " + what it is about + ": " + why.
std::variant<PrintCommand, UsageError> ParsePrintCommand(const std::vector<std::string>& args);

// The help text of `vellix --help`.
std::string CommandLineHelp();

// Runs the command line when the arguments ask for one and returns its exit
// status; returns kStartWindow when they do not. Runs before any window
// exists and needs no display.
int RunCommandLine(int argc, char** argv);

}  // namespace vellix
