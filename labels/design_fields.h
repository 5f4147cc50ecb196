#pragma once
#include <optional>
#include <string>
#include <vector>

#include "editor/label_template.h"
#include "editor/merge_fields.h"
#include "fields/fields_file.h"
#include "fields/merge_section.h"

namespace vellix {

struct EditorState;

// A design's fields travel in the fields file beside its picture
// (fields/fields_file.h): written with it on Save and Save As, read with it
// on Open.

// What a save does with the fields file beside the design: leaves it as it
// is, removes it (the design has no fields) or writes `text` to it.
struct FieldsSave {
  enum class Action { Keep, Remove, Write };
  Action action = Action::Keep;
  std::string path;
  std::string text;
};

// The save of the editor's fields beside `designPath`. The fields file Open
// could not read is kept when the design has no fields, and replaced only
// when the user confirms it.
FieldsSave PlanFieldsSave(EditorState& state, const std::string& designPath);

// The fields beside a design of that size, or why they cannot be read. A
// design without a fields file has no fields and no problem.
struct DesignFields {
  std::vector<MergeField> fields;
  std::string problem;  // why the file cannot be read ("line 7: ..."); the design opens without fields
  // Its boxes do not fit and it is older than the design: a save was cut
  // off between putting the design in place and the fields file.
  bool unfinishedSave = false;
  std::optional<MergeSettings> merge;  // its [merge] section: the list and the choices
  std::string mergeProblem;            // why that section cannot be used
};
// The size of one label of `t`, for lengths in the fields file.
inline DesignInches InchesOf(const LabelTemplate& t) { return {t.Width, t.Height}; }

// `inches` is the label's size, for boxes given in in or mm.
DesignFields ReadDesignFields(const std::string& designPath, int designWidth, int designHeight,
                              DesignInches inches = {});

// The design's list and merge choices chosen as its fields file names them;
// without them, no list (the previous design's is never kept). Returns
// what to tell the user when they cannot be used, else nothing.
std::string ChooseDesignList(EditorState& state, const DesignFields& read, const std::string& designPath);

// The message for a fields file that cannot be read.
std::string FieldsProblemText(const std::string& designPath, const DesignFields& fields);

// Fields of a design `fromWidth` x `fromHeight` pixels moved onto a canvas
// of another size, as the design's picture is stretched onto it.
std::vector<MergeField> ScaleFields(std::vector<MergeField> fields, int fromWidth, int fromHeight,
                                    int toWidth, int toHeight);

// The design's fields become `fields`; the Field tool's choice is dropped.
void SetDesignFields(EditorState& state, std::vector<MergeField> fields);

}  // namespace vellix
