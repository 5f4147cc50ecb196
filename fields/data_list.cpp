#include "fields/data_list.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "fields/text_encoding.h"
#include "platform/files/atomic_file.h"
#include "platform/files/printable_text.h"

namespace vellix {
namespace {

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
  int line = 0;
  bool blank = false;  // a line with nothing on it
  bool cut = false;    // a value was longer than kMaxValueBytes
};

// `value` cut to kMaxValueBytes at a character's start; it holds at most one
// byte more, which tells whether the bound falls inside a character.
void CutValue(std::string& value) {
  if (value.size() <= kMaxValueBytes) return;
  std::size_t keep = kMaxValueBytes;
  while (keep > 0 && (static_cast<unsigned char>(value[keep]) & 0xC0) == 0x80) --keep;
  value.resize(keep);
}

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
        ++at_;
        continue;
      }
      skipLineEnd();
      break;
    }
    record.blank = !quotedAny && record.values.size() == 1 && record.values[0].empty();
    return record;
  }

 private:
  // Adds a character to a value that is not yet past its bound.
  static void add(std::string& value, char c, bool& cut) {
    if (value.size() > kMaxValueBytes) {
      cut = true;
      return;
    }
    value += c;
  }

  bool isDelimiter() const { return text_[at_] == delimiter_; }
  bool isLineEnd() const { return text_[at_] == '\n' || text_[at_] == '\r'; }

  void skipLineEnd() {
    if (atEnd()) return;
    if (text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n') ++at_;
    ++at_;
    ++line_;
  }

  // A value in quotes, from its opening quote to its closing one; its line
  // breaks become "\n".
  std::optional<DataListError> readQuoted(std::string& value, bool& cut) {
    const int opened = line_;
    ++at_;
    for (;;) {
      if (atEnd()) return DataListError{opened, "a quoted value is not closed"};
      const char c = text_[at_];
      if (c == '"') {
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
  if (list.cutLines.size() > most)
    messages.push_back("and " + CountText(list.cutLines.size() - most, "more record", "more records") +
                       " with a value cut");
  return messages;
}

DataListResult ParseDataList(std::string_view text, char delimiter) {
  RecordReader reader(text, delimiter);
  DataList list;
  bool haveHeader = false;
  while (!reader.atEnd()) {
    auto next = reader.next();
    if (auto* error = std::get_if<DataListError>(&next)) return *error;
    RawRecord& record = std::get<RawRecord>(next);
    if (record.blank) continue;
    if (!haveHeader) {
      for (const std::string& name : record.values) list.columns.push_back(Trimmed(name));
      if (auto error = CheckColumns(list.columns, record.line)) return *error;
      haveHeader = true;
      continue;
    }
    if (record.values.size() != list.columns.size())
      return DataListError{record.line, CountText(record.values.size(), "value", "values") +
                                            ", but the first line names " +
                                            CountText(list.columns.size(), "column", "columns")};
    if (list.records.size() >= kMaxRecords)
      return DataListError{record.line, "more than " + std::to_string(kMaxRecords) +
                                            " records; Vellix merges at most that many"};
    if (record.cut) list.cutLines.push_back(record.line);
    list.records.push_back(std::move(record.values));
    list.lines.push_back(record.line);
  }
  if (!haveHeader) return DataListError{1, "the file is empty; its first line must name the columns"};
  return list;
}

char DelimiterFor(std::string_view path, std::string_view text) {
  const std::size_t dot = path.rfind('.');
  const std::size_t slash = path.rfind('/');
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

DataListResult ReadDataList(const std::string& path) {
  std::string error;
  const std::optional<std::string> bytes = files::ReadFileText(path, kMaxDataFileBytes, error);
  if (!bytes) return DataListError{0, error};
  const std::string text = DecodeText(*bytes);
  DataListResult result = ParseDataList(text, DelimiterFor(path, text));
  if (auto* list = std::get_if<DataList>(&result)) list->path = path;
  return result;
}

}  // namespace vellix
