/*
 * Fills templates with the values of one record and reports which columns they use. ForEachPiece
 * is the one place that splits a template; filling, measuring and listing columns each hand it
 * their own pair of callbacks, so they agree on what counts as a column. The length bound is kept
 * by cutting at a character's start through CutAtCharacter. The list and record are only read, and
 * the string views taken of them live no longer than the call.
 */
#include "fields/record_text.h"

#include <algorithm>
#include <unordered_set>

#include "platform/files/printable_text.h"

namespace vellix {
namespace {

// Calls literal(text) and column(name) for the pieces of a template.
template <class Literal, class Column>
void ForEachPiece(std::string_view text, Literal&& literal, Column&& column) {
  // "a${B}c" gives literal "a", column "B", literal "c". Literals may be empty, as between two
  // adjacent columns. The closing brace is sought from after the "${", so a second "${" before it
  // becomes part of the column name.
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
  // Of columns with the same name the first one counts, and the match is exact, case included.
  const auto found = std::find(list.columns.begin(), list.columns.end(), name);
  return found == list.columns.end() ? -1 : static_cast<int>(found - list.columns.begin());
}

// The value of column `name` in the record, or empty.
std::string_view ValueOf(const DataList& list, const std::vector<std::string>& record, std::string_view name) {
  const int i = ColumnIndex(list, name);
  // A record may have fewer values than the list has columns; the missing ones read as empty.
  return i >= 0 && static_cast<std::size_t>(i) < record.size() ? std::string_view(record[i]) : std::string_view();
}

// The record's number in the list (from 1) for `${#}`, or empty.
std::string RecordNumber(const DataList& list, const std::vector<std::string>& record) {
  // The number comes from where the record lies in memory, so `record` must be an element of
  // list.records itself; a copy of one gets no number.
  const auto* first = list.records.data();
  if (&record >= first && &record < first + list.records.size()) return std::to_string(&record - first + 1);
  return {};
}

// `text` cut to at most `most` bytes, at the start of a UTF-8 character.
std::string_view CutAtCharacter(std::string_view text, std::size_t most) {
  if (text.size() <= most) return text;
  // text[keep] is the first byte dropped. While it is a continuation byte the cut would split a
  // character, so it moves back: "aé" cut to 2 bytes keeps just "a".
  std::size_t keep = most;
  while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;
  return text.substr(0, keep);
}

}  // namespace

std::vector<std::string> ColumnsUsed(std::string_view text) {
  std::vector<std::string> names;
  // The views point into `text`, which outlives the set; the names returned are copies.
  std::unordered_set<std::string_view> seen;
  ForEachPiece(
      text, [](std::string_view) {},
      [&](std::string_view name) {
        if (seen.insert(name).second) names.emplace_back(name);
      });
  return names;
}

std::string FillTemplate(std::string_view text, const DataList* list,
                         const std::vector<std::string>* record) {
  if (!list || !record) return std::string(CutAtCharacter(text, kMaxFieldTextBytes));
  std::string out;
  bool full = false;
  const auto add = [&out, &full](std::string_view piece) {
    if (full) return;
    // One byte past the bound tells where a character is cut.
    const std::size_t room = kMaxFieldTextBytes + 1 - out.size();
    // Until `full` is set, `out` is at most the bound, so `room` is at least 1 and the subtraction
    // above cannot wrap. A piece that fills the room leaves `out` one byte over, and the resize at
    // the end cuts it.
    if (piece.size() >= room) full = true;
    out += piece.substr(0, room);
  };
  const std::string number = RecordNumber(*list, *record);
  ForEachPiece(text, add, [&](std::string_view name) {
    if (!full) add(name == kRecordNumber ? std::string_view(number) : ValueOf(*list, *record, name));
  });
  if (out.size() > kMaxFieldTextBytes) out.resize(CutAtCharacter(out, kMaxFieldTextBytes).size());
  return out;
}

std::string FillField(const MergeField& field, const DataList* list, const std::vector<std::string>* record) {
  // Without a record no column has a value, so dropping empty lines would hide them; the template
  // is shown whole instead.
  if (!field.dropEmpty || !list || !record) return FillTemplate(field.text, list, record);
  std::string out;
  bool first = true;
  std::string_view text = field.text;
  // The inclusive bound makes a final newline yield a last empty line, which is kept like other
  // lines without columns.
  for (std::size_t at = 0; at <= text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    bool anyColumn = false, anyValue = false;
    ForEachPiece(
        line, [](std::string_view) {},
        [&](std::string_view name) {
          anyColumn = true;
          anyValue = anyValue || name == kRecordNumber || !ValueOf(*list, *record, name).empty();
        });
    if (anyColumn && !anyValue) continue;
    // `first` rather than out.empty() decides on the newline, because a kept line can itself be
    // empty: a blank line followed by "A" must come out as "\nA".
    if (!first) out += '\n';
    out += FillTemplate(line, list, record);
    first = false;
  }
  // Lines are cut one by one, so joined they can still pass the bound and are cut once more.
  if (out.size() > kMaxFieldTextBytes) out.resize(CutAtCharacter(out, kMaxFieldTextBytes).size());
  return out;
}

bool FillIsCut(std::string_view text, const DataList* list, const std::vector<std::string>* record) {
  if (!list || !record) return text.size() > kMaxFieldTextBytes;
  std::size_t length = 0;
  ForEachPiece(
      text, [&length](std::string_view piece) { length += piece.size(); },
      [&](std::string_view name) {
        // Once the length is past the bound the answer is settled, and further columns are not
        // looked up.
        if (length <= kMaxFieldTextBytes) length += ValueOf(*list, *record, name).size();
      });
  return length > kMaxFieldTextBytes;
}

std::vector<std::string> UnknownColumns(const std::vector<MergeField>& fields, const DataList& list) {
  const std::unordered_set<std::string_view> known(list.columns.begin(), list.columns.end());
  // Holds copies, not views: the names belong to a vector that lasts for one field, and are moved
  // out of it below.
  std::unordered_set<std::string> listed;
  std::vector<std::string> unknown;
  for (const MergeField& field : fields) {
    for (std::string& name : ColumnsUsed(field.text)) {
      if (name == kRecordNumber || known.contains(name) || !listed.insert(name).second) continue;
      unknown.push_back(std::move(name));
    }
  }
  return unknown;
}

std::string ColumnList(const std::vector<std::string>& names) {
  std::string out;
  // Twelve names show ten and then " and 2 more"; no names give an empty string.
  for (std::size_t i = 0; i < names.size() && i < kColumnsListed; ++i) {
    if (!out.empty()) out += ", ";
    out += "${" + files::PrintableText(names[i]) + "}";
  }
  if (names.size() > kColumnsListed) out += " and " + std::to_string(names.size() - kColumnsListed) + " more";
  return out;
}

}  // namespace vellix
