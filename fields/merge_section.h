#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "editor/merge_state.h"
#include "fields/data_list.h"

namespace vellix {

// The [merge] section of a fields file: the data list the design is merged
// with and the choices made for it, so that the list belongs to the design.
//   list       the data file: relative to the design's folder when it lies
//              in it (or below), else absolute
//   delimiter  , ; \t : or | when chosen (else found when read)
//   header     on or off: the list's first line names its columns
//   serial     START,COUNT,STEP: a list of numbers instead of a file
//   records    the records that print, e.g. 5-20,31,40-
//   start      ROW,COLUMN of the first label; copies; order rows|columns
// The section is read apart from the fields: a design whose section cannot
// be used opens with its fields and without its list.
struct MergeSettings {
  std::string list;                    // as written
  ListOptions reading;                 // delimiter (0: found) and header
  std::optional<SerialNumbers> serial;
  MergePrintChoice choice;
};

// The settings of the editor's list and choices for a design at `designPath`;
// none without a list.
std::optional<MergeSettings> SettingsOfMerge(const MergeState& merge, const std::string& designPath);
// The section's text, from its "[merge]" line.
std::string FormatMergeSection(const MergeSettings& settings);
// The section of a fields file's text: none when it has none; the line and
// reason in `problem` when a line cannot be read.
std::optional<MergeSettings> ReadMergeSection(std::string_view fieldsText, std::string& problem);
// The list's file as a path: relative to the design's folder, or absolute.
std::string ListFileOf(const MergeSettings& settings, const std::string& designPath);

}  // namespace vellix
