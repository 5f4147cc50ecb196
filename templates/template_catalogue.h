#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/label_template.h"

namespace vellix {

struct EditorState;

// The template catalogue: the file AppDir + "b1.kdt", one template per line,
// held in file order in EditorState::TemplateCatalogue (a template's index is
// its line number from 0). Lines are kept exactly as read, empty or malformed
// ones included; ParseTemplateLine (template_line.h) reads one.

// AppDir + "b1.kdt".
std::string CataloguePath(const std::string& appDir);

// Fills TemplateCatalogue from the catalogue file (at first activation and
// again after a deletion). When the file cannot be read platform::Error is
// thrown with the file message and TemplateCatalogue is left as it was.
void LoadTemplateCatalogue(EditorState& state);

// Writes TemplateCatalogue back to the catalogue file, every line ended by
// CR LF, atomically. On failure platform::Error is thrown and the file on disk
// stays whole.
void SaveTemplateCatalogue(const EditorState& state);

// The index of the first line whose number (field 1) equals `number` without
// regard to letter case ("a12" finds "A12"); nothing when there is none.
std::optional<std::size_t> FindTemplate(const std::vector<std::string>& catalogue,
                                        std::string_view number);

// The catalogue index of a file's template: the first line whose number
// equals TemplateNumberOfFile without regard to case; nothing when none does.
std::optional<std::size_t> TemplateOfFile(const std::vector<std::string>& catalogue,
                                          std::string_view fileName);

}  // namespace vellix
