/*
 * Checks that range text is parsed, formatted back and matched against record numbers counted from
 * 1, and that a row of ticks becomes such ranges.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "fields/record_choice.h"

namespace vellix {
namespace {

TEST(RecordChoice, ReadsRangesAndTellsTheRecordsChosen) {
  const auto parsed = ParseRecordRanges("5-20,31,40-");
  ASSERT_EQ(parsed.index(), 0u) << std::get<std::string>(parsed);
  const std::vector<RecordRange>& ranges = std::get<0>(parsed);
  EXPECT_EQ(FormatRecordRanges(ranges), "5-20,31,40-");
  std::vector<std::size_t> chosen;
  // Stopping at 45 lets the open 40- contribute six records.
  for (std::size_t n = 1; n <= 45; ++n)
    if (RecordChosen(ranges, n)) chosen.push_back(n);
  EXPECT_EQ(chosen.size(), 16u + 1 + 6);
  EXPECT_EQ(chosen.front(), 5u);
  EXPECT_TRUE(RecordChosen({}, 7));
  for (const char* bad : {"", "0", "a", "5-", "-3", "3-2", "1,,2", "1-2-3", "1 "}) {
    if (std::string(bad) == "5-") continue;  // an open end is a range
    EXPECT_EQ(ParseRecordRanges(bad).index(), 1u) << bad;
  }
  // All ticked gives the empty list, which chooses record 7 above; nothing ticked must therefore
  // give a list that is not empty.
  EXPECT_EQ(RangesOfTicks({true, true, true}), std::vector<RecordRange>{});
  EXPECT_EQ(FormatRecordRanges(RangesOfTicks({true, false, true, true, false})), "1,3-4");
  EXPECT_FALSE(RecordChosen(RangesOfTicks({false, false}), 1));
}

}  // namespace
}  // namespace vellix
