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
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

int Scaled(int v, int from, int to) {
  if (from <= 0) return v;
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

PreviousFields WriteDesignFields(EditorState& state, const std::string& designPath) {
  PreviousFields previous{FieldsPathFor(designPath), std::nullopt};
  std::string error;
  if (Exists(previous.path)) {
    previous.text = files::ReadFileText(previous.path, kMaxFieldsFileBytes, error);
    if (!previous.text) throw platform::Error(error);
  }
  MergeState& merge = MergeVariables(state);
  const std::vector<MergeField>& fields = merge.Fields;
  if (previous.text && previous.path == merge.UnreadFieldsFile) {
    if (fields.empty() || !ReplaceUnreadFieldsConfirmed(previous.path))
      return {previous.path, std::nullopt, true};
    merge.UnreadFieldsFile.clear();
  }
  if (fields.empty()) {
    std::error_code ec;
    if (previous.text && !std::filesystem::remove(previous.path, ec) && ec)
      throw platform::CannotCreateFile(previous.path, ec.message() + ".");
    return previous;
  }
  const std::optional<MergeSettings> settings = SettingsOfMerge(merge, designPath);
  if (!WriteFieldsFile(previous.path, fields, error, settings ? FormatMergeSection(*settings) : std::string()))
    throw platform::Error(error);
  return previous;
}

void RestoreDesignFields(const PreviousFields& previous) noexcept {
  if (previous.untouched) return;
  try {
    std::string error;
    if (previous.text) {
      files::WriteFileText(previous.path, *previous.text, error);
    } else {
      std::error_code ec;
      std::filesystem::remove(previous.path, ec);
    }
  } catch (...) {
    // The failure being reported is the design's own.
  }
}

DesignFields ReadDesignFields(const std::string& designPath, int designWidth, int designHeight) {
  const std::string path = FieldsPathFor(designPath);
  if (!Exists(path)) return {};
  std::string error;
  const std::optional<std::string> text = files::ReadFileText(path, kMaxFieldsFileBytes, error);
  if (!text) return {{}, error, {}, {}};
  FieldsResult result = ParseFields(*text, designWidth, designHeight);
  if (auto* problem = std::get_if<FieldsFileError>(&result)) return {{}, problem->message(), {}, {}};
  DesignFields read{std::move(std::get<std::vector<MergeField>>(result)), {}, {}, {}};
  read.merge = ReadMergeSection(*text, read.mergeProblem);
  return read;
}

std::string ChooseDesignList(EditorState& state, const DesignFields& read, const std::string& designPath) {
  MergeState& merge = MergeVariables(state);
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
      if (!reason.ends_with('.')) reason += '.';
      return "The design's data list " + file + " cannot be read: " + reason + " The design opens without it.";
    }
    merge.Data = std::move(std::get<DataList>(list));
  }
  merge.PrintChoice = m.choice;
  FieldsChanged(state);
  return {};
}

std::string FieldsProblemText(const std::string& designPath, const std::string& reason) {
  return "The fields file " + FieldsPathFor(designPath) + " cannot be read: " + reason +
         ". The design opens without fields.";
}

std::vector<MergeField> ScaleFields(std::vector<MergeField> fields, int fromWidth, int fromHeight,
                                    int toWidth, int toHeight) {
  if (fromWidth == toWidth && fromHeight == toHeight) return fields;
  for (MergeField& f : fields) {
    f.box = {Scaled(f.box.left, fromWidth, toWidth), Scaled(f.box.top, fromHeight, toHeight),
             Scaled(f.box.right, fromWidth, toWidth), Scaled(f.box.bottom, fromHeight, toHeight)};
  }
  return fields;
}

void SetDesignFields(EditorState& state, std::vector<MergeField> fields) {
  MergeState& merge = MergeVariables(state);
  merge.Fields = std::move(fields);
  merge.SelectedField = -1;
  FieldsChanged(state);
}

}  // namespace vellix
