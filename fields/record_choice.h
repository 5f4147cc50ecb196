#pragma once
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "editor/merge_fields.h"

namespace vellix {

// Which records of a list print: "5-20,31,40-" (numbers from 1; an open end
// runs to the last record). Empty: every record.

// The ranges written, or why they cannot be read.
std::variant<std::vector<RecordRange>, std::string> ParseRecordRanges(std::string_view text);
// The ranges as they are written: "5-20,31,40-".
std::string FormatRecordRanges(const std::vector<RecordRange>& ranges);
// Whether record `number` (from 1) is chosen; every record when there are no ranges.
bool RecordChosen(const std::vector<RecordRange>& ranges, std::size_t number);
// The ranges of the ticked records of a list of `ticks.size()` (each tick a
// record from 1); none when all are ticked.
std::vector<RecordRange> RangesOfTicks(const std::vector<bool>& ticks);

}  // namespace vellix
