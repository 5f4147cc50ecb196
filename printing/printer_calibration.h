#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Printer;
}

namespace vellix {

// A printer's correction of where it puts things on the page: every label
// placement is shifted by the offsets and scaled about the paper's top-left
// corner by the scales, before the margin handling decides what lies outside
// the printable area. Zero offsets and 100 % scales change nothing.
struct PrinterCalibration {
  float OffsetX = 0;   // millimetres, to the right
  float OffsetY = 0;   // millimetres, downwards
  float ScaleX = 100;  // per cent
  float ScaleY = 100;  // per cent
  friend bool operator==(const PrinterCalibration&, const PrinterCalibration&) = default;
};

// The ranges the values may take.
constexpr float kMaxCalibrationOffset = 10;  // -10 .. 10 mm
constexpr float kMinCalibrationScale = 95;   // 95 .. 105 %
constexpr float kMaxCalibrationScale = 105;

// Empty when all four values lie in their ranges, else the message to show.
std::string CalibrationProblem(const PrinterCalibration& c);

// "X,Y,SX,SY" with '.' as the decimal point, e.g. "1.5,-0.2,100.25,99.9";
// nothing when the text is not four numbers in their ranges.
std::optional<PrinterCalibration> ParseCalibrationValues(std::string_view text);
// The same four values as text, each in its shortest exact form.
std::string CalibrationValuesText(const PrinterCalibration& c);

// The calibration file AppDir + "calibration.ini": one line per printer,
// NAME=X,Y,SX,SY (the values after the last '='). A line that does not read
// so is ignored and kept as it is when the file is written again.
std::string CalibrationFilePath(const std::string& appDir);

// The stored calibration of a printer; no calibration (zero offsets, 100 %)
// when the file, or the printer's line in it, is missing or unreadable.
PrinterCalibration ReadCalibration(const std::string& appDir, const std::string& printerName);

// Stores a printer's calibration: its line is replaced (or added at the end),
// every other line is kept, and the file is replaced atomically. Throws
// platform::Error with the file message when it cannot be written (the old
// file stays whole), or for a printer name that cannot be stored (empty, or
// holding a line break).
void WriteCalibration(const std::string& appDir, const std::string& printerName,
                      const PrinterCalibration& c);

// The name calibrations are stored under for where a printer prints: the
// printer's name, "PDF" for every PDF file; empty for a printer that is not
// the program's own (nothing is stored for it).
std::string CalibrationPrinterName(const platform::Printer& printer);
inline constexpr const char* kPdfPrinterName = "PDF";

}  // namespace vellix
