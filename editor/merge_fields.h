#pragma once
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/barcode/barcode.h"
#include "platform/gdi/color.h"
#include "platform/gdi/geometry.h"

namespace vellix {

// A field: a box on the label drawn anew for every record of a data list.
// A text field fills its template (`${Name}` names a column) into one or
// more lines in its font; a barcode field encodes its filled data template
// as a symbol that fills the box; a picture field draws the picture file its
// filled template names.
enum class FieldKind { Text, Barcode, Picture };
// How a picture field's picture fills its box: whole inside it, covering it
// (cut at two sides), or stretched to it.
enum class PictureFit { Contain, Cover, Stretch };
enum class FieldAlign { Left, Center, Right };
enum class FieldVAlign { Top, Middle, Bottom };

// How one of a box's four numbers was written in the fields file: in the
// design's pixels (no unit), or as a length in inches or millimetres, so a
// save writes it back in the same form.
struct BoxLength {
  std::string unit;            // "", "in" or "mm"
  std::string text;            // the number as written, e.g. "0.25"
  double pixelsPerUnit = 0;    // the design's pixels in one unit, across or down
  int pixels = 0;              // what it was read as
  friend bool operator==(const BoxLength&, const BoxLength&) = default;
};

struct MergeField {
  FieldKind kind = FieldKind::Text;
  gdi::Rect box;       // in the design's pixels, right and bottom exclusive
  std::string text;    // the text template, or a barcode's data template (UTF-8)

  // --- text fields ---
  std::string font = "Arial";
  float size = 14;     // points on the printed label, as the Size list
  bool bold = false;
  bool italic = false;
  bool underline = false;
  gdi::Color color = 0x000000;
  FieldAlign align = FieldAlign::Left;
  bool shrink = false; // shrink the text to fit the box's width and height
  FieldVAlign valign = FieldVAlign::Top;
  float spacing = 1;   // line spacing, a factor of the font's own
  bool wrap = false;   // break lines between words at the box's width
  bool dropEmpty = false;  // leave out a line whose fields are all empty
  int rotation = 0;    // degrees counter-clockwise: 0, 90, 180 or 270

  // --- barcode fields ---
  barcode::Symbology symbology = barcode::Symbology::Code128;
  bool humanReadable = true;  // the text line under the symbol
  // The module width (X dimension) on the printed label in millimetres; 0:
  // the symbol fills the box.
  float moduleMm = 0;
  barcode::ErrorCorrection ecc = barcode::ErrorCorrection::Default;  // QR
  bool gs1 = false;           // QR and Data Matrix: GS1 data

  // --- picture fields: `text` names the file ---
  PictureFit fit = PictureFit::Contain;

  // How the box's numbers were written (left top right bottom).
  std::array<BoxLength, 4> boxLengths{};

  // Keys of a fields file this program does not know, kept for the rewrite.
  std::vector<std::pair<std::string, std::string>> otherKeys;

  friend bool operator==(const MergeField&, const MergeField&) = default;
};

// A list of numbers made without a file: COUNT numbers from START, STEP
// apart, each as wide as START is written (zero-padded).
struct SerialNumbers {
  std::string start = "1";
  std::size_t count = 1;
  unsigned long long step = 1;
  friend bool operator==(const SerialNumbers&, const SerialNumbers&) = default;
};

// Records first to last (numbers from 1) of a list; kOpen: to its end.
struct RecordRange {
  static constexpr std::size_t kOpen = static_cast<std::size_t>(-1);
  std::size_t first = 1, last = kOpen;
  friend bool operator==(const RecordRange&, const RecordRange&) = default;
};

// A record of a data file that cannot be used (it has too few or too many
// values): its line and why. It is left out of the records.
struct MalformedRecord {
  int line = 0;
  std::string reason;
};

// A data list: the header's column names and the records under it.
struct DataList {
  std::string path;                              // the file it was read from
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> records; // each as long as `columns`
  std::vector<int> lines;                        // the file line each record starts on
  char delimiter = ',';                          // between the values of a line
  bool delimiterChosen = false;                  // given by the user, not found in the text
  bool header = true;                            // the first line names the columns (else 1, 2, ...)
  std::optional<SerialNumbers> serial{};         // a list of numbers, not of a file
  std::vector<MalformedRecord> malformed{};      // left out of `records`
  std::vector<int> cutLines{};                   // the lines of records with a value cut short
};

}  // namespace vellix
