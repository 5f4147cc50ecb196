#pragma once
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "editor/merge_fields.h"

namespace vellix {

// The fields file beside a design: its path with ".fields" for its
// extension (user/5260KInvoice.BMP -> user/5260KInvoice.fields).
//
// UTF-8 text. The first line is "# Vellix fields 1"; then one section per
// field, "[text]", "[barcode]" or "[picture]", of "key = value" lines. A line whose first
// character (after blanks) is '#' is a comment; blank lines are skipped.
// In values "\n" is a line break and "\\" a backslash. Keys:
//   box        left top right bottom, in the design's pixels (every kind);
//              each may instead be a length with in or mm (0.25in, 6.5mm),
//              turned into pixels by the design's pixels per inch across
//              and down, and written back in the same form
//   text       [text] the template, e.g. ${Name}\n${Street}
//   font       [text] the face, e.g. Liberation Sans
//   size       [text] points, as the Size list
//   style      [text] any of bold italic underline, or empty
//   color      [text] [barcode] a colour $BBGGRR, e.g. $000000
//   align      [text] left, center or right
//   fit        [text] shrink (to the box's width and height) or none
//   valign     [text] top, middle or bottom
//   spacing    [text] line spacing, a factor of the font's (0.5 to 5; 1)
//   wrap       [text] on or off: break lines between words at the box's width
//   empty      [text] keep or drop: drop a line whose columns are all empty
//   rotate     [text] 0, 90, 180 or 270 degrees counter-clockwise
//   symbology  [barcode] code128 gs1-128 ean13 ean8 upca upce code39 itf14
//              qr datamatrix pdf417 aztec code93 codabar i2of5 msi isbn
//              usps-imail postnet; EAN and UPC data may end in +NN or
//              +NNNNN, a 2- or 5-digit add-on
//   data       [barcode] the data template, e.g. ${SKU}
//   text       [barcode] on or off: the human-readable line under the symbol
//   module     [barcode] the module width in millimetres (0.05 to 5), or fill
//              (the symbol fills the box, as without the key)
//   ecc        [barcode] a QR code's error correction: L, M, Q or H
//   gs1        [barcode] on or off: QR or Data Matrix data in GS1 form
//   file       [picture] the picture file's template, e.g. ${Photo}: a path
//              relative to the data list's folder, or absolute
//   fit        [picture] contain, cover or stretch
// A [merge] section (fields/merge_section.h) is read apart and skipped here.
// Unknown keys are kept and written back. A box outside the design, an
// unknown symbology, an empty template, a value that cannot be read or a
// key given twice or more unknown keys than kMaxOtherKeys in one section
// are refused with its line.

constexpr std::string_view kFieldsHeader = "# Vellix fields 1";
constexpr std::size_t kMaxFieldsFileBytes = 4u << 20;
// Unknown keys one section may hold (each known key may come once besides).
constexpr std::size_t kMaxOtherKeys = 1000;

struct FieldsFileError {
  int line = 0;  // from 1; 0 for the file as a whole
  std::string reason;
  bool boxOutside = false;  // a box lies outside the design: the file fits another size
  std::string message() const;  // "line 7: ..." or the reason alone, shown escaped
};

// The label's size in inches, for lengths with units; 0 when not known
// (then a box in in or mm is refused).
struct DesignInches {
  double width = 0;
  double height = 0;
};

using FieldsResult = std::variant<std::vector<MergeField>, FieldsFileError>;

std::string FieldsPathFor(const std::string& designPath);

// Reads the text of a fields file for a design of that size in pixels.
FieldsResult ParseFields(std::string_view text, int designWidth, int designHeight,
                         DesignInches inches = {});
// The text of a fields file holding `fields`.
std::string FormatFields(const std::vector<MergeField>& fields);

// Reads a fields file; a file that cannot be read is an error of line 0.
FieldsResult ReadFieldsFile(const std::string& path, int designWidth, int designHeight,
                           DesignInches inches = {});
// Writes the fields file atomically (the old one stays whole on failure);
// false and the message in `error` when it cannot be written.
// `more` follows the fields: the [merge] section (fields/merge_section.h).
bool WriteFieldsFile(const std::string& path, const std::vector<MergeField>& fields,
                     std::string& error, const std::string& more = {});

}  // namespace vellix
