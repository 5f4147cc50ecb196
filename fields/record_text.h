#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "editor/merge_fields.h"

namespace vellix {

// Templates: `${Column}` stands for the value of that column of a record,
// `${#}` for the record's number in its list (from 1); everything else is
// literal text. A `$` not followed by `{`, or a `${`
// without its `}`, is literal too.

// The most bytes of text a field is filled with: a longer text is cut (at a
// character's start) rather than expanded whole, so a template that repeats
// a long value cannot take the memory of the machine.
constexpr std::size_t kMaxFieldTextBytes = 64u << 10;

// The column names a template uses, in order of first use.
std::vector<std::string> ColumnsUsed(std::string_view text);

// The template filled with one record of `list`; a column the list lacks
// fills in empty. Without a record the template is shown as it is. At most
// kMaxFieldTextBytes of it.
std::string FillTemplate(std::string_view text, const DataList* list,
                         const std::vector<std::string>* record);

// A field's template filled: as FillTemplate, and with `empty = drop` a
// line whose columns all fill in empty is left out.
std::string FillField(const MergeField& field, const DataList* list, const std::vector<std::string>* record);
// Whether the template filled with the record would be longer than
// kMaxFieldTextBytes, and so is cut; measured without filling it.
bool FillIsCut(std::string_view text, const DataList* list, const std::vector<std::string>* record);

// The columns the fields use that `list` does not have, each once, in order.
std::vector<std::string> UnknownColumns(const std::vector<MergeField>& fields, const DataList& list);

// The names as "${A}, ${B}" for a message, shown escaped (a NUL as \0), the
// first kColumnsListed of them and how many more.
constexpr std::size_t kColumnsListed = 10;
std::string ColumnList(const std::vector<std::string>& names);

}  // namespace vellix
