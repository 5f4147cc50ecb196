#include "templates/template_catalogue.h"

#include "editor/editor_state.h"
#include "editor/label_file_names.h"
#include "templates/template_field.h"
#include "templates/text_lines.h"

namespace vellix {

std::string CataloguePath(const std::string& appDir) { return appDir + "b1.kdt"; }

void LoadTemplateCatalogue(EditorState& state) {
  state.TemplateCatalogue = ReadTextLines(CataloguePath(state.AppDir));
}

void SaveTemplateCatalogue(const EditorState& state) {
  WriteTextLines(CataloguePath(state.AppDir), state.TemplateCatalogue);
}

std::optional<std::size_t> FindTemplate(const std::vector<std::string>& catalogue,
                                        std::string_view number) {
  const std::string wanted = UpperCaseNumber(number);
  for (std::size_t i = 0; i < catalogue.size(); ++i)
    if (UpperCaseNumber(TemplateField(catalogue[i], 1)) == wanted) return i;
  return std::nullopt;
}

std::optional<std::size_t> TemplateOfFile(const std::vector<std::string>& catalogue,
                                          std::string_view fileName) {
  return FindTemplate(catalogue, TemplateNumberOfFile(fileName));
}

}  // namespace vellix
