/*
 * Reads one comma-separated catalogue line into a LabelTemplate, writes one back, and puts an
 * offered template in force. Reading checks lengths first, then converts the fields from left to
 * right, then tests the sheet as a whole, and the first failure ends it with its message. The
 * result is built in a local and handed over complete, which is what lets LoadTemplate change
 * CurrentTemplate in a single assignment at its end.
 */
#include "templates/template_line.h"

#include <array>
#include <cmath>

#include "editor/editor_state.h"
#include "platform/ui/error.h"
#include "templates/number_text.h"
#include "templates/offered_templates.h"
#include "templates/template_field.h"

namespace vellix {

namespace {

std::optional<LabelTemplate> Reject(std::string* whyNot, std::string message) {
  if (whyNot) *whyNot = std::move(message);
  return std::nullopt;
}

}  // namespace

std::string SheetProblem(const LabelTemplate& t) {
  if (t.Rows < 1 || t.Columns < 1) return kNoRowOrColumn;
  if (t.Rows > kMaxRowsOrColumns || t.Columns > kMaxRowsOrColumns) return kTooManyRowsOrColumns;
  // Written as "not at least" so that a NaN, which fails any such comparison, is refused too; the
  // upper limit below is tested the same way.
  if (!(t.Width >= kMinLabelInches) || !(t.Height >= kMinLabelInches)) return kLabelTooSmall;
  for (const float v : {t.Width, t.Height, t.HSpace, t.VSpace, t.LeftMargin, t.TopMargin})
    if (!(std::fabs(v) <= kMaxSheetInches)) return kSheetTooLarge;
  return {};
}

std::optional<LabelTemplate> ParseTemplateLine(std::string_view line, std::string* whyNot) {
  if (line.size() > kMaxTemplateLineLength)
    return Reject(whyNot, "The template line is longer than " +
                              std::to_string(kMaxTemplateLineLength) + " characters.");
  // Lengths are tested for the whole line before the first conversion, so an overlong field 11 is
  // reported ahead of a malformed field 3.
  for (int n = 1; n <= kTemplateFieldCount; ++n) {
    if (RawTemplateField(line, n).size() > TemplateFieldLimit(n))
      return Reject(whyNot, "Field " + std::to_string(n) + " of the template line is longer than " +
                                std::to_string(TemplateFieldLimit(n)) + " characters.");
  }

  LabelTemplate t;
  t.Number = TemplateField(line, 1);
  t.Description = TemplateField(line, 2);
  const std::array<float*, 6> sizes = {&t.Width,  &t.Height,     &t.HSpace,
                                       &t.VSpace, &t.LeftMargin, &t.TopMargin};
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    // The array order is the field order: i = 2 reads field 5 into HSpace.
    const std::string text = TemplateField(line, static_cast<int>(3 + i));
    const std::optional<float> value = ParseDecimal(text);
    if (!value) return Reject(whyNot, platform::NotAFloat(text).what());
    *sizes[i] = *value;
  }
  const std::array<int*, 3> counts = {&t.Rows, &t.Columns, &t.Shape};
  for (std::size_t i = 0; i < counts.size(); ++i) {
    // Fields 9, 10 and 11 go to Rows, Columns and Shape.
    const std::string text = TemplateField(line, static_cast<int>(9 + i));
    const std::optional<int> value = ParseInteger(text);
    if (!value) return Reject(whyNot, platform::NotAnInteger(text).what());
    *counts[i] = *value;
  }
  if (std::string problem = SheetProblem(t); !problem.empty()) return Reject(whyNot, problem);
  return t;
}

std::string FormatTemplateLine(const LabelTemplate& t) {
  std::string line = t.Number + ',' + t.Description;
  for (float v : {t.Width, t.Height, t.HSpace, t.VSpace, t.LeftMargin, t.TopMargin})
    line += ',' + CatalogueNumberText(v);
  for (int v : {t.Rows, t.Columns, t.Shape}) line += ',' + std::to_string(v);
  return line;
}

void LoadTemplate(EditorState& state, std::size_t index) {
  if (index >= OfferedCount(state)) throw platform::ListIndexOutOfBounds(static_cast<int>(index));
  std::string whyNot;
  const std::optional<LabelTemplate> t = OfferedTemplate(state, index, &whyNot);
  if (!t) throw platform::Error(whyNot);
  state.CurrentTemplate = *t;
}

}  // namespace vellix
