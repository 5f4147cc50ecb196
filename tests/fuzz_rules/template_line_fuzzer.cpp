// Feeds arbitrary text to the catalogue reader: one line through
// TemplateField, ParseTemplateLine and LoadTemplate, and the whole input as
// a catalogue through the line splitter and the lookup by number.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "editor/editor_state.h"
#include "platform/ui/error.h"
#include "templates/template_catalogue.h"
#include "templates/template_field.h"
#include "templates/template_line.h"
#include "templates/text_lines.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

void CheckFields(std::string_view line) {
  for (int n = -1; n <= vellix::kTemplateFieldCount + 2; ++n) {
    const std::string field = vellix::TemplateField(line, n);
    Check(field.size() <= vellix::TemplateFieldLimit(n));
    if (n < 1 || n > vellix::kTemplateFieldCount) Check(field.empty());
  }
}

// A line that reads as a template writes back as a line that reads as the
// same template.
void CheckParse(std::string_view line) {
  std::string whyNot;
  const std::optional<vellix::LabelTemplate> t = vellix::ParseTemplateLine(line, &whyNot);
  Check(t.has_value() == whyNot.empty());
  if (!t) return;
  const std::string written = vellix::FormatTemplateLine(*t);
  const std::optional<vellix::LabelTemplate> again = vellix::ParseTemplateLine(written);
  Check(again.has_value() && *again == *t);
}

// LoadTemplate either takes the whole line or changes nothing.
void CheckLoad(vellix::EditorState& state, std::string_view line) {
  state.CurrentTemplate = vellix::BuiltInTemplate();
  state.TemplateCatalogue.assign(1, std::string(line));
  const std::optional<vellix::LabelTemplate> expected = vellix::ParseTemplateLine(line);
  try {
    vellix::LoadTemplate(state, 0);
    Check(expected.has_value() && state.CurrentTemplate == *expected);
  } catch (const platform::Error&) {
    Check(!expected && state.CurrentTemplate == vellix::BuiltInTemplate());
  }
}

void CheckCatalogue(std::string_view text) {
  const std::vector<std::string> lines = vellix::SplitTextLines(text);
  for (const std::string& line : lines) Check(line.find_first_of("\r\n") == std::string::npos);
  Check(vellix::SplitTextLines(vellix::JoinTextLines(lines)) == lines);
  if (lines.empty()) return;
  const std::string number = vellix::TemplateField(lines.back(), 1);
  const std::optional<std::size_t> found = vellix::FindTemplate(lines, number);
  Check(found.has_value() && *found < lines.size());
  Check(vellix::UpperCaseNumber(vellix::TemplateField(lines[*found], 1)) ==
        vellix::UpperCaseNumber(number));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static vellix::EditorState state;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
  CheckFields(line);
  CheckParse(line);
  CheckLoad(state, line);
  CheckCatalogue(text);
  return 0;
}
