/*
 * Keeps the template list in memory in step with its text file and looks templates up by number,
 * one line of text per template.
 */
#include "templates/template_catalogue.h"

#include "app/editor_state.h"
#include "templates/template_field.h"
#include "templates/text_lines.h"

namespace vellix {

std::string CataloguePath(const std::string& appDir) { return appDir + "b1.kdt"; }

void LoadTemplateCatalogue(EditorState& state) {
  // The assignment comes after the read, so an exception leaves the old list in place.
  state.TemplateCatalogue = ReadTextLines(CataloguePath(state.AppDir));
}

void SaveTemplateCatalogue(const EditorState& state) {
  WriteTextLines(CataloguePath(state.AppDir), state.TemplateCatalogue);
}

std::string UpperCaseNumber(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

std::optional<std::size_t> FindTemplate(const std::vector<std::string>& catalogue,
                                        std::string_view number) {
  // Both sides are upper-cased, ASCII letters only; duplicates resolve to the lowest index.
  const std::string wanted = UpperCaseNumber(number);
  for (std::size_t i = 0; i < catalogue.size(); ++i)
    if (UpperCaseNumber(TemplateField(catalogue[i], 1)) == wanted) return i;
  return std::nullopt;
}

}  // namespace vellix
