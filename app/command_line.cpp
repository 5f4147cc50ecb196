/*
 * Handles the program's command line, from the raw arguments to an exit status. RunCommandLine
 * answers help and version requests, hands on the templates command, runs a print, or returns
 * kStartWindow. For a print, ParsePrintCommand turns the arguments into a PrintCommand through a
 * table of option actions and then checks the combinations no single option can judge. RunPrint
 * carries the command out in a fixed order: design file check, Qt application, template, design
 * pixels, settings, printer, job. Usage errors travel back as values, while failures during the
 * print are thrown and become one line on standard error in RunCommandLine.
 */
#include "app/command_line.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QPrinterInfo>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <new>
#include <string_view>
#include <system_error>

#include "app/command_paper.h"
#include "app/command_templates.h"
#include "app/settings_file.h"
#include "app/startup.h"
#include "editor/editor_state.h"
#include "editor/label_file_names.h"
#include "labels/label_files.h"
#include "platform/files/terminal_lines.h"
#include "platform/ui/error.h"
#include "platform/ui/message_box.h"
#include "platform/ui/qt_printer.h"
#include "printing/print_selection.h"
#include "printing/sheet_printing.h"
#include "templates/number_text.h"
#include "templates/offered_templates.h"
#include "templates/product_loading.h"
#include "templates/product_database.h"
#include "templates/template_catalogue.h"
#include "templates/template_line.h"

namespace vellix {
namespace {

constexpr const char* kVersionText = "vellix " VELLIX_VERSION;
// The print dialog's boxes hold two digits.
constexpr int kMaxCopies = 99;

// A failure that ends the run with its status and one line for standard error.
struct Failure {
  // Failure does not derive from std::exception, so RunCommandLine needs a catch of its own for
  // it.
  int status = kExitFailed;
  std::string message;
};

// Why `text` is not a whole number: too large for one (only digits), or
// not one at all.
UsageError NotANumber(std::string_view option, const std::string& text) {
  // PositiveNumber calls this once ParseInteger has refused the text, so digits alone are taken to
  // mean overflow. One leading sign is ignored for the test: "-99999999999" is reported as too
  // large, while a bare "-" leaves no digits and is not a number.
  const std::string digits = text.starts_with('-') || text.starts_with('+') ? text.substr(1) : text;
  const bool allDigits = !digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos;
  if (allDigits) return UsageError{std::string(option) + ": " + text + " is too large"};
  return UsageError{std::string(option) + ": '" + text + "' is not a number"};
}

// A whole number from 1 up, as the dialog's boxes take it.
std::variant<int, UsageError> PositiveNumber(std::string_view option, const std::string& text) {
  const std::optional<int> n = ParseInteger(text);
  if (!n) return NotANumber(option, text);
  // Zero is a number but no position or count, so it gets this message and not the one from
  // NotANumber.
  if (*n < 1) return UsageError{std::string(option) + ": at least 1"};
  return *n;
}

// What each option does with its value (empty for an option without one).
// An error comes back as its message.
using OptionAction = std::function<std::optional<UsageError>(PrintCommand&, const std::string&)>;

// One row of the option table. The name includes its dashes and is only a view, so it must refer
// to text that outlives the table, such as a literal. takesValue decides whether ParsePrintCommand
// may consume the following argument.
struct OptionSpec {
  std::string_view name;
  bool takesValue;
  OptionAction apply;
};

// The choice of what to print; only one may be given.
std::optional<UsageError> ChooseMode(PrintCommand& command, const PrintChoice& choice,
                                     bool& modeGiven) {
  // A separate flag is needed because command.choice holds some choice from the start and cannot
  // tell whether an option set it. Repeating the same option, as in "--row 2 --row 3", is refused
  // too.
  if (modeGiven) return UsageError{"give only one of --sheet, --column, --row and --label"};
  modeGiven = true;
  command.choice = choice;
  return std::nullopt;
}

// `copies` receives --copies (0 when not given).
std::vector<OptionSpec> OptionTable(bool& modeGiven, int& copies) {
  // --column and --row: the choice made of the number given.
  const auto positionOption = [&modeGiven](std::string_view name, PrintChoice (*choiceOf)(int)) {
    // name and choiceOf are captured by value because the action outlives this call; modeGiven is
    // shared by reference so that all the choice options see the same flag.
    return OptionSpec{name, true,
                      [&modeGiven, name, choiceOf](
                          PrintCommand& c, const std::string& v) -> std::optional<UsageError> {
                        const auto n = PositiveNumber(name, v);
                        if (const auto* e = std::get_if<UsageError>(&n)) return *e;
                        return ChooseMode(c, choiceOf(std::get<int>(n)), modeGiven);
                      }};
  };
  // The actions keep references to modeGiven and copies, so the table must not outlive the
  // caller's two variables.
  return {
      {"--template", true,
       [](PrintCommand& c, const std::string& v) -> std::optional<UsageError> {
         // "--template=" reaches this point with an empty value, since SplitOption counts it as
         // given; the same holds for --pdf and --printer.
         if (v.empty()) return UsageError{"--template: give a template number"};
         c.templateNumber = v;
         return std::nullopt;
       }},
      {"--sheet", false,
       [&modeGiven](PrintCommand& c, const std::string&) {
         return ChooseMode(c, WholeSheet{}, modeGiven);
       }},
      positionOption("--column", [](int n) -> PrintChoice { return Column{n}; }),
      positionOption("--row", [](int n) -> PrintChoice { return Row{n}; }),
      {"--label", true,
       [&modeGiven](PrintCommand& c, const std::string& v) -> std::optional<UsageError> {
         // The split is at the first comma: "2,3" gives row 2 and column 3, while "2,3,4" leaves
         // "3,4" to the column's number check.
         const std::size_t comma = v.find(',');
         if (comma == std::string::npos)
           return UsageError{"--label: give ROW,COLUMN, e.g. --label 2,3"};
         const auto row = PositiveNumber("--label", v.substr(0, comma));
         if (const auto* e = std::get_if<UsageError>(&row)) return *e;
         const auto column = PositiveNumber("--label", v.substr(comma + 1));
         if (const auto* e = std::get_if<UsageError>(&column)) return *e;
         return ChooseMode(c, OneLabel{std::get<int>(row), std::get<int>(column)}, modeGiven);
       }},
      {"--layout", true,
       [](PrintCommand& c, const std::string& v) -> std::optional<UsageError> {
         const auto n = PositiveNumber("--layout", v);
         if (const auto* e = std::get_if<UsageError>(&n)) return *e;
         // Kept counted from 1, as typed; ParsePrintCommand takes 1 off when it copies the number
         // into the choice.
         c.layout = std::get<int>(n);
         return std::nullopt;
       }},
      {"--copies", true,
       [&copies](PrintCommand&, const std::string& v) -> std::optional<UsageError> {
         const auto n = PositiveNumber("--copies", v);
         if (const auto* e = std::get_if<UsageError>(&n)) return *e;
         if (std::get<int>(n) > kMaxCopies) return UsageError{"--copies: at most 99"};
         // The count is held outside the command because options come in any order: in "--copies 2
         // --sheet" the later ChooseMode replaces the whole choice, and a count already stored
         // there would be lost.
         copies = std::get<int>(n);
         return std::nullopt;
       }},
      {"--margins", true,
       [](PrintCommand& c, const std::string& v) -> std::optional<UsageError> {
         static constexpr std::pair<std::string_view, int> kModes[] = {
             {"compression", 1}, {"clipped", 2}, {"noprint", 3}};
         // The match is exact, so "Clipped" is refused. A match stores the number beside the name,
         // 2 for "clipped", which ReadSettings later puts over the remembered mode.
         for (const auto& [name, mode] : kModes) {
           if (v == name) {
             c.marginMode = mode;
             return std::nullopt;
           }
         }
         return UsageError{"--margins: '" + v + "' is not one of compression, clipped, noprint"};
       }},
      {"--pdf", true,
       [](PrintCommand& c, const std::string& v) -> std::optional<UsageError> {
         if (v.empty()) return UsageError{"--pdf: give a file name"};
         c.pdfFile = v;
         return std::nullopt;
       }},
      {"--printer", true,
       [](PrintCommand& c, const std::string& v) -> std::optional<UsageError> {
         if (v.empty()) return UsageError{"--printer: give a printer name"};
         c.printerName = v;
         return std::nullopt;
       }},
      {"--calibration", true,
       [](PrintCommand& c, const std::string& v) -> std::optional<UsageError> {
         c.calibration = ParseCalibrationValues(v);
         if (!c.calibration)
           return UsageError{"--calibration: give X,Y,SX,SY: offsets -10 to 10 mm, scales 95 to 105 %"};
         return std::nullopt;
       }},
      {"--paper", true,
       [](PrintCommand& c, const std::string& v) -> std::optional<UsageError> {
         if (!ParsePaperOption(v, c.paper))
           return UsageError{"--paper: '" + v + "' is not one of " + kPaperOptionValues};
         return std::nullopt;
       }},
      {"--verbose", false,
       [](PrintCommand& c, const std::string&) -> std::optional<UsageError> {
         c.verbose = true;
         return std::nullopt;
       }},
  };
}

// "--name=value" splits into its two halves; "--name" has no value.
std::pair<std::string, std::optional<std::string>> SplitOption(const std::string& arg) {
  // Only the first equals sign splits: "--pdf=a=b.pdf" gives "--pdf" and "a=b.pdf". "--pdf=" gives
  // a value that is present but empty, which is not the same as no value.
  const std::size_t equals = arg.find('=');
  if (equals == std::string::npos) return {arg, std::nullopt};
  return {arg.substr(0, equals), arg.substr(equals + 1)};
}

// --- running a print ---

// Qt's own notes (a missing runtime folder and the like) are not the user's
// business on the command line; only its serious failures are passed on.
void QtMessagesToStandardError(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtCriticalMsg || type == QtFatalMsg) files::WriteErrorLine("vellix: " + text.toStdString());
}

// A QPrinter needs a GUI application object; the offscreen platform gives
// one without a display.
std::unique_ptr<QGuiApplication> MakeApplication(int& argc, char** argv) {
  // Installed before the application object exists, so that messages from its start-up pass
  // through the filter as well.
  qInstallMessageHandler(QtMessagesToStandardError);
  // This must happen before the constructor, which picks the platform. A platform already named in
  // the environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // QGuiApplication keeps referring to argc and argv, hence the int&: the caller's variables must
  // live at least as long as the object returned.
  auto app = std::make_unique<QGuiApplication>(argc, argv);
  app->setApplicationName("Vellix");
  return app;
}

// Loads the catalogue's line `index`; a line that is not a template is
// named with its number.
void LoadTemplateLine(EditorState& state, std::size_t index) {
  try {
    LoadTemplate(state, index);
  } catch (const platform::Error& e) {
    throw Failure{kExitFailed, "template line " + std::to_string(index + 1) + " of " +
                                   CataloguePath(state.AppDir) + ": " + e.what()};
  }
}

// The design's template: --template, else the one its file name names.
void ChooseTemplate(EditorState& state, const PrintCommand& command) {
  const std::string fileName(FileNameOf(command.design));
  std::optional<std::size_t> index;
  // A given --template is final: when its number is not found the run ends, without falling back
  // on the file name.
  if (command.templateNumber) {
    index = FindTemplateWithProducts(state, *command.templateNumber);
    if (!index)
      throw Failure{kExitFailed, "--template: " + *command.templateNumber + " is not in the catalogue " +
                                     CataloguePath(state.AppDir) + " or the product database"};
  } else {
    index = TemplateOfFileWithProducts(state, fileName);
    if (!index)
      throw Failure{kExitFailed, fileName + ": the file name names no template of the catalogue (" +
                                     TemplateNumberOfFile(fileName) +
                                     "); choose one with --template NUMBER"};
  }
  LoadTemplateLine(state, *index);
}

// The size a design file declares; its pixels may come reduced.
struct DesignSize {
  int width = 0, height = 0;
};

// The design file's own pixels are the canvas snapshot, as the window that
// saved it held them.
DesignSize LoadDesign(EditorState& state, const std::string& path) {
  LabelPicture design = ReadLabelPicture(path);
  // Both sizes must be taken before the pixels are moved into the snapshot, as a moved-from image
  // need not keep them.
  state.CanvasWidth = design.pixels.width();
  state.CanvasHeight = design.pixels.height();
  state.Snapshot = CanvasSnapshot(std::move(design.pixels));
  // This is the size the file declares, which can be larger than the canvas size set above.
  return {design.fileWidth, design.fileHeight};
}

// A settings file that cannot be read, named once, and what to do instead.
std::string SettingsProblem(const std::string& appDir, std::string message) {
  const std::string path = SettingsFilePath(appDir);
  // The final full stop goes so that the advice can follow a semicolon, and the path is put in
  // front only if the message does not name it already: "cannot read." becomes the path, then ":
  // cannot read; choose the margin handling with --margins".
  if (message.ends_with('.')) message.pop_back();
  if (message.find(path) == std::string::npos) message = path + ": " + message;
  return message + "; choose the margin handling with --margins";
}

// The remembered margin handling and warning flag; a missing file means the
// first-run values (nothing is written beside the program from here).
void ReadSettings(EditorState& state, const PrintCommand& command) {
  std::error_code ec;
  // With an error code passed in, exists() reports trouble as false instead of throwing, so a path
  // that cannot be examined is treated like a missing file. The first-run values are then mode 1,
  // which --margins calls compression, with the warning on.
  if (!std::filesystem::exists(SettingsFilePath(state.AppDir), ec)) {
    state.MarginMode = 1;
    state.ShowMarginWarning = 1;
  } else {
    try {
      ReadSettingsFile(state);
    } catch (const platform::Error& e) {
      // An unreadable file ends the run only when its margin mode is needed; with --margins given
      // the error is dropped.
      if (!command.marginMode) throw Failure{kExitFailed, SettingsProblem(state.AppDir, e.what())};
    }
  }
  // Applied last, so --margins wins over both the file and the first-run value.
  if (command.marginMode) state.MarginMode = *command.marginMode;
}

// With neither option the printer stays as it was constructed. ParsePrintCommand has refused the
// two together, so the order of the branches does not matter.
void ChooseOutput(platform::QtPrinter& printer, const PrintCommand& command) {
  if (command.pdfFile) {
    printer.printToFile(*command.pdfFile);
  } else if (command.printerName) {
    const QString name = QString::fromStdString(*command.printerName);
    // Qt returns a null description for a name it does not know, which lets a mistyped printer end
    // the run before any output setting is changed.
    if (QPrinterInfo::printerInfo(name).isNull())
      throw Failure{kExitFailed, "--printer: there is no printer named " + *command.printerName};
    // While an output file name is set, QPrinter writes to that file and not to a device, so the
    // name is emptied and the native format chosen before the printer is named.
    printer.qprinter().setOutputFileName({});
    printer.qprinter().setOutputFormat(QPrinter::NativeFormat);
    printer.qprinter().setPrinterName(name);
  }
}

// --- checks before printing, each ending the run with its one line ---

// The design must be a file there to read: not missing, not a folder, not a
// device or pipe. Its pixels are read later, once the template is known.
void CheckDesignFile(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    // ENOTDIR means that a part of the path used as a folder is something else, as in
    // "a.bmp/b.bmp"; to the user that is also a missing file.
    if (errno == ENOENT || errno == ENOTDIR) throw Failure{kExitFailed, path + ": no such file"};
    throw Failure{kExitFailed, path + ": " + std::error_code(errno, std::generic_category()).message()};
  }
  // stat() follows links, so a link to a regular file passes both tests.
  if (S_ISDIR(st.st_mode)) throw Failure{kExitFailed, path + ": is a folder, not a design"};
  if (!S_ISREG(st.st_mode)) throw Failure{kExitFailed, path + ": is not a regular file"};
}

// Whether two names lead to one file (links followed).
bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  // Device and inode together identify a file, so different spellings, links and hard links all
  // compare equal. If either name cannot be examined the answer is false, which lets a PDF that
  // does not exist yet through.
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

// The PDF may replace neither the design being printed nor any file that
// is not a PDF, and goes only into a folder that exists.
void CheckPdfFile(const std::string& pdf, const std::string& design) {
  if (SameFile(pdf, design)) throw Failure{kExitFailed, "--pdf: " + pdf + " is the design being printed"};
  if (const std::string problem = platform::PdfFileProblem(pdf); !problem.empty())
    throw Failure{kExitFailed, "--pdf: " + problem};
}

// A column or row the sheet does not have, said with what the sheet has.
void CheckChoice(const PrintChoice& choice, const LabelTemplate& t) {
  const std::string problem = PrintChoiceProblem(choice, t);
  if (problem.empty()) return;
  const std::optional<int> layout = LayoutOf(choice);
  // A choice without a layout is a whole sheet; there is no position to name, so the problem text
  // is used as it stands.
  if (!layout) throw Failure{kExitFailed, problem};
  const std::vector<LabelLayout> layouts = SheetLayouts(t);
  // This case must leave before the layouts are indexed below, because the chosen number is not on
  // the sheet. The stored layout counts from 0, so 1 is added for the message.
  if (problem == kIllegalLayout)
    throw Failure{kExitFailed, "--layout: " + std::to_string(*layout + 1) +
                                   " is not on the sheet; template " + t.Number + " has " +
                                   std::to_string(layouts.size()) + " layouts"};
  // A sheet of several layouts counts in the one chosen.
  const LabelLayout& grid = layouts[static_cast<std::size_t>(*layout)];
  const std::string sheet = "template " + t.Number +
                            (layouts.size() > 1 ? " layout " + std::to_string(*layout + 1) : "") +
                            " has " + std::to_string(grid.Columns) + " columns and " +
                            std::to_string(grid.Rows) + " rows";
  // A single label can fail by its row or its column, and only the problem text tells which;
  // whatever is not the row problem is reported as the column. "--label 2,9" on a sheet of 3
  // columns is thus reported as "--label: column 9".
  const bool isRow = problem == kIllegalRow;
  const std::string what = std::visit(
      Overloaded{[](const WholeSheet&) { return std::string(); },  // has no layout: refused above
                 [](const Column& c) { return "--column: " + std::to_string(c.column); },
                 [](const Row& r) { return "--row: " + std::to_string(r.row); },
                 [&](const OneLabel& l) {
                   return isRow ? "--label: row " + std::to_string(l.row)
                                : "--label: column " + std::to_string(l.column);
                 }},
      choice);
  throw Failure{kExitFailed, what + " is not on the sheet; " + sheet};
}

// A design is stretched onto the label; one of other proportions than the
// label's (more than whole pixels and 2 % explain) is printed distorted.
// The size named is the file's own, however the pixels were reduced.
void WarnIfStretched(const EditorState& state, const std::string& path, DesignSize file) {
  const LabelTemplate& t = state.CurrentTemplate;
  // A size of zero or less has no proportions to compare, and a label height of zero would be a
  // divisor below.
  if (!(t.Width > 0 && t.Height > 0) || file.width <= 0 || file.height <= 0) return;
  // The width the design would need, at its own height, to match the label. For a label 4 wide and
  // 2 high and a file 300 pixels high that is 600; 2 % of it is 12, so widths from 588 to 612 pass
  // and 620 brings the warning. Below a fitting width of 100 the floor of 2 pixels is the wider
  // allowance.
  const double fitting = file.height * static_cast<double>(t.Width) / t.Height;
  if (std::abs(file.width - fitting) <= std::max(2.0, 0.02 * fitting)) return;
  files::WriteErrorLine("vellix: warning: " + std::string(FileNameOf(path)) + " is " +
                        std::to_string(file.width) + " x " + std::to_string(file.height) +
                        " pixels, not in the proportions of label " + t.Number + " (" +
                        ShortInchesText(t.Width) + " x " + ShortInchesText(t.Height) +
                        " in); it is stretched to fit");
}

int RunPrint(const PrintCommand& command, char* programName) {
  // Checked first, so that a wrong path ends the run before Qt and the catalogue are started up.
  CheckDesignFile(command.design);
  // Qt sees only the program's name, so no design name is taken for one of
  // its own options.
  int qtArgc = 1;
  char* qtArgv[] = {programName, nullptr};
  const std::unique_ptr<QGuiApplication> app = MakeApplication(qtArgc, qtArgv);
  // Messages of the printing go to standard error as warnings, but the last
  // one: when nothing is printed it is the reason why, else one more warning.
  const auto refusal = std::make_shared<std::string>();
  // The handler stays installed when this function ends, so it shares ownership of the text
  // instead of referring to a local variable. With messages A and then B, A is held back, the
  // arrival of B writes A as a warning, and B is held in its place.
  platform::SetMessageHandler([refusal](const platform::MessageRequest& request) {
    // The margin warning is written at once and not held, so it cannot be given as the reason why
    // nothing was printed.
    if (request.text == kMarginWarning) {
      files::WriteErrorLine("vellix: warning: " + request.text);
    } else {
      if (!refusal->empty()) files::WriteErrorLine("vellix: warning: " + *refusal);
      *refusal = request.text;
    }
    // There is nobody to ask during a command-line run, so a yes/no question is answered with No.
    return request.buttons == platform::MessageButtons::YesNo ? platform::MessageResult::No
                                                              : platform::MessageResult::Ok;
  });
  const auto state = std::make_unique<EditorState>();
  InitEditorState(*state, ExecutablePath());
  LoadTemplateCatalogue(*state);
  DeferProductDatabaseRead(*state);
  ChooseTemplate(*state, command);
  // The position is checked against the current template, so this must follow ChooseTemplate. It
  // and the PDF check come before LoadDesign, so a bad position or target is refused without
  // reading the pixels.
  CheckChoice(command.choice, state->CurrentTemplate);
  if (command.pdfFile) CheckPdfFile(*command.pdfFile, command.design);
  const DesignSize file = LoadDesign(*state, command.design);
  WarnIfStretched(*state, command.design, file);
  LoadDesignFields(*state, command.design, command.merge.has_value(), file.width, file.height);
  ReadSettings(*state, command);

  platform::QtPrinter printer(state->AppDir + "print/Vellix.pdf");
  ChooseOutput(printer, command);
  if (command.paper) printer.setChosenPaper(*command.paper);
  // The stored calibration is looked up by a name taken from the printer, so this must follow
  // ChooseOutput. value_or evaluates its argument in either case: the stored values are read even
  // when --calibration replaces them.
  const PrinterCalibration calibration =
      command.calibration.value_or(ReadCalibration(state->AppDir, CalibrationPrinterName(printer)));
  if (command.merge) {
    RunMerge(*state, *command.merge, printer, calibration, command.verbose);
  } else if (!PrintSheet(*state, command.choice, printer, calibration)) {
    // The throw skips the warning below, so the held message is written once, as the reason for
    // the failure.
    throw Failure{kExitFailed, refusal->empty() ? "nothing was printed" : *refusal};
  }
  if (!refusal->empty()) files::WriteErrorLine("vellix: warning: " + *refusal);
  if (command.verbose) files::WriteOutputLine(printer.destination());
  return kExitPrinted;
}

}  // namespace

std::variant<PrintCommand, UsageError> ParsePrintCommand(const std::vector<std::string>& allArgs) {
  // The merge options are taken out first and the option table sees only what is left, so a new
  // merge option belongs in TakeMergeOptions.
  auto merging = TakeMergeOptions(allArgs);
  if (const auto* error = std::get_if<UsageError>(&merging)) return *error;
  // A reference into merging, which must therefore stay alive and unchanged throughout the loop.
  const std::vector<std::string>& args = std::get<MergeArguments>(merging).rest;
  PrintCommand command;
  command.merge = std::get<MergeArguments>(merging).merge;
  bool modeGiven = false;
  int copies = 0;
  const std::vector<OptionSpec> table = OptionTable(modeGiven, copies);
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "-" counts as a design name, and after "--" so does every argument: "-- -draft.bmp"
    // names a file that starts with a dash. Any other leading dash makes an option, so "-v" ends
    // as unknown.
    if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
      if (!command.design.empty()) return UsageError{"give one design file only ('" + arg + "')"};
      command.design = arg;
      continue;
    }
    // Tested before the table lookup, which would reject "--" as an unknown option.
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    auto [name, value] = SplitOption(arg);
    const OptionSpec* spec = nullptr;
    for (const OptionSpec& s : table)
      if (s.name == name) spec = &s;
    if (!spec) return UsageError{"unknown option '" + name + "'"};
    if (spec->takesValue && !value) {
      if (i + 1 >= args.size()) return UsageError{name + " needs a value"};
      // The next argument is taken whatever it looks like, so "--pdf --verbose" names a file
      // "--verbose". Advancing i keeps the loop from reading it again as an option of its own.
      value = args[++i];
    }
    if (!spec->takesValue && value) return UsageError{name + " takes no value"};
    // An option that only stores its value may be repeated and the last one counts: "--layout 1
    // --layout 2" leaves 2.
    if (auto error = spec->apply(command, value.value_or(""))) return *error;
  }
  if (command.design.empty()) return UsageError{"print: give the design file to print"};
  // This points into command.choice and is null for a column, row or label. It is taken after the
  // loop because an option may still change the choice until then; from here on the choice must
  // keep its type.
  auto* wholeSheet = std::get_if<WholeSheet>(&command.choice);
  // Zero means that --copies was not given, as PositiveNumber lets nothing below 1 through.
  if (copies > 0) {
    if (!wholeSheet) return UsageError{"--copies goes with a whole sheet only"};
    wholeSheet->copies = copies;
  }
  // Layout 1 is the default and cannot be told from one that was typed, so "--layout 1" with a
  // whole sheet is accepted.
  if (command.layout > 1 && wholeSheet)
    return UsageError{"--layout goes with --column, --row or --label only"};
  // The generic lambda serves the column, row and label choices, and the exact overload leaves a
  // whole sheet alone. Layouts count from 0 from here on: "--layout 2" is stored as 1.
  std::visit(
      Overloaded{[](WholeSheet&) {}, [&](auto& within) { within.layout = command.layout - 1; }},
      command.choice);
  if (command.pdfFile && command.printerName) return UsageError{"give --pdf or --printer, not both"};
  // This has to stay ahead of the copy below, which dereferences wholeSheet and so relies on a
  // merge with any other choice having been refused here.
  if (auto error = CheckMergeOptions(command.merge, command.choice)) return *error;
  if (command.merge)
    command.merge->choice.Copies = wholeSheet->copies;  // a merge prints whole sheets only
  return command;
}

// The limits, defaults and value names are written out by hand, so a change to kMaxCopies or to
// the option table has to be repeated in this text. MergeHelp supplies the lines for the merge
// options.
std::string CommandLineHelp() {
  return "Usage: vellix                      start the label designer\n"
         "       vellix print DESIGN [options]\n"
         "       vellix templates [TEXT]\n"
         "       vellix --help | --version\n"
         "\n"
         "Prints a saved design (a BMP file) on its label sheet and exits; no window\n"
         "and no display are needed.\n"
         "\n"
         "  --template NUMBER   the template from the catalogue (default: the one the\n"
         "                      file name names, e.g. 5260KInvoice.BMP is 5260)\n"
         "  --sheet             the whole sheet (default)\n"
         "  --copies N          copies of a whole sheet (1 to 99)\n"
         "  --column C          one column\n"
         "  --row R             one row\n"
         "  --label R,C         one label, row R and column C\n"
         "  --layout N          on a sheet of several layouts: the layout the\n"
         "                      column, row or label is counted in (default 1)\n"
         "  --margins MODE      compression, clipped or noprint (default: the\n"
         "                      Margin Handling setting in Vellix.ini)\n"
         "  --paper PAPER       auto (default: the paper the sheet is made for), letter,\n"
         "                      a4, legal, a5, a3, or a size such as 100x150mm\n"
         "  --pdf FILE          print to a PDF file (a new one, or one that is a PDF)\n"
         "  --printer NAME      print on that printer (default: the program's printer)\n"
         "  --calibration X,Y,SX,SY\n"
         "                      offsets in mm (-10 to 10) and scales in % (95 to 105)\n"
         "                      instead of the printer's stored calibration\n"
         "  --verbose           say where the job went\n" +
         MergeHelp() +
         "\n"
         "Example: vellix print ~/labels/5260KInvoice.BMP --copies 2 --pdf invoice.pdf\n"
         "         vellix print ~/labels/5160KAddress.BMP --merge list.csv --start 2,1\n"
         "\n"
         "Exit status: 0 printed, 1 the design, template or position cannot be\n"
         "printed, 2 an unknown option or a bad value.\n"
         "\n"
         "vellix templates [TEXT] lists every template offered, one per line: number,\n"
         "description, label size, rows x columns and paper, separated by tabs; TEXT\n"
         "keeps those whose number or description holds every word of it (status 1\n"
         "when none does).\n";
}

int RunCommandLine(int argc, char** argv) {
  // A missing or unrecognised first word is not an error: the result is kStartWindow, which leaves
  // the window to the caller.
  if (argc < 2) return kStartWindow;
  const std::string_view first = argv[1];
  if (first == "--help" || first == "-h") {
    std::cout << CommandLineHelp();
    return kExitPrinted;
  }
  if (first == "--version") {
    files::WriteOutputLine(kVersionText);
    return kExitPrinted;
  }
  if (first == "templates") return RunTemplatesCommand({argv + 2, argv + argc});
  if (first != "print") return kStartWindow;

  const std::vector<std::string> args(argv + 2, argv + argc);
  // Looked for ahead of parsing, so help appears even when other arguments are wrong. The search
  // ignores position: "-h" counts after "--" too, or where an option's value would stand.
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      std::cout << CommandLineHelp();
      return kExitPrinted;
    }
  }
  const auto parsed = ParsePrintCommand(args);
  if (const auto* error = std::get_if<UsageError>(&parsed)) {
    files::WriteErrorLine("vellix: " + error->message + " (see vellix --help)");
    return kExitUsage;
  }
  try {
    return RunPrint(std::get<PrintCommand>(parsed), argv[0]);
  } catch (const Failure& failure) {
    files::WriteErrorLine("vellix: " + failure.message);
    return failure.status;
  } catch (const platform::Error& error) {
    files::WriteErrorLine("vellix: " + std::string(error.what()));
    return kExitFailed;
  } catch (const std::bad_alloc&) {
    // std::bad_alloc derives from std::exception, so its catch must stand before the general one
    // to give this plain message.
    files::WriteErrorLine("vellix: out of memory");
    return kExitFailed;
  } catch (const std::exception& error) {
    files::WriteErrorLine("vellix: " + std::string(error.what()));
    return kExitFailed;
  }
}

}  // namespace vellix
