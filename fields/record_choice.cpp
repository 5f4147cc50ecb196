/*
 * Reads a typed record choice into ranges of record numbers, writes ranges back as text, and tests
 * numbers against them. The ranges keep the order written and may overlap, since RecordChosen
 * stops at the first that fits. An empty list means every record, so RangesOfTicks returns a range
 * past the end when nothing is ticked.
 */
#include "fields/record_choice.h"

#include <charconv>

namespace vellix {
namespace {

constexpr const char* kForm = "give record numbers from 1 and ranges, such as 5-20,31,40-";

bool Number(std::string_view s, std::size_t& out) {
  // from_chars stops at the first character it cannot use, so the end pointer must be the end of
  // the text: "5x" and " 5" fail, as do 0 and a number too large for size_t.
  const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size() && out >= 1;
}

}  // namespace

std::variant<std::vector<RecordRange>, std::string> ParseRecordRanges(std::string_view text) {
  std::vector<RecordRange> ranges;
  if (text.empty()) return std::string(kForm);
  // The bound is inclusive so that a trailing comma leaves one more, empty part, which Number
  // refuses: "5," is an error, not record 5.
  for (std::size_t at = 0; at <= text.size();) {
    const std::size_t comma = std::min(text.find(',', at), text.size());
    const std::string_view part = text.substr(at, comma - at);
    at = comma + 1;
    const std::size_t dash = part.find('-');
    RecordRange range;
    if (dash == std::string_view::npos) {
      if (!Number(part, range.first)) return std::string(kForm);
      range.last = range.first;
    } else {
      const std::string_view last = part.substr(dash + 1);
      if (!Number(part.substr(0, dash), range.first) || (!last.empty() && !Number(last, range.last)))
        return std::string(kForm);
      if (last.empty()) range.last = RecordRange::kOpen;
      if (range.last < range.first)
        return "the range " + std::string(part) + " ends before it starts";
    }
    ranges.push_back(range);
  }
  return ranges;
}

std::string FormatRecordRanges(const std::vector<RecordRange>& ranges) {
  std::string out;
  for (const RecordRange& r : ranges) {
    if (!out.empty()) out += ',';
    out += std::to_string(r.first);
    if (r.last == RecordRange::kOpen) out += '-';
    else if (r.last != r.first) out += '-' + std::to_string(r.last);
  }
  return out;
}

bool RecordChosen(const std::vector<RecordRange>& ranges, std::size_t number) {
  if (ranges.empty()) return true;
  for (const RecordRange& r : ranges)
    if (number >= r.first && number <= r.last) return true;
  return false;
}

std::vector<RecordRange> RangesOfTicks(const std::vector<bool>& ticks) {
  std::vector<RecordRange> ranges;
  bool all = true;
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    if (!ticks[i]) {
      all = false;
      continue;
    }
    const std::size_t number = i + 1;
    // A tick right after the last range extends it: ticks on 1, 3 and 4 give 1 and 3-4.
    if (!ranges.empty() && ranges.back().last + 1 == number) ranges.back().last = number;
    else ranges.push_back({number, number});
  }
  if (all) return {};
  // Nothing ticked is a choice too: a range no record is in.
  if (ranges.empty()) ranges.push_back({ticks.size() + 1, ticks.size() + 1});
  return ranges;
}

}  // namespace vellix
