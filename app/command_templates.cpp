#include "app/command_templates.h"

#include <clocale>
#include <iostream>
#include <memory>

#include "app/command_line.h"
#include "app/startup.h"
#include "editor/editor_state.h"
#include "platform/files/printable_text.h"
#include "platform/files/terminal_lines.h"
#include "platform/ui/error.h"
#include "templates/number_text.h"
#include "templates/offered_templates.h"
#include "templates/product_database.h"
#include "templates/template_catalogue.h"
#include "templates/template_filter.h"

namespace vellix {

namespace {

// The label's size, and its shape where the catalogue's three shapes do not
// say it: "3 x 2 in oval", "4.625 x 4.625 in CD/DVD, hole 1.625 in".
std::string SizeText(const LabelTemplate& t) {
  std::string text = ShortInchesText(t.Width) + " x " + ShortInchesText(t.Height) + " in";
  if (t.Shape == kShapeOval) text += " oval";
  if (t.Shape == kShapeDisc) text += " CD/DVD, hole " + ShortInchesText(t.HoleDiameter) + " in";
  return text;
}

// Rows x columns of each layout, joined by " + ".
std::string GridText(const LabelTemplate& t) {
  std::string text = std::to_string(t.Rows) + " x " + std::to_string(t.Columns);
  for (const LabelLayout& layout : t.MoreLayouts)
    text += " + " + std::to_string(layout.Rows) + " x " + std::to_string(layout.Columns);
  return text;
}

}  // namespace

std::string TemplateListingLine(const LabelTemplate& t, DefaultPaper preferred) {
  const std::string paper = t.Paper ? ProductPaper(*t.Paper).name : PaperForSheet(t, preferred).name;
  // A field of the listing holds no tab or line end, and nothing raw.
  return files::PrintableText(t.Number) + '\t' + files::PrintableText(t.Description) + '\t' + SizeText(t) +
         '\t' + GridText(t) + '\t' + paper;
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
    files::WriteErrorLine("vellix: " + std::string(e.what()));
    status = 1;
  }
  LoadProductDatabase(*state);
  for (const SkippedProductFile& skipped : state->ProductDatabase.SkippedFiles)
    files::WriteErrorLine("vellix: skipped " + skipped.Path + ": " + skipped.Reason);
  const std::vector<std::string> listing = TemplateListing(*state, filter, SystemDefaultPaper());
  for (const std::string& line : listing) std::cout << line << '\n';
  std::cout << std::flush;
  // As grep does: no match is a failure the caller can test.
  if (listing.empty() && !filter.empty()) {
    files::WriteErrorLine("vellix: no template matches '" + filter + "'");
    status = 1;
  }
  return status;
}

}  // namespace vellix
