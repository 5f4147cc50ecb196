#pragma once
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "editor/merge_fields.h"

namespace vellix {

// Data lists: CSV or TSV files whose first line names the columns. Values
// follow RFC 4180: a value in double quotes may hold the delimiter, line
// breaks and doubled quotes (""). The text is UTF-8, with or without a
// byte-order mark, or Windows-1252 (told apart by whether it is valid UTF-8).
// Blank lines are skipped.

constexpr std::size_t kMaxRecords = 100000;
constexpr std::size_t kMaxColumns = 1000;
constexpr std::size_t kMaxDataFileBytes = 256u << 20;
// The most bytes of one value: a longer one is cut (at a character's start)
// and its record's line listed in DataList::cutLines.
constexpr std::size_t kMaxValueBytes = 64u << 10;

// Why a data file cannot be used: the line (from 1; 0 for the file as a
// whole) and the reason.
struct DataListError {
  int line = 0;
  std::string reason;
  // "line 7: ..." or the reason alone, shown escaped (files::PrintableText).
  std::string message() const;
};

using DataListResult = std::variant<DataList, DataListError>;

// "line 7: a value longer than 65536 bytes is cut to that" for each record
// with a cut value, the first `most` of them and how many more.
std::vector<std::string> CutValueMessages(const DataList& list, std::size_t most);

// Reads decoded text with `delimiter` between values.
DataListResult ParseDataList(std::string_view text, char delimiter);

// The delimiter of a file: tab for .tsv and .tab, comma for .csv; for other
// names, tab when the first line holds tabs and no commas.
char DelimiterFor(std::string_view path, std::string_view text);

// Reads a data file: its bytes decoded, its delimiter found, its records
// parsed. The list's path is `path`.
DataListResult ReadDataList(const std::string& path);

}  // namespace vellix
