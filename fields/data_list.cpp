/*
 * Turns delimited text into a list of records, and builds the same kind of list from a
 * serial-number rule. Reading a file means decoding it, choosing the delimiter and parsing, in
 * that order, because the later steps work on decoded text. One character-level reader serves both
 * the parse and the delimiter trials, so quotes and line breaks count alike in both. An error that
 * ends the parse replaces the list in the result, while a record of the wrong length is only set
 * aside, unless the caller takes the strict overload.
 */
#include "fields/data_list.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "fields/text_encoding.h"
#include "platform/files/atomic_file.h"
#include "platform/files/printable_text.h"

namespace vellix {
namespace {

// Applied to column names only; the values of records keep their spaces.
std::string Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return std::string(s);
}

std::string LowerCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// One record as the file holds it, or why it is malformed.
struct RawRecord {
  std::vector<std::string> values;
  // Where the record starts; a quoted value may carry it over further lines.
  int line = 0;
  bool blank = false;  // a line with nothing on it
  bool cut = false;    // a value was longer than kMaxValueBytes
};

// `value` cut to kMaxValueBytes at a character's start; it holds at most one
// byte more, which tells whether the bound falls inside a character.
void CutValue(std::string& value) {
  if (value.size() <= kMaxValueBytes) return;
  // UTF-8 continuation bytes have the form 10xxxxxx. If a two-byte character starts at byte 65535,
  // byte 65536 is its second half, so the cut moves back to 65535 and drops the whole character.
  std::size_t keep = kMaxValueBytes;
  while (keep > 0 && (static_cast<unsigned char>(value[keep]) & 0xC0) == 0x80) --keep;
  value.resize(keep);
}

// Splits text into records, one for each call of next(), which callers make only while atEnd() is
// false. It holds a view, so the text must outlive the reader.
class RecordReader {
 public:
  RecordReader(std::string_view text, char delimiter) : text_(text), delimiter_(delimiter) {}

  bool atEnd() const { return at_ >= text_.size(); }

  // The next record; an error names the line it lies on.
  std::variant<RawRecord, DataListError> next() {
    RawRecord record;
    record.line = line_;
    std::string value;
    bool quotedAny = false;
    for (;;) {
      // A quote opens a quoted value only as its first character; in ab"c it is plain text.
      if (!atEnd() && text_[at_] == '"' && value.empty()) {
        quotedAny = true;
        if (auto error = readQuoted(value, record.cut)) return *error;
        if (!atEnd() && !isDelimiter() && !isLineEnd())
          return DataListError{line_, "there is text after the closing quote of a value (a quote "
                                      "inside a quoted value is written twice: \"\")"};
      } else {
        while (!atEnd() && !isDelimiter() && !isLineEnd()) add(value, text_[at_++], record.cut);
      }
      CutValue(value);
      record.values.push_back(std::move(value));
      value.clear();
      if (!atEnd() && isDelimiter()) {
        // Another value follows even at the end of the text: "a," gives two values, the second
        // empty.
        ++at_;
        continue;
      }
      skipLineEnd();
      break;
    }
    // A line holding only "" is a record with one empty value, not a blank line.
    record.blank = !quotedAny && record.values.size() == 1 && record.values[0].empty();
    return record;
  }

 private:
  // Adds a character to a value that is not yet past its bound.
  static void add(std::string& value, char c, bool& cut) {
    // Characters past the bound are read but not stored, so a huge value takes little memory and
    // the reader still finds its end.
    if (value.size() > kMaxValueBytes) {
      cut = true;
      return;
    }
    value += c;
  }

  // Neither this test nor the next checks the position, so callers rule out atEnd() first.
  bool isDelimiter() const { return text_[at_] == delimiter_; }
  bool isLineEnd() const { return text_[at_] == '\n' || text_[at_] == '\r'; }

  void skipLineEnd() {
    if (atEnd()) return;
    // CR LF is one line break, and a lone CR or LF is one too. Without this step each CR LF would
    // advance the line number twice.
    if (text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n') ++at_;
    ++at_;
    ++line_;
  }

  // A value in quotes, from its opening quote to its closing one; its line
  // breaks become "\n".
  std::optional<DataListError> readQuoted(std::string& value, bool& cut) {
    // An unclosed quote runs to the end of the text, so the error names the line where it opened,
    // not the last one.
    const int opened = line_;
    ++at_;
    for (;;) {
      if (atEnd()) return DataListError{opened, "a quoted value is not closed"};
      const char c = text_[at_];
      if (c == '"') {
        // Two quotes stand for one and the value goes on; a single one closes it. "a""b" gives
        // a"b.
        if (at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
          add(value, '"', cut);
          at_ += 2;
          continue;
        }
        ++at_;
        return std::nullopt;
      }
      if (c == '\r' || c == '\n') {
        add(value, '\n', cut);
        skipLineEnd();
        continue;
      }
      add(value, c, cut);
      ++at_;
    }
  }

  std::string_view text_;
  char delimiter_;
  std::size_t at_ = 0;
  int line_ = 1;
};

std::optional<DataListError> CheckColumns(const std::vector<std::string>& columns, int line) {
  if (columns.size() > kMaxColumns)
    return DataListError{line, "more than " + std::to_string(kMaxColumns) + " columns"};
  for (std::size_t i = 0; i < columns.size(); ++i) {
    // Unnamed columns are exempt, so a header may have several.
    if (columns[i].empty()) continue;
    for (std::size_t k = 0; k < i; ++k)
      if (columns[k] == columns[i])
        return DataListError{line, "the column name \"" + columns[i] + "\" appears twice"};
  }
  return std::nullopt;
}

std::string CountText(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

// Names and values from the file are shown escaped (a NUL as \\0), so the
// message survives being passed on as C text and shown on a terminal.
std::string DataListError::message() const {
  return files::PrintableText(line > 0 ? "line " + std::to_string(line) + ": " + reason : reason);
}

std::vector<std::string> CutValueMessages(const DataList& list, std::size_t most) {
  std::vector<std::string> messages;
  for (std::size_t i = 0; i < list.cutLines.size() && i < most; ++i)
    messages.push_back("line " + std::to_string(list.cutLines[i]) + ": a value longer than " +
                       std::to_string(kMaxValueBytes) + " bytes is cut to that");
  // With 12 cut records and a limit of 10, ten lines come first, then "and 2 more records with a
  // value cut".
  if (list.cutLines.size() > most)
    messages.push_back("and " + CountText(list.cutLines.size() - most, "more record", "more records") +
                       " with a value cut");
  return messages;
}

DataListResult ParseDataList(std::string_view text, const ListOptions& options) {
  RecordReader reader(text, options.delimiter ? options.delimiter : ',');
  DataList list;
  list.delimiter = options.delimiter ? options.delimiter : ',';
  list.header = options.header;
  bool haveColumns = false;
  while (!reader.atEnd()) {
    auto next = reader.next();
    if (auto* error = std::get_if<DataListError>(&next)) return *error;
    RawRecord& record = std::get<RawRecord>(next);
    if (record.blank) continue;
    if (!haveColumns) {
      haveColumns = true;
      if (options.header) {
        for (const std::string& name : record.values) list.columns.push_back(Trimmed(name));
        if (auto error = CheckColumns(list.columns, record.line)) return *error;
        continue;
      }
      // Without a header the first record sets the column count and is data too, so it goes on to
      // the checks below instead of being skipped like a header.
      for (std::size_t i = 1; i <= record.values.size(); ++i) list.columns.push_back(std::to_string(i));
      if (auto error = CheckColumns(list.columns, record.line)) return *error;
    }
    if (record.values.size() != list.columns.size()) {
      list.malformed.push_back({record.line, CountText(record.values.size(), "value", "values") +
                                                 (options.header ? ", but the first line names "
                                                                 : ", but the first line has ") +
                                                 CountText(list.columns.size(), "column", "columns")});
      continue;
    }
    // Tested after the length check, so malformed records do not use up the limit.
    if (list.records.size() >= kMaxRecords)
      return DataListError{record.line, "more than " + std::to_string(kMaxRecords) +
                                            " records; Vellix merges at most that many"};
    if (record.cut) list.cutLines.push_back(record.line);
    list.records.push_back(std::move(record.values));
    // Runs parallel to records: entry i is the source line of record i.
    list.lines.push_back(record.line);
  }
  if (!haveColumns)
    return DataListError{1, options.header ? "the file is empty; its first line must name the columns"
                                           : "the file is empty"};
  return list;
}

DataListResult ParseDataList(std::string_view text, char delimiter) {
  // The whole text is parsed before wrong lengths are looked at, so an unclosed quote far down is
  // reported ahead of an earlier short record.
  DataListResult result = ParseDataList(text, ListOptions{delimiter, true});
  if (const auto* list = std::get_if<DataList>(&result); list && !list->malformed.empty())
    return DataListError{list->malformed.front().line, list->malformed.front().reason};
  return result;
}

char DetectDelimiter(std::string_view text, char fallback) {
  constexpr int kSampleRecords = 20;
  char best = 0;
  // Lower than any real score, so a text with only a header, which has 0 equal rows, can still
  // settle the delimiter.
  std::pair<int, std::size_t> bestScore{-1, 0};
  for (const char delimiter : kDelimiters) {
    RecordReader reader(text, delimiter);
    std::size_t columns = 0;
    int rows = 0, equal = 0;
    bool failed = false;
    while (!reader.atEnd() && rows < kSampleRecords) {
      auto next = reader.next();
      // A parse error rules the delimiter out. For "a";"b" the comma fails here, as text follows a
      // closing quote, and the semicolon wins.
      if (std::holds_alternative<DataListError>(next)) {
        failed = true;
        break;
      }
      const RawRecord& record = std::get<RawRecord>(next);
      if (record.blank) continue;
      if (columns == 0) {
        columns = record.values.size();
        continue;
      }
      ++rows;
      if (record.values.size() == columns) ++equal;
    }
    // The header and most rows split alike into more than one value.
    if (failed || columns < 2 || equal * 2 < rows) continue;
    const std::pair<int, std::size_t> score{equal, columns};
    // Pairs compare equal rows first, then columns. On a tie the delimiter that comes earlier in
    // kDelimiters stays.
    if (score > bestScore) {
      bestScore = score;
      best = delimiter;
    }
  }
  return best ? best : fallback;
}

std::string DelimiterName(char delimiter) {
  switch (delimiter) {
    case ',': return "commas";
    case ';': return "semicolons";
    case '\t': return "tabs";
    case '|': return "pipes";
    case ':': return "colons";
    default: break;
  }
  return std::string("'") + delimiter + "'";
}

char DelimiterNamed(std::string_view word) {
  static constexpr std::pair<std::string_view, char> kNames[] = {
      {",", ','}, {";", ';'}, {"\t", '\t'}, {"\\t", '\t'}, {"|", '|'}, {":", ':'},
      {"comma", ','}, {"semicolon", ';'}, {"tab", '\t'}, {"pipe", '|'}, {"colon", ':'}};
  for (const auto& [name, delimiter] : kNames)
    if (LowerCase(word) == name) return delimiter;
  return 0;
}

char DelimiterFor(std::string_view path, std::string_view text) {
  const std::size_t dot = path.rfind('.');
  const std::size_t slash = path.rfind('/');
  // A dot before the last slash belongs to a folder: lists.tsv/names has no extension.
  if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)) {
    const std::string extension = LowerCase(path.substr(dot + 1));
    if (extension == "tsv" || extension == "tab") return '\t';
    if (extension == "csv") return ',';
  }
  const std::string_view first = text.substr(0, text.find_first_of("\r\n"));
  const bool tabs = first.find('\t') != std::string_view::npos;
  const bool commas = first.find(',') != std::string_view::npos;
  return tabs && !commas ? '\t' : ',';
}

DataListResult ReadDataList(const std::string& path, const ListOptions& options) {
  std::string error;
  const std::optional<std::string> bytes = files::ReadFileText(path, kMaxDataFileBytes, error);
  if (!bytes) return DataListError{0, error};
  const std::string text = DecodeText(*bytes);
  ListOptions read = options;
  // The guess from the name and first line is only the fallback. The content decides first, so a
  // .csv file split by semicolons is read with semicolons.
  if (!read.delimiter) read.delimiter = DetectDelimiter(text, DelimiterFor(path, text));
  DataListResult result = ParseDataList(text, read);
  if (auto* list = std::get_if<DataList>(&result)) {
    list->path = path;
    // Asks the caller's options, since read holds a delimiter by now either way.
    list->delimiterChosen = options.delimiter != 0;
  }
  return result;
}

std::variant<SerialNumbers, std::string> ParseSerial(std::string_view spec) {
  constexpr const char* kForm = "give START,COUNT or START,COUNT,STEP in whole numbers, e.g. 000100,500";
  std::vector<std::string_view> parts;
  for (std::size_t at = 0;;) {
    const std::size_t comma = spec.find(',', at);
    parts.push_back(spec.substr(at, comma == std::string_view::npos ? comma : comma - at));
    if (comma == std::string_view::npos) break;
    at = comma + 1;
  }
  // The whole part must be digits: from_chars takes no plus sign or leading space, and the end
  // check refuses 12x.
  const auto number = [](std::string_view s, unsigned long long& out) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
  };
  unsigned long long start = 0, count = 0, step = 1;
  // Eighteen digits keep the later sums in range: the start is below 10^18, and 100000 steps of at
  // most 10^9 add no more than 10^14, well within 64 bits.
  if (parts.size() < 2 || parts.size() > 3 || parts[0].size() > 18 || !number(parts[0], start) ||
      !number(parts[1], count) || (parts.size() == 3 && !number(parts[2], step)))
    return std::string(kForm);
  if (count < 1 || count > kMaxRecords)
    return "COUNT is from 1 to " + std::to_string(kMaxRecords);
  if (step < 1 || step > 1000000000ULL) return std::string("STEP is from 1 to 1000000000");
  // The start stays text because its leading zeros set the width of the numbers.
  return SerialNumbers{std::string(parts[0]), static_cast<std::size_t>(count), step};
}

DataList SerialList(const SerialNumbers& serial) {
  DataList list;
  list.columns = {"Serial"};
  list.serial = serial;
  unsigned long long value = 0;
  std::from_chars(serial.start.data(), serial.start.data() + serial.start.size(), value);
  const std::size_t width = serial.start.size();
  list.records.reserve(serial.count);
  // 000100 with count 3 and step 5 gives 000100, 000105 and 000110. A number that outgrows the
  // width is not cut: 99 is followed by 100.
  for (std::size_t i = 0; i < serial.count; ++i, value += serial.step) {
    std::string text = std::to_string(value);
    if (text.size() < width) text.insert(0, width - text.size(), '0');
    list.records.push_back({std::move(text)});
    // These records come from no file, so each one's line is its position from 1.
    list.lines.push_back(static_cast<int>(i + 1));
  }
  return list;
}

}  // namespace vellix
