/*
 * Turns what the template editor holds into a catalogue line and back, and decides whether it may
 * be stored. CheckTemplateEntry tidies the lengths in the entry itself, converts it with
 * TemplateOfEntry to test the sheet, and last reads back the line CatalogueLineOf gives.
 * SheetSizeQuestion uses the same conversion. CatalogueLineOf neither checks nor escapes its
 * texts, so an entry has to pass CheckTemplateEntry first.
 */
#include "templates/editor_checks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>

#include "templates/template_catalogue.h"
#include "templates/template_field.h"
#include "templates/template_line.h"

namespace vellix {
namespace {

// What a row or column count that does not convert counts as.
constexpr int kNotACount = 1000;

std::array<std::string*, 6> Lengths(TemplateEntry& e) {
  return {&e.TopMargin, &e.LeftMargin, &e.Width, &e.Height, &e.HSpace, &e.VSpace};
}

std::array<const std::string*, 10> Fields(const TemplateEntry& e) {
  return {&e.TopMargin, &e.LeftMargin, &e.Width,   &e.Height, &e.HSpace,
          &e.VSpace,    &e.Rows,       &e.Columns, &e.Number, &e.Description};
}

// The cast matters where char is signed: bytes of multi-byte letters, 128 and up, would be
// negative there and count as control characters.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 32 || c == 127; }

bool HasAny(const std::string& text, bool (*refused)(char)) {
  return std::any_of(text.begin(), text.end(), refused);
}

bool RefusedInNumber(char c) {
  return c == 'K' || c == 'k' || c == ',' || c == '/' || c == '\\' || IsControl(c);
}
bool RefusedInDescription(char c) { return c == ',' || IsControl(c); }

int Count(const std::string& text) { return ParseInteger(text).value_or(kNotACount); }

float Length(const std::string& text, char regional) {
  return ParseDecimal(text, regional).value_or(0.0f);
}

}  // namespace

std::string CheckTemplateEntry(TemplateEntry& entry, const std::vector<std::string>& catalogue,
                               bool creating, char regional) {
  const auto fields = Fields(entry);
  if (std::any_of(fields.begin(), fields.end(), [](const std::string* f) { return f->empty(); }))
    return kFieldEmpty;
  // Must come before the line is built: with ',' as the regional separator, a typed "2,625" would
  // otherwise split into two catalogue fields.
  for (std::string* length : Lengths(entry)) *length = StoredNumberText(*length, regional);
  for (const std::string* length : Lengths(entry))
    if (!ParseDecimal(*length, regional)) return kNotNumeric;
  const int rows = Count(entry.Rows);
  const int columns = Count(entry.Columns);
  // Tested on the texts' own conversion, since TemplateOfEntry turns an unconverted count into 0
  // and the two cases have different messages.
  if (rows == kNotACount || columns == kNotACount) return kBadRowOrColumn;
  if (rows == 0 || columns == 0) return kNoRowOrColumn;
  // A sheet that cannot exist (negative or huge counts, labels too small to
  // print) is refused as the catalogue refuses it.
  const LabelTemplate sheet = TemplateOfEntry(entry, regional);
  if (std::string problem = SheetProblem(sheet); !problem.empty()) return problem;
  // Negative margins put labels off the paper and negative spaces pile them
  // on one another: no real sheet has either.
  if (sheet.TopMargin < 0 || sheet.LeftMargin < 0 || sheet.HSpace < 0 || sheet.VSpace < 0)
    return kNegativeLength;
  if (creating && HasAny(entry.Number, RefusedInNumber)) return kBadNumber;
  if (HasAny(entry.Description, RefusedInDescription)) return kBadDescription;
  // Skipped when editing, because a template already in the catalogue would match its own line and
  // be refused.
  if (creating && FindTemplate(catalogue, entry.Number)) return kNumberUsed;
  // The line must read back as the template it describes (a description of
  // many multi-byte letters can outgrow its field).
  std::string whyNot;
  if (!ParseTemplateLine(CatalogueLineOf(entry), &whyNot)) return whyNot;
  return {};
}

LabelTemplate TemplateOfEntry(const TemplateEntry& e, char regional) {
  LabelTemplate t;
  t.Number = e.Number;
  t.Description = e.Description;
  t.Width = Length(e.Width, regional);
  t.Height = Length(e.Height, regional);
  t.HSpace = Length(e.HSpace, regional);
  t.VSpace = Length(e.VSpace, regional);
  t.LeftMargin = Length(e.LeftMargin, regional);
  t.TopMargin = Length(e.TopMargin, regional);
  // 0 here, not kNotACount, so text that does not convert gives no rows instead of a thousand.
  t.Rows = ParseInteger(e.Rows).value_or(0);
  t.Columns = ParseInteger(e.Columns).value_or(0);
  t.Shape = e.Shape;
  return t;
}

std::string FormatInches(float value, char separator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  // Ten times a float is exact in a double, so this rounds the true value.
  const double tenths = std::floor(std::fabs(static_cast<double>(value)) * 10.0 + 0.5);
  // Tested after rounding, so -0.04 gives "0" without a minus sign.
  if (tenths == 0) return "0";
  char whole[48];
  std::snprintf(whole, sizeof whole, "%.0f", std::floor(tenths / 10.0));
  // Rounding came before this split, so a carry reaches the whole part: 0.96 gives 10 tenths, then
  // whole 1 and decimal 0, shown as "1".
  const int decimal = static_cast<int>(std::fmod(tenths, 10.0));
  std::string text = value < 0 ? "-" : "";
  if (std::string(whole) != "0") text += whole;
  if (decimal != 0) text += std::string(1, separator) + static_cast<char>('0' + decimal);
  return text;
}

std::string SheetSizeQuestion(const TemplateEntry& entry, char regional) {
  const LabelTemplate t = TemplateOfEntry(entry, regional);
  const float columns = static_cast<float>(t.Columns);
  const float rows = static_cast<float>(t.Rows);
  // There is one space fewer than columns: 3 columns of 2.625 with margin 0.188 and space 0.125
  // need 7.875 + 0.188 + 0.25 = 8.313, shown as 8.3.
  const float across = columns * t.Width + t.LeftMargin + (columns - 1.0f) * t.HSpace;
  const float down = rows * t.Height + t.TopMargin + (rows - 1.0f) * t.VSpace;
  return "Your label sheet requires  " + FormatInches(across, regional) +
         " inches across and  " + FormatInches(down, regional) +
         " inches down. Does this seem correct?";
}

std::string CatalogueLineOf(const TemplateEntry& e) {
  const std::array<const std::string*, 10> fields = {&e.Number,     &e.Description, &e.Width,
                                                     &e.Height,     &e.HSpace,      &e.VSpace,
                                                     &e.LeftMargin, &e.TopMargin,   &e.Rows,
                                                     &e.Columns};
  std::string line;
  // Each of the ten texts gets a comma after it, so the shape lands in field 11 with none behind
  // it.
  for (const std::string* field : fields) line += *field + ',';
  return line + std::to_string(e.Shape);
}

TemplateEntry EntryOfCatalogueLine(const std::string& line) {
  TemplateEntry e;
  // Field numbers start at 1 and follow CatalogueLineOf's order, not the order of TemplateEntry's
  // members; change both functions together.
  e.TopMargin = TemplateField(line, 8);
  e.LeftMargin = TemplateField(line, 7);
  e.Width = TemplateField(line, 3);
  e.Height = TemplateField(line, 4);
  e.HSpace = TemplateField(line, 5);
  e.VSpace = TemplateField(line, 6);
  e.Rows = TemplateField(line, 9);
  e.Columns = TemplateField(line, 10);
  e.Number = TemplateField(line, 1);
  e.Description = TemplateField(line, 2);
  return e;
}

}  // namespace vellix
