/*
 * Carries a design's merge fields between the editor's MergeState and the fields file beside the
 * picture. PlanFieldsSave only decides what a save should do with that file and builds its text.
 * On opening, ReadDesignFields parses the file without touching the editor, ScaleFields fits the
 * boxes to the canvas, and SetDesignFields and ChooseDesignList then put the fields and the data
 * list into the state. Read problems travel as text in DesignFields, so the caller can still open
 * the design and show them.
 */
#include "labels/design_fields.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "editor/editor_state.h"
#include "editor/merge_state.h"
#include "fields/data_list.h"
#include "fields/fields_file.h"
#include "fields/merge_section.h"
#include "platform/files/atomic_file.h"
#include "platform/ui/error.h"
#include "platform/ui/message_box.h"

namespace vellix {
namespace {

bool Exists(const std::string& path) {
  // The error_code overload does not throw on a file system error; such a path counts as absent.
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

// Whether the file `a` was last written before `b`.
bool OlderThan(const std::string& a, const std::string& b) {
  std::error_code ec, ecB;
  const auto timeA = std::filesystem::last_write_time(a, ec);
  const auto timeB = std::filesystem::last_write_time(b, ecB);
  // If either time cannot be read the answer is false, so an unfinished save is reported only when
  // both times are known.
  return !ec && !ecB && timeA < timeB;
}

int Scaled(int v, int from, int to) {
  if (from <= 0) return v;
  // Halves round away from zero: 15 scaled from 100 to 250 is 37.5 and becomes 38.
  return static_cast<int>(std::lround(static_cast<double>(v) * to / from));
}

// The design's fields over the file Open could not read, if the user says so.
bool ReplaceUnreadFieldsConfirmed(const std::string& path) {
  return platform::MessageBox(platform::MessageKind::Confirmation,
                              "The fields file " + path +
                                  " could not be read when the design was opened. Replace it with "
                                  "the design's fields?",
                              platform::MessageButtons::YesNo) == platform::MessageResult::Yes;
}

}  // namespace

FieldsSave PlanFieldsSave(EditorState& state, const std::string& designPath) {
  // Starts as Keep, so each early return below leaves the file on disk alone unless the action was
  // changed first.
  FieldsSave save{FieldsSave::Action::Keep, FieldsPathFor(designPath), {}};
  MergeState& merge = MergeVariables(state);
  const bool exists = Exists(save.path);
  if (exists && save.path == merge.UnreadFieldsFile) {
    // Without fields the question is never asked, and the unread file stays instead of being
    // removed further down.
    if (merge.Fields.empty() || !ReplaceUnreadFieldsConfirmed(save.path)) return save;
    // After a Yes the path is forgotten, so later saves of this design do not ask again.
    merge.UnreadFieldsFile.clear();
  }
  if (merge.Fields.empty()) {
    if (exists) save.action = FieldsSave::Action::Remove;
    return save;
  }
  save.action = FieldsSave::Action::Write;
  save.text = FormatFields(merge.Fields);
  // The merge section follows the fields in the same text, so a design without fields stores no
  // list settings either.
  if (const std::optional<MergeSettings> settings = SettingsOfMerge(merge, designPath))
    save.text += FormatMergeSection(*settings);
  return save;
}

DesignFields ReadDesignFields(const std::string& designPath, int designWidth, int designHeight,
                              DesignInches inches) {
  const std::string path = FieldsPathFor(designPath);
  if (!Exists(path)) return {};
  std::string error;
  const std::optional<std::string> text = files::ReadFileText(path, kMaxFieldsFileBytes, error);
  if (!text) return {{}, FieldsFileError{0, error}.message(), false, {}, {}};
  FieldsResult result = ParseFields(*text, designWidth, designHeight, inches);
  // boxOutside alone is not enough for unfinishedSave: a fields file at least as new as the design
  // is reported as an ordinary problem.
  if (auto* problem = std::get_if<FieldsFileError>(&result))
    return {{}, problem->message(), problem->boxOutside && OlderThan(path, designPath), {}, {}};
  DesignFields read{std::move(std::get<std::vector<MergeField>>(result)), {}, false, {}, {}};
  // A bad merge section fills only mergeProblem; the fields already parsed are still returned.
  read.merge = ReadMergeSection(*text, read.mergeProblem);
  return read;
}

std::string ChooseDesignList(EditorState& state, const DesignFields& read, const std::string& designPath) {
  MergeState& merge = MergeVariables(state);
  // The previous list and choices are dropped before any check, so every early return below leaves
  // the design without a list.
  merge.Data.reset();
  merge.PreviewRecord = 0;
  merge.PrintChoice = {};
  FieldsChanged(state);
  if (!read.mergeProblem.empty())
    return "The merge settings in " + FieldsPathFor(designPath) + " cannot be read: " + read.mergeProblem +
           ". The design opens without its data list.";
  if (!read.merge) return {};
  const MergeSettings& m = *read.merge;
  if (m.serial) {
    merge.Data = SerialList(*m.serial);
  } else {
    const std::string file = ListFileOf(m, designPath);
    DataListResult list = ReadDataList(file, m.reading);
    if (const auto* error = std::get_if<DataListError>(&list)) {
      std::string reason = error->message();
      // Avoids a doubled full stop when the reason already ends in one.
      if (!reason.ends_with('.')) reason += '.';
      return "The design's data list " + file + " cannot be read: " + reason + " The design opens without it.";
    }
    merge.Data = std::move(std::get<DataList>(list));
  }
  // Set only once the list is in place; when the list cannot be read, PrintChoice stays at its
  // default.
  merge.PrintChoice = m.choice;
  FieldsChanged(state);
  return {};
}

std::string FieldsProblemText(const std::string& designPath, const DesignFields& fields) {
  if (fields.unfinishedSave)
    return "The fields file " + FieldsPathFor(designPath) + " does not fit the design: " + fields.problem +
           ". The design's last save did not finish. The fields file is kept as it is; the design "
           "opens without fields.";
  return "The fields file " + FieldsPathFor(designPath) + " cannot be read: " + fields.problem +
         ". The design opens without fields.";
}

std::vector<MergeField> ScaleFields(std::vector<MergeField> fields, int fromWidth, int fromHeight,
                                    int toWidth, int toHeight) {
  if (fromWidth == toWidth && fromHeight == toHeight) return fields;
  // A source size of zero or less gives no ratio, so the boxes are returned unscaled.
  if (fromWidth <= 0 || fromHeight <= 0) return fields;
  for (MergeField& f : fields) {
    f.box = {Scaled(f.box.left, fromWidth, toWidth), Scaled(f.box.top, fromHeight, toHeight),
             Scaled(f.box.right, fromWidth, toWidth), Scaled(f.box.bottom, fromHeight, toHeight)};
    // A length in in or mm stays that length on the canvas of the new size.
    for (int i = 0; i < 4; ++i) {
      BoxLength& length = f.boxLengths[i];
      // Even indexes are horizontal lengths and odd ones vertical, as in left, top, right, bottom.
      // Going from 300 to 600 wide, 100 pixels per unit becomes 200 and 150 pixels become 300, so
      // the length remains 1.5 units.
      length.pixelsPerUnit *= i % 2 == 0 ? double(toWidth) / fromWidth : double(toHeight) / fromHeight;
      length.pixels = Scaled(length.pixels, i % 2 == 0 ? fromWidth : fromHeight, i % 2 == 0 ? toWidth : toHeight);
    }
  }
  return fields;
}

void SetDesignFields(EditorState& state, std::vector<MergeField> fields) {
  MergeState& merge = MergeVariables(state);
  merge.Fields = std::move(fields);
  // The old index referred to the replaced vector and could point past the end of the new one.
  merge.SelectedField = -1;
  FieldsChanged(state);
}

}  // namespace vellix
