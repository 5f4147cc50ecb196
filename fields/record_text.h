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

// The column names a template uses, in order of first use.
std::vector<std::string> ColumnsUsed(std::string_view text);

// The template filled with one record of `list`; a column the list lacks
// fills in empty. Without a record the template is shown as it is.
std::string FillTemplate(std::string_view text, const DataList* list,
                         const std::vector<std::string>* record);

// A field's template filled: as FillTemplate, and with `empty = drop` a
// line whose columns all fill in empty is left out.
std::string FillField(const MergeField& field, const DataList* list, const std::vector<std::string>* record);

// The columns the fields use that `list` does not have, each once, in order.
std::vector<std::string> UnknownColumns(const std::vector<MergeField>& fields, const DataList& list);

// The names as "${A}, ${B}" for a message.
std::string ColumnList(const std::vector<std::string>& names);

}  // namespace vellix
