/*
 * Moves the template catalogue between its file and the list of lines in the editor state, and
 * looks templates up in that list. Loading and saving share one path, built from the application
 * folder. Lookups compare only the number field of each line, so they need no fully parsed
 * template.
 */
#include "templates/template_catalogue.h"

#include "editor/editor_state.h"
#include "editor/label_file_names.h"
#include "platform/files/atomic_file.h"
#include "platform/ui/error.h"
#include "templates/template_field.h"
#include "templates/text_lines.h"

namespace vellix {
namespace {

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

std::string CataloguePath(const std::string& appDir) { return appDir + "b1.kdt"; }

std::vector<std::string> CatalogueLinesOf(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  const auto take = [&](std::size_t end) {
    const std::string_view line = text.substr(start, end - start);
    if (!IsBlank(line)) lines.emplace_back(line);
  };
  // "a", CR LF, LF, "b" gives two lines, "a" and "b": the pair ends one line, the lone LF ends a
  // blank one that is dropped.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    take(i);
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // Text after the last line end still counts as a line.
  if (start < text.size()) take(text.size());
  return lines;
}

std::vector<std::string> ReadCatalogueFile(const std::string& path) {
  std::string error;
  const std::optional<std::string> text = files::ReadFileText(path, kMaxTextFileBytes, error);
  if (!text) throw platform::Error(error);
  return CatalogueLinesOf(*text);
}

void LoadTemplateCatalogue(EditorState& state) {
  state.TemplateCatalogue = ReadCatalogueFile(CataloguePath(state.AppDir));
}

void SaveTemplateCatalogue(const EditorState& state) {
  WriteTextLines(CataloguePath(state.AppDir), state.TemplateCatalogue);
}

std::optional<std::size_t> FindTemplate(const std::vector<std::string>& catalogue,
                                        std::string_view number) {
  // Both sides pass through UpperCaseNumber, the wanted number just once before the scan.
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
