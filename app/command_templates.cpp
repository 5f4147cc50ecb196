#include "app/command_templates.h"

#include <charconv>
#include <clocale>
#include <iostream>
#include <memory>

#include "app/command_line.h"
#include "app/startup.h"
#include "editor/editor_state.h"
#include "platform/ui/error.h"
#include "templates/offered_templates.h"
#include "templates/product_database.h"
#include "templates/template_catalogue.h"
#include "templates/template_filter.h"

namespace vellix {
namespace {

// Inches to three decimals at most, always with '.'.
std::string Inches(float value) {
  char text[48];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, static_cast<double>(value),
                                       std::chars_format::fixed, 3);
  if (ec != std::errc()) return "?";
  std::string s(text, end);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

}  // namespace

std::string TemplateListingLine(const LabelTemplate& t, DefaultPaper preferred) {
  return t.Number + '\t' + t.Description + '\t' + Inches(t.Width) + " x " + Inches(t.Height) +
         " in\t" + std::to_string(t.Rows) + " x " + std::to_string(t.Columns) + '\t' +
         PaperForSheet(t, preferred).name;
}

std::vector<std::string> TemplateListing(const EditorState& state, const std::string& filter,
                                         DefaultPaper preferred) {
  const TemplateFilter wanted(filter);
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < OfferedCount(state); ++i) {
    const std::optional<LabelTemplate> t = OfferedTemplate(state, i);
    if (t && wanted.matches(OfferedText(state, i))) lines.push_back(TemplateListingLine(*t, preferred));
  }
  return lines;
}

int RunTemplatesCommand(const std::vector<std::string>& words) {
  for (const std::string& word : words) {
    if (word == "--help" || word == "-h") {
      std::cout << CommandLineHelp();
      return 0;
    }
  }
  // The locale's paper decides between Letter and A4 where both would do.
  std::setlocale(LC_PAPER, "");
  std::string filter;
  for (const std::string& word : words) filter += (filter.empty() ? "" : " ") + word;
  const auto state = std::make_unique<EditorState>();
  InitEditorState(*state, ExecutablePath());
  int status = 0;
  try {
    LoadTemplateCatalogue(*state);
  } catch (const platform::Error& e) {
    std::cerr << "vellix: " << e.what() << '\n';
    status = 1;
  }
  LoadProductDatabase(*state);
  for (const SkippedProductFile& skipped : state->ProductDatabase.SkippedFiles)
    std::cerr << "vellix: skipped " << skipped.Path << ": " << skipped.Reason << '\n';
  for (const std::string& line : TemplateListing(*state, filter, SystemDefaultPaper()))
    std::cout << line << '\n';
  std::cout << std::flush;
  return status;
}

}  // namespace vellix
