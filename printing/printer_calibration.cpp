/*
 * Stores and finds the position corrections of printers in a small text file. Reading and writing
 * share ParseLine, so they agree on which lines count as calibrations, and range checks apply in
 * both directions through CalibrationProblem. Reading falls back to the neutral calibration when
 * nothing usable is found, whereas writing throws. CalibrationPrinterName supplies the key under
 * which a printer's line is stored.
 */
#include "printing/printer_calibration.h"

#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/ui/error.h"
#include "platform/ui/qt_printer.h"
#include "templates/number_text.h"
#include "templates/text_lines.h"

namespace vellix {
namespace {

// A number in the C form ("-1.25", "1e-1"), the whole text and nothing else.
std::optional<float> ParseNumber(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // from_chars does not accept a leading plus sign, so it is taken off first.
  if (text.front() == '+') text.remove_prefix(1);
  float value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end test refuses trailing text such as "1.5x" or "1.5 ", and isfinite refuses "inf" and
  // "nan", which from_chars accepts.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

struct CalibrationLine {
  std::string name;
  PrinterCalibration values;
};

// "NAME=X,Y,SX,SY"; nothing for any other line.
std::optional<CalibrationLine> ParseLine(std::string_view line) {
  // The last '=' is the divider because the values cannot contain one while a printer's name can:
  // "A=B=0,0,100,100" belongs to the printer "A=B".
  const std::size_t equals = line.rfind('=');
  if (equals == std::string_view::npos || equals == 0) return std::nullopt;
  const std::optional<PrinterCalibration> values = ParseCalibrationValues(line.substr(equals + 1));
  if (!values) return std::nullopt;
  return CalibrationLine{std::string(line.substr(0, equals)), *values};
}

// A missing file reads as no lines, so the first calibration can be stored without preparing a
// file. Errors from ReadTextLines pass through: ReadCalibration absorbs a platform::Error, while
// WriteCalibration lets it stop the write before the existing lines are lost.
std::vector<std::string> ReadLinesIfAny(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return {};
  return ReadTextLines(path);
}

}  // namespace

std::string CalibrationProblem(const PrinterCalibration& c) {
  // The limits themselves are allowed. NaN fails both comparisons and so counts as out of range.
  const auto offsetOk = [](float v) { return v >= -kMaxCalibrationOffset && v <= kMaxCalibrationOffset; };
  const auto scaleOk = [](float v) { return v >= kMinCalibrationScale && v <= kMaxCalibrationScale; };
  if (!offsetOk(c.OffsetX) || !offsetOk(c.OffsetY))
    return "The offsets must lie between -10 and 10 mm.";
  if (!scaleOk(c.ScaleX) || !scaleOk(c.ScaleY)) return "The scales must lie between 95 and 105 %.";
  return {};
}

std::optional<PrinterCalibration> ParseCalibrationValues(std::string_view text) {
  std::array<float, 4> values{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::size_t comma = text.find(',');
    const bool last = i + 1 == values.size();
    // The first three values must be followed by a comma and the fourth must not. "1,2,100" fails
    // at the third value for want of a comma, and a fifth value fails at the fourth because a
    // comma is still there.
    if (last != (comma == std::string_view::npos)) return std::nullopt;
    const std::optional<float> v = ParseNumber(text.substr(0, comma));
    if (!v) return std::nullopt;
    values[i] = *v;
    if (!last) text.remove_prefix(comma + 1);
  }
  const PrinterCalibration c{values[0], values[1], values[2], values[3]};
  if (!CalibrationProblem(c).empty()) return std::nullopt;
  return c;
}

std::string CalibrationValuesText(const PrinterCalibration& c) {
  return CatalogueNumberText(c.OffsetX) + "," + CatalogueNumberText(c.OffsetY) + "," +
         CatalogueNumberText(c.ScaleX) + "," + CatalogueNumberText(c.ScaleY);
}

// The name is appended directly, so appDir has to end with a path separator.
std::string CalibrationFilePath(const std::string& appDir) { return appDir + "calibration.ini"; }

PrinterCalibration ReadCalibration(const std::string& appDir, const std::string& printerName) {
  if (printerName.empty()) return {};
  std::vector<std::string> lines;
  try {
    lines = ReadLinesIfAny(CalibrationFilePath(appDir));
  } catch (const platform::Error&) {
    return {};  // an unreadable file calibrates nothing; printing goes on
  }
  for (const std::string& line : lines) {
    const std::optional<CalibrationLine> parsed = ParseLine(line);
    // The first matching line counts; WriteCalibration likewise updates the first and drops later
    // ones.
    if (parsed && parsed->name == printerName) return parsed->values;
  }
  return {};
}

void WriteCalibration(const std::string& appDir, const std::string& printerName,
                      const PrinterCalibration& c) {
  // A line break in the name would split the entry into two lines, neither of which would be found
  // under this name again.
  if (printerName.empty() || printerName.find_first_of("\r\n") != std::string::npos)
    throw platform::Error("The printer's name \"" + printerName + "\" cannot be stored.");
  if (const std::string problem = CalibrationProblem(c); !problem.empty())
    throw platform::Error(problem);
  const std::string path = CalibrationFilePath(appDir);
  std::vector<std::string> lines;
  bool replaced = false;
  for (std::string& line : ReadLinesIfAny(path)) {
    const std::optional<CalibrationLine> parsed = ParseLine(line);
    // Lines that do not parse are copied unchanged, even if they begin with this printer's name; a
    // fresh line is then added at the end.
    if (parsed && parsed->name == printerName) {
      if (replaced) continue;  // one line per printer
      line = printerName + "=" + CalibrationValuesText(c);
      replaced = true;
    }
    lines.push_back(std::move(line));
  }
  if (!replaced) lines.push_back(printerName + "=" + CalibrationValuesText(c));
  WriteTextLines(path, lines);
}

std::string CalibrationPrinterName(const platform::Printer& printer) {
  const auto* qt = dynamic_cast<const platform::QtPrinter*>(&printer);
  // The cast gives null for another kind of printer. The empty name then makes ReadCalibration
  // return the neutral values and WriteCalibration refuse.
  if (!qt) return {};
  return qt->printsToFile() ? kPdfPrinterName : qt->destination();
}

}  // namespace vellix
