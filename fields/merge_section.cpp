/*
 * Turns the editor's merge choices into the text of a [merge] section and back. For saving,
 * SettingsOfMerge collects the settings and FormatMergeSection writes them; for opening,
 * ReadMergeSection passes each key's value to its Apply function, and ListFileOf turns the stored
 * list name into a path again. The first bad line ends the reading, and no partly filled settings
 * are returned.
 */
#include "fields/merge_section.h"

#include <charconv>

#include "fields/record_choice.h"

namespace vellix {
namespace {

// Dropping a trailing '\r' lets files with CRLF line ends read the same as those with LF.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// True only if the whole text is one number that fits an int: "3x" leaves a rest and is refused,
// as is a leading blank, which from_chars does not skip.
bool Whole(std::string_view s, int& out) {
  const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// What each key does with its value; an error comes back as text.
using Apply = std::string (*)(MergeSettings&, std::string_view);

// The name is stored unresolved, since the design's path is not known here; ListFileOf adds the
// folder.
std::string ApplyList(MergeSettings& m, std::string_view v) {
  m.list = std::string(v);
  return {};
}
std::string ApplyDelimiter(MergeSettings& m, std::string_view v) {
  m.reading.delimiter = DelimiterNamed(v);
  return m.reading.delimiter ? std::string() : "delimiter takes , ; \\t : or |";
}
std::string ApplyHeader(MergeSettings& m, std::string_view v) {
  if (v != "on" && v != "off") return "header takes on or off";
  m.reading.header = v == "on";
  return {};
}
std::string ApplySerial(MergeSettings& m, std::string_view v) {
  auto serial = ParseSerial(v);
  if (const auto* problem = std::get_if<std::string>(&serial)) return "serial: " + *problem;
  m.serial = std::get<SerialNumbers>(serial);
  return {};
}
std::string ApplyRecords(MergeSettings& m, std::string_view v) {
  auto ranges = ParseRecordRanges(v);
  if (const auto* problem = std::get_if<std::string>(&ranges)) return "records: " + *problem;
  m.choice.Records = std::get<std::vector<RecordRange>>(ranges);
  return {};
}
// "2,3" gives row 2 and column 3. "2,3,4" is refused, because everything after the first comma
// must be one number.
std::string ApplyStart(MergeSettings& m, std::string_view v) {
  const std::size_t comma = v.find(',');
  int row = 0, column = 0;
  if (comma == std::string_view::npos || !Whole(v.substr(0, comma), row) || !Whole(v.substr(comma + 1), column) ||
      row < 1 || column < 1)
    return "start takes ROW,COLUMN from 1";
  m.choice.StartRow = row;
  m.choice.StartColumn = column;
  return {};
}
std::string ApplyCopies(MergeSettings& m, std::string_view v) {
  int copies = 0;
  if (!Whole(v, copies) || copies < 1 || copies > 999) return "copies takes a number from 1 to 999";
  m.choice.Copies = copies;
  return {};
}
std::string ApplyOrder(MergeSettings& m, std::string_view v) {
  if (v != "rows" && v != "columns") return "order takes rows or columns";
  m.choice.ByColumns = v == "columns";
  return {};
}

// A key missing here is an error on reading, so each key FormatMergeSection writes needs its entry
// in this table.
constexpr std::pair<std::string_view, Apply> kKeys[] = {
    {"list", ApplyList},       {"delimiter", ApplyDelimiter}, {"header", ApplyHeader},
    {"serial", ApplySerial},   {"records", ApplyRecords},     {"start", ApplyStart},
    {"copies", ApplyCopies},   {"order", ApplyOrder},
};

// A raw tab would be trimmed off as a blank when the line is read back, leaving an empty value.
std::string DelimiterText(char d) { return d == '\t' ? "\\t" : std::string(1, d); }

}  // namespace

std::optional<MergeSettings> SettingsOfMerge(const MergeState& merge, const std::string& designPath) {
  if (!merge.Data) return std::nullopt;
  const DataList& list = *merge.Data;
  MergeSettings m;
  m.serial = list.serial;
  if (!list.serial) {
    const std::string folder = FolderOf(designPath);
    // For the design user/a.BMP, the list user/data/x.csv becomes data/x.csv, so the two can move
    // together; a list elsewhere keeps its path unchanged.
    m.list = !folder.empty() && list.path.starts_with(folder) ? list.path.substr(folder.size()) : list.path;
    // A delimiter that was merely found is stored as 0 and not written, so the next reading finds
    // it anew.
    m.reading = {list.delimiterChosen ? list.delimiter : '\0', list.header};
  }
  m.choice = merge.PrintChoice;
  return m;
}

std::string FormatMergeSection(const MergeSettings& m) {
  std::string out = "\n[merge]\n";
  if (m.serial)
    out += "serial = " + m.serial->start + "," + std::to_string(m.serial->count) + "," +
           std::to_string(m.serial->step) + "\n";
  else
    out += "list = " + m.list + "\n";
  if (m.reading.delimiter) out += "delimiter = " + DelimiterText(m.reading.delimiter) + "\n";
  if (!m.reading.header) out += "header = off\n";
  if (!m.choice.Records.empty()) out += "records = " + FormatRecordRanges(m.choice.Records) + "\n";
  out += "start = " + std::to_string(m.choice.StartRow) + "," + std::to_string(m.choice.StartColumn) + "\n";
  out += "copies = " + std::to_string(m.choice.Copies) + "\n";
  out += std::string("order = ") + (m.choice.ByColumns ? "columns" : "rows") + "\n";
  return out;
}

// An empty result has two meanings: problem is set only on failure and is otherwise left
// untouched, so the caller should pass it in empty to tell a missing section from a bad one.
std::optional<MergeSettings> ReadMergeSection(std::string_view text, std::string& problem) {
  std::optional<MergeSettings> settings;
  bool inside = false;
  int lineNumber = 0;
  for (std::size_t at = 0; at <= text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line = Trim(text.substr(at, end - at));
    at = end + 1;
    // Blank lines, comments and other sections count too, so the number in a message is the line
    // in the whole text.
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '[') {
      inside = line == "[merge]";
      // A second [merge] heading goes on filling the same settings; creating them again would lose
      // the earlier keys.
      if (inside && !settings) settings.emplace();
      continue;
    }
    if (!inside) continue;
    const std::size_t equals = line.find('=');
    // Without '=' the whole line is the key and the value is empty, so a bare "copies" is refused
    // by ApplyCopies.
    const std::string_view key = Trim(line.substr(0, equals));
    const std::string_view value = equals == std::string_view::npos ? std::string_view() : Trim(line.substr(equals + 1));
    // Stands unless a key matches; the match then replaces it with its own result, empty on
    // success. A repeated key overwrites the earlier value.
    std::string error = "unknown key \"" + std::string(key) + "\" in [merge]";
    for (const auto& [name, apply] : kKeys)
      if (name == key) error = apply(*settings, value);
    if (!error.empty()) {
      problem = "line " + std::to_string(lineNumber) + ": " + error;
      return std::nullopt;
    }
  }
  // Can be checked only after the last line, as the keys may come in any order.
  if (settings && settings->list.empty() && !settings->serial) {
    problem = "the [merge] section names no list";
    return std::nullopt;
  }
  return settings;
}

std::string ListFileOf(const MergeSettings& m, const std::string& designPath) {
  if (m.list.empty() || m.list.front() == '/') return m.list;
  return FolderOf(designPath) + m.list;
}

}  // namespace vellix
