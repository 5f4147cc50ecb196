#pragma once
#include <string>
#include <vector>

#include "editor/label_template.h"
#include "printing/paper_choice.h"

namespace vellix {

struct EditorState;

// `vellix templates [TEXT]`: every template offered (the catalogue's, then
// the product database's), one per line, its fields separated by tabs:
// number, description, label size (with the shape when it is an oval or a
// CD/DVD), rows x columns (of each layout, joined by " + "), paper (a
// product's own, else the one the sheet is made for), e.g.
//   5260<TAB>Mailing Label<TAB>2.625 x 1 in<TAB>10 x 3<TAB>Letter
// TEXT narrows the list as the chooser's filter does (every word in the
// number or description, letter case ignored).

// One line of the list (without its line end).
std::string TemplateListingLine(const LabelTemplate& t, DefaultPaper preferred);

// The lines for what `state` offers, narrowed by `filter`.
std::vector<std::string> TemplateListing(const EditorState& state, const std::string& filter,
                                         DefaultPaper preferred);

// Runs the command with the words after "templates"; returns the exit status
// (0; 1 when the catalogue cannot be read, after listing the rest).
int RunTemplatesCommand(const std::vector<std::string>& words);

}  // namespace vellix
