#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "editor/label_template.h"

namespace vellix {

struct EditorState;

// The bounds of a sheet that can exist: at least 1 and at most 500 rows and
// columns, labels at least 0.05 inches wide and high, and no label, margin
// or gap longer than the largest sheet (200 inches, the longest page a PDF
// can have).
constexpr int kMaxRowsOrColumns = 500;
constexpr float kMinLabelInches = 0.05f;
constexpr float kMaxSheetInches = 200.0f;

inline constexpr char kNoRowOrColumn[] = "There must be AT LEAST 1 row and 1 column!";
inline constexpr char kTooManyRowsOrColumns[] =
    "There may be AT MOST 500 rows and 500 columns. Please correct.";
inline constexpr char kLabelTooSmall[] =
    "A label must be at least 0.05 inches wide and 0.05 inches high. Please correct.";
inline constexpr char kSheetTooLarge[] =
    "Labels, margins and gaps may be at most 200 inches. Please correct.";

// Why a template is not a sheet that can exist (the bounds above, checked in
// that order); empty when it is one.
std::string SheetProblem(const LabelTemplate& t);

// Reads a catalogue line as a template. Decimal fields accept '.' and the
// regional separator. A malformed line (longer than 400 characters, a field
// longer than its limit, a size that is not a decimal number, a count or
// shape that is not a whole number, which also catches a line with more or
// fewer than ten commas, or a sheet outside the bounds above) gives no template; `whyNot`, when given, receives
// the message to show, e.g. "'3,x' is not a valid integer value".
std::optional<LabelTemplate> ParseTemplateLine(std::string_view line,
                                               std::string* whyNot = nullptr);

// The catalogue line of a template: the eleven fields joined by commas,
// numbers in their shortest exact form and always with '.', whatever the
// locale (so a regional ',' can never split a field).
std::string FormatTemplateLine(const LabelTemplate& t);

// Makes offered template `index` (a catalogue line, or a product of the
// product database after them: offered_templates.h) the template in force
// (CurrentTemplate). The whole line is read first: when it is malformed, or
// the index is outside what is offered, platform::Error is thrown with the
// message to show and CurrentTemplate stays as it was (never half changed).
void LoadTemplate(EditorState& state, std::size_t index);

}  // namespace vellix
