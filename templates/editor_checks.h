#pragma once
#include <string>
#include <vector>

#include "editor/label_template.h"
#include "templates/number_text.h"
#include "templates/template_line.h"

namespace vellix {

// What the template editor's ten fields and three radio buttons hold.
struct TemplateEntry {
  std::string TopMargin;    // topMarginBox
  std::string LeftMargin;   // leftMarginBox
  std::string Width;        // widthBox, "Horizontal Size"
  std::string Height;       // heightBox, "Vertical Size"
  std::string HSpace;       // hSpaceBox
  std::string VSpace;       // vSpaceBox
  std::string Rows;         // rowsBox
  std::string Columns;      // columnsBox
  std::string Number;       // numberBox
  std::string Description;  // descriptionBox
  int Shape = kShapeRounded;
};

// The editor's messages.
inline constexpr char kFieldEmpty[] = "One or more of the data fields hasn't been filled out.";
inline constexpr char kNotNumeric[] = "A data field has non-numeric data in it. Please correct.";
inline constexpr char kBadRowOrColumn[] = "Invalid row or column entry.";
inline constexpr char kNumberUsed[] = "Your label number is already used. Choose another.";
inline constexpr char kBadNumber[] =
    "Your label number may not contain the letter K, a comma, a slash (/ or \\) or a control "
    "character. Choose another.";
inline constexpr char kNegativeLength[] =
    "Margins and spaces between labels cannot be negative. Please correct.";
inline constexpr char kBadDescription[] =
    "Your label description may not contain a comma or a control character. Please correct.";

// The checks of OK, in their order; the first that fails gives its message,
// all passing give empty text. Each of the six lengths typed with a leading
// decimal point gets a "0" before it and the regional separator becomes '.'
// (".5" -> "0.5"); that change is made in `entry` even when a later check
// fails. Counts and sizes must make a sheet that can exist (SheetProblem:
// 1 to 500 rows and columns, labels of at least 0.05 inches). A new
// template's number may not hold K (which ends the number in a
// design's file name), a comma, a slash or a control character, and no
// description a comma or a control character, since a comma separates the
// catalogue's fields. When `creating`, a number already in the catalogue
// (without regard to case) is refused. Last, a line that would not read
// back as a template (a field longer than the catalogue allows) gives the
// reader's message.
std::string CheckTemplateEntry(TemplateEntry& entry, const std::vector<std::string>& catalogue,
                               bool creating, char regional = RegionalDecimalSeparator());

// The entry as a template, for the sketch; fields that do not convert are 0.
LabelTemplate TemplateOfEntry(const TemplateEntry& entry, char regional = RegionalDecimalSeparator());

// The pattern "##.#": at most one decimal, rounded half away from zero, no
// digit before the point for values under 1 and no point when the decimal
// is 0 (8.313 -> "8.3", 10.5 -> "10.5", 0.5 -> ".5", 8.0 -> "8"). Zero is "0".
std::string FormatInches(float value, char separator = RegionalDecimalSeparator());

// "Your label sheet requires  " + across + " inches across and  " + down +
// " inches down. Does this seem correct?", the two lengths in 4-byte floats:
// across = columns x width + left margin + (columns - 1) x horizontal space,
// down = rows x height + top margin + (rows - 1) x vertical space.
std::string SheetSizeQuestion(const TemplateEntry& entry, char regional = RegionalDecimalSeparator());

// The catalogue line: number, description, width, height, horizontal and
// vertical space, left and top margin, rows, columns and the shape digit,
// joined by commas, each field's text unchanged.
std::string CatalogueLineOf(const TemplateEntry& entry);

// The entry of a catalogue line, the texts exactly as stored; the shape is
// not read (the caller converts field 11).
TemplateEntry EntryOfCatalogueLine(const std::string& line);

}  // namespace vellix
