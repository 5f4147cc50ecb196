// The lists people have, merged from the command line: semicolons, no
// header row, numbers without a list, a malformed record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"
#include "cli_merge_fixture.h"

namespace vellix {
namespace {

using testing_support::MergeCommandLine;
using testing_support::ProgramRun;

// Prints lists of several shapes through a single text field and compares all the printed text
// with what is expected. A test first calls useText, which puts its text in place of %1 here, then
// Merge, and then printed(), which reads the result back as one string. The status is checked
// before printed(), since the text means something only after a run that succeeded. The last test
// calls ParsePrintCommand directly and starts no program.
constexpr const char* kOneLine = "# Vellix fields 1\n[text]\nbox = 30 15 970 240\ntext = %1\nsize = 10\n";

class MergeLists : public MergeCommandLine {
 protected:
  // QString::arg replaces only the %1 marker, so placeholders such as ${Name} reach the file
  // untouched. Each call overwrites the fields file before.
  void useText(const char* text) { write("5160KAddress.fields", QString(kOneLine).arg(text).toStdString()); }
  // The printed text in reading order (labels of a row share a line of
  // pdftotext's), joined by spaces.
  std::string printed() const {
    std::string out;
    // The space goes before a line, and only once there is text, so the result neither begins nor
    // ends with an added one.
    for (const std::string& line : PrintedLines()) out += (out.empty() ? "" : " ") + line;
    return out;
  }
};

TEST_F(MergeLists, ASemicolonListMergesWithNoOptionAndADelimiterGivenWins) {
  useText("${Name} in ${City}");
  // The prices hold commas, so each record has both delimiters while the header has semicolons
  // alone. Splitting at commas would tear 1,50 apart.
  write("semi.csv", "Name;City;Price\nAnn;Leeds;1,50\nBo;York;2,75\n");
  const ProgramRun run = Merge({"--merge", "semi.csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(printed(), "Ann in Leeds Bo in York");
  // Given as commas, the header names one column the fields do not use.
  const ProgramRun given = Merge({"--merge", "semi.csv", "--delimiter", ","});
  EXPECT_EQ(given.status, 1);
  // Both missing columns are named in one message, in the order the field uses them.
  EXPECT_NE(given.err.find("columns that semi.csv does not have: ${Name}, ${City}"), std::string::npos)
      << given.err;
  write("pipes.txt", "Name|City\nCy|Hull\n");
  ASSERT_EQ(Merge({"--merge", "pipes.txt", "--delimiter=|"}).status, 0);
  EXPECT_EQ(printed(), "Cy in Hull");
}

TEST_F(MergeLists, AListWithoutAHeaderRowNamesItsColumnsByNumber) {
  // The numbers are used in reverse, so the expected text shows that they select columns, counted
  // from 1: ${2} is Lee and ${1} is Ann.
  useText("${2}, ${1}");
  write("plain.csv", "Ann,Lee\nBo,Ray\n");
  const ProgramRun run = Merge({"--merge", "plain.csv", "--no-header"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(printed(), "Lee, Ann Ray, Bo");
}

// --serial 000100,45 prints 000100 to 000144 in order; ${#} numbers them 1 to 45.
TEST_F(MergeLists, SerialNumbersPrintInOrderWithTheirRecordNumbers) {
  useText("No ${#}: ${Serial}");
  const ProgramRun run = Merge({"--serial", "000100,45", "--verbose"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("45 records on 2 pages"), std::string::npos) << run.out;
  std::string expected;
  // For i from 1 to 45, 99 + i runs from 100 to 144, always three digits, so a fixed 000 in front
  // gives the six-digit width of the start value.
  for (int i = 1; i <= 45; ++i)
    expected += (i > 1 ? " No " : "No ") + std::to_string(i) + ": 000" + std::to_string(99 + i);
  EXPECT_EQ(printed(), expected);

  // The third number is the step: three numbers from 7, ten apart, are 7, 17 and 27. The start has
  // no leading zeros, so none are added.
  const ProgramRun stepped = Merge({"--serial=7,3,10"});
  ASSERT_EQ(stepped.status, 0) << stepped.err;
  EXPECT_EQ(printed(), "No 1: 7 No 2: 17 No 3: 27");
}

TEST_F(MergeLists, RecordsChosenByNumberPrintAloneInOrder) {
  useText("No ${#}: ${Serial}");
  // Ranges include both ends, and 43- runs to the last record, giving 3 + 1 + 3 = 7 labels. ${#}
  // keeps the number from the full list: the fourth label says 31, not 4.
  const ProgramRun run = Merge({"--serial", "1,45", "--records", "5-7,31,43-"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(printed(), "No 5: 5 No 6: 6 No 7: 7 No 31: 31 No 43: 43 No 44: 44 No 45: 45");
  // The range 9- is well formed and fails only against a list of four, so the status is 1. The two
  // commands at the end, --records without a list and a backward range, are usage errors with
  // status 2.
  const ProgramRun none = Merge({"--serial", "1,4", "--records", "9-"});
  EXPECT_EQ(none.status, 1);
  EXPECT_NE(none.err.find("--records: the list has no record of 9-"), std::string::npos) << none.err;
  EXPECT_EQ(Merge({"--records", "2"}).status, 2);
  EXPECT_EQ(Merge({"--serial", "1,4", "--records", "2-1"}).status, 2);
}

TEST_F(MergeLists, AMalformedRecordStopsTheRunUnlessSkipped) {
  useText("${Name}/${City}");
  // Bo has one value under a header of two columns. The line is refused rather than printed with
  // an empty city.
  write("short.csv", "Name,City\nAnn,Leeds\nBo\nCy,Hull\n");
  const ProgramRun stopped = Merge({"--merge", "short.csv"});
  EXPECT_EQ(stopped.status, 1);
  EXPECT_NE(stopped.err.find("short.csv: line 3: 1 value, but the first line names 2 columns"),
            std::string::npos)
      << stopped.err;
  EXPECT_NE(stopped.err.find("--skip-bad"), std::string::npos) << stopped.err;
  EXPECT_FALSE(Printed());
  const ProgramRun skipped = Merge({"--merge", "short.csv", "--skip-bad"});
  ASSERT_EQ(skipped.status, 0) << skipped.err;
  EXPECT_NE(skipped.err.find("skipped short.csv: line 3: 1 value"), std::string::npos) << skipped.err;
  EXPECT_EQ(printed(), "Ann/Leeds Cy/Hull");
}

TEST(MergeListOptions, AreCheckedWithTheRestOfTheCommand) {
  // The argument is two characters, a backslash and a t, as one would type them in a shell; the
  // parser turns them into a tab.
  const auto parsed = ParsePrintCommand({"d.bmp", "--merge", "l.txt", "--delimiter", "\\t", "--no-header"});
  ASSERT_EQ(parsed.index(), 0u) << std::get<UsageError>(parsed).message;
  const PrintCommand& c = std::get<PrintCommand>(parsed);
  ASSERT_TRUE(c.merge);
  EXPECT_EQ(c.merge->list.delimiter, '\t');
  EXPECT_FALSE(c.merge->list.header);
  // A serial run reads no file, so --no-header is refused beside --serial just as it is without
  // any list.
  const struct {
    std::vector<std::string> args;
    std::string error;
  } refused[] = {
      {{"d.bmp", "--delimiter", ";"}, "--delimiter goes with --merge"},
      {{"d.bmp", "--no-header"}, "--no-header goes with --merge"},
      {{"d.bmp", "--merge", "l.csv", "--delimiter", "x"}, "--delimiter: 'x' is not one of"},
      {{"d.bmp", "--merge", "l.csv", "--serial", "1,2"}, "does not go with --merge"},
      {{"d.bmp", "--serial", "1,2", "--no-header"}, "--no-header goes with --merge"},
      {{"d.bmp", "--serial", "1"}, "--serial: give START,COUNT"},
      {{"d.bmp", "--serial", "1,0"}, "--serial: COUNT is from 1"},
  };
  for (const auto& r : refused) {
    const auto result = ParsePrintCommand(r.args);
    ASSERT_EQ(result.index(), 1u) << r.error;
    EXPECT_NE(std::get<UsageError>(result).message.find(r.error), std::string::npos)
        << std::get<UsageError>(result).message;
  }
}

}  // namespace
}  // namespace vellix
