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

int ColumnIndex(const DataList& list, std::string_view name) {
  const auto found = std::find(list.columns.begin(), list.columns.end(), name);
  return found == list.columns.end() ? -1 : static_cast<int>(found - list.columns.begin());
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
      [&](std::string_view name) {
        const int i = ColumnIndex(*list, name);
        if (i >= 0 && static_cast<std::size_t>(i) < record->size()) out += (*record)[i];
      });
  return out;
}

std::vector<std::string> UnknownColumns(const std::vector<MergeField>& fields, const DataList& list) {
  std::vector<std::string> unknown;
  for (const MergeField& field : fields) {
    for (std::string& name : ColumnsUsed(field.text)) {
      if (ColumnIndex(list, name) >= 0) continue;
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
