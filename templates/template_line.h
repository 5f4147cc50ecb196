#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "editor/label_template.h"

namespace vellix {

struct EditorState;

// Reads a catalogue line as a template. Decimal fields accept '.' and the
// regional separator. A malformed line (longer than 400 characters, a field
// longer than its limit, a size that is not a decimal number, a count or
// shape that is not a whole number, which also catches a line with more or
// fewer than ten commas) gives no template; `whyNot`, when given, receives
// the message to show, e.g. "'3,x' is not a valid integer value".
std::optional<LabelTemplate> ParseTemplateLine(std::string_view line,
                                               std::string* whyNot = nullptr);

// The catalogue line of a template: the eleven fields joined by commas,
// numbers in their shortest exact form and always with '.', whatever the
// locale (so a regional ',' can never split a field).
std::string FormatTemplateLine(const LabelTemplate& t);

// Makes catalogue line `index` the template in force (CurrentTemplate). The
// whole line is read first: when it is malformed, or the index is outside
// the catalogue, platform::Error is thrown with the message to show and
// CurrentTemplate stays as it was (never half changed).
void LoadTemplate(EditorState& state, std::size_t index);

}  // namespace vellix
