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
// its line number from 0, blank lines not counted). Lines are kept exactly as
// read, malformed ones included; blank lines (empty, or spaces and tabs
// only) hold no template and are dropped, so they cost nothing.
// ParseTemplateLine (template_line.h) reads one line.

// AppDir + "b1.kdt".
std::string CataloguePath(const std::string& appDir);

// The catalogue lines of a text: lines end in CR, LF or CR LF; blank lines
// are left out.
std::vector<std::string> CatalogueLinesOf(std::string_view text);

// The catalogue lines of a file; throws platform::Error with the file
// message ("Cannot open file ...") when it cannot be read whole or is larger
// than the largest text file read.
std::vector<std::string> ReadCatalogueFile(const std::string& path);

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
