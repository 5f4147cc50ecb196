#include "labels/design_fields.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "editor/editor_state.h"
#include "editor/merge_state.h"
#include "fields/fields_file.h"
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
  if (!WriteFieldsFile(previous.path, fields, error)) throw platform::Error(error);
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
  FieldsResult result = ReadFieldsFile(path, designWidth, designHeight);
  if (auto* error = std::get_if<FieldsFileError>(&result))
    return {{}, error->message()};
  return {std::move(std::get<std::vector<MergeField>>(result)), {}};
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
