#include "fields/record_text.h"

#include <algorithm>

namespace vellix {
namespace {

// Calls literal(text) and column(name) for the pieces of a template.
template <class Literal, class Column>
void ForEachPiece(std::string_view text, Literal&& literal, Column&& column) {
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t open = text.find("${", at);
    const std::size_t close = open == std::string_view::npos ? open : text.find('}', open + 2);
    if (close == std::string_view::npos) {
      literal(text.substr(at));
      return;
    }
    literal(text.substr(at, open - at));
    column(text.substr(open + 2, close - open - 2));
    at = close + 1;
  }
}

// `${#}` is the record's number in the list, from 1.
constexpr std::string_view kRecordNumber = "#";

int ColumnIndex(const DataList& list, std::string_view name) {
  const auto found = std::find(list.columns.begin(), list.columns.end(), name);
  return found == list.columns.end() ? -1 : static_cast<int>(found - list.columns.begin());
}

// The value a record gives a column (empty when the list lacks it), or the
// record's number for `${#}`.
std::string ValueOf(const DataList& list, const std::vector<std::string>& record, std::string_view name) {
  if (name == kRecordNumber) {
    const auto* first = list.records.data();
    if (&record >= first && &record < first + list.records.size()) return std::to_string(&record - first + 1);
    return {};
  }
  const int i = ColumnIndex(list, name);
  return i >= 0 && static_cast<std::size_t>(i) < record.size() ? record[i] : std::string();
}

}  // namespace

std::vector<std::string> ColumnsUsed(std::string_view text) {
  std::vector<std::string> names;
  ForEachPiece(
      text, [](std::string_view) {},
      [&names](std::string_view name) {
        if (std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
      });
  return names;
}

std::string FillTemplate(std::string_view text, const DataList* list,
                         const std::vector<std::string>* record) {
  if (!list || !record) return std::string(text);
  std::string out;
  out.reserve(text.size() + 32);
  ForEachPiece(
      text, [&out](std::string_view piece) { out += piece; },
      [&](std::string_view name) { out += ValueOf(*list, *record, name); });
  return out;
}

std::string FillField(const MergeField& field, const DataList* list, const std::vector<std::string>* record) {
  if (!field.dropEmpty || !list || !record) return FillTemplate(field.text, list, record);
  std::string out;
  bool first = true;
  std::string_view text = field.text;
  for (std::size_t at = 0; at <= text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    bool anyColumn = false, anyValue = false;
    ForEachPiece(
        line, [](std::string_view) {},
        [&](std::string_view name) {
          anyColumn = true;
          anyValue = anyValue || !ValueOf(*list, *record, name).empty();
        });
    if (anyColumn && !anyValue) continue;
    if (!first) out += '\n';
    out += FillTemplate(line, list, record);
    first = false;
  }
  return out;
}

std::vector<std::string> UnknownColumns(const std::vector<MergeField>& fields, const DataList& list) {
  std::vector<std::string> unknown;
  for (const MergeField& field : fields) {
    for (std::string& name : ColumnsUsed(field.text)) {
      if (name == kRecordNumber || ColumnIndex(list, name) >= 0) continue;
      if (std::find(unknown.begin(), unknown.end(), name) == unknown.end())
        unknown.push_back(std::move(name));
    }
  }
  return unknown;
}

std::string ColumnList(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& name : names) {
    if (!out.empty()) out += ", ";
    out += "${" + name + "}";
  }
  return out;
}

}  // namespace vellix
