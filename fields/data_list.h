#pragma once
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "editor/merge_fields.h"

namespace vellix {

// Data lists: CSV or TSV files whose first line names the columns (or,
// without a header, whose columns are 1, 2, ...). Values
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

// How a list is read: its delimiter (0: found from its first lines) and
// whether its first line names the columns.
struct ListOptions {
  char delimiter = 0;
  bool header = true;
};

// The delimiters a list may have, in the order they are tried.
constexpr std::string_view kDelimiters = ",;\t|:";

// Reads decoded text with `delimiter` between values; a record of the
// wrong length is an error.
DataListResult ParseDataList(std::string_view text, char delimiter);
// Reads decoded text as `options` say (the delimiter given); a record of
// the wrong length is left out and kept in the list's `malformed`.
DataListResult ParseDataList(std::string_view text, const ListOptions& options);

// The delimiter of a file: tab for .tsv and .tab, comma for .csv; for other
// names, tab when the first line holds tabs and no commas.
char DelimiterFor(std::string_view path, std::string_view text);

// The delimiter that splits the first lines of `text` (the header and the
// rows after it) into equal counts of more than one value; of several, the
// one that splits most rows so, then the most columns. `fallback` when none
// does.
char DetectDelimiter(std::string_view text, char fallback);

// "commas", "semicolons", "tabs", "colons" or "pipes", for "separated by ...".
std::string DelimiterName(char delimiter);
// The delimiter a word names: the character itself, "\t", or its name
// (comma, semicolon, tab, colon, pipe); 0 for anything else.
char DelimiterNamed(std::string_view word);

// Reads a data file: its bytes decoded, its delimiter found (unless given),
// its records parsed, those of the wrong length kept in `malformed`. The
// list's path is `path`.
DataListResult ReadDataList(const std::string& path, const ListOptions& options = {});

// "START,COUNT[,STEP]" read, or why not.
std::variant<SerialNumbers, std::string> ParseSerial(std::string_view spec);
// The list of serial numbers: one column, Serial.
DataList SerialList(const SerialNumbers& serial);

}  // namespace vellix
