/*
 * Checks how delimited text becomes a DataList: quoting, line numbers, limits, encodings, the
 * choice of delimiter and generated serial numbers. Some tests hand text straight to
 * ParseDataList, others write a file to a temporary folder and go through ReadDataList. Both
 * return a variant with the list at index 0 and the error at index 1, so the index is settled
 * before either side is read. Expected line numbers count the lines of the source text from 1,
 * header and blank lines included.
 */
#include <gtest/gtest.h>

#include <string>

#include "fields/data_list.h"
#include "fields/text_encoding.h"
#include "tests/support/temp_dir.h"

namespace vellix {
namespace {

// A parse error is recorded as a failure but does not end the test: the caller goes on with an
// empty list, so it must assert the number of records before indexing them.
DataList Parsed(const std::string& text, char delimiter = ',') {
  const DataListResult r = ParseDataList(text, delimiter);
  if (const auto* e = std::get_if<DataListError>(&r)) ADD_FAILURE() << e->message();
  return r.index() == 0 ? std::get<0>(r) : DataList{};
}

TEST(DataList, ReadsRfc4180Quoting) {
  const DataList list = Parsed(
      "Name, Street ,City\r\n"
      "\"Smith, Anna\",\"1 \"\"Oak\"\" Lane\",Leeds\r\n"
      "\r\n"
      "Bo,\"Flat 2\r\n3 Elm Road\",\"\"\r\n"
      "Cy,x\"y,\"last\"");
  // The header was written with spaces around Street, and they are expected to be gone.
  EXPECT_EQ(list.columns, (std::vector<std::string>{"Name", "Street", "City"}));
  ASSERT_EQ(list.records.size(), 3u);
  EXPECT_EQ(list.records[0], (std::vector<std::string>{"Smith, Anna", "1 \"Oak\" Lane", "Leeds"}));
  // The CRLF inside the quotes comes back as a single \n.
  EXPECT_EQ(list.records[1], (std::vector<std::string>{"Bo", "Flat 2\n3 Elm Road", ""}));
  EXPECT_EQ(list.records[2], (std::vector<std::string>{"Cy", "x\"y", "last"}));
  // Each record's line is where it starts; the quoted line break counts.
  EXPECT_EQ(list.lines, (std::vector<int>{2, 4, 6}));
}

// The extension decides first, in either case of letters, and the text is consulted when it says
// nothing: a tab without a comma gives tabs, both together give the comma. A .tsv in a folder's
// name does not count.
TEST(DataList, TabsSeparateTsvFiles) {
  EXPECT_EQ(DelimiterFor("a/list.TSV", "a,b"), '\t');
  EXPECT_EQ(DelimiterFor("list.csv", "a\tb"), ',');
  EXPECT_EQ(DelimiterFor("list.txt", "a\tb"), '\t');
  EXPECT_EQ(DelimiterFor("list.txt", "a\tb,c"), ',');
  EXPECT_EQ(DelimiterFor("dir.tsv/list", "a,b"), ',');
  const DataList list = Parsed("SKU\tName\nA-1\tOne, two\n", '\t');
  ASSERT_EQ(list.records.size(), 1u);
  EXPECT_EQ(list.records[0][1], "One, two");
}

TEST(DataList, MalformedFilesNameTheLineAndTheReason) {
  const struct {
    std::string text;
    int line;
    std::string reason;
  } cases[] = {
      {"", 1, "empty"},
      {"\n\n", 1, "empty"},
      {"a,b\n1,2\n3\n", 3, "1 value, but the first line names 2 columns"},
      {"a,b\n1,2,3\n", 2, "3 values"},
      {"a,b\n1,\"2\n\n", 2, "not closed"},
      {"a,b\n\"1\"x,2\n", 2, "after the closing quote"},
      {"a,a\n", 1, "\"a\" appears twice"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const DataListResult r = ParseDataList(c.text, ',');
    const auto* error = std::get_if<DataListError>(&r);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->line, c.line);
    EXPECT_NE(error->reason.find(c.reason), std::string::npos) << error->reason;
  }
}

TEST(DataList, TakesAtMostOneHundredThousandRecords) {
  std::string text = "n\n";
  for (std::size_t i = 0; i < kMaxRecords; ++i) text += "1\n";
  EXPECT_EQ(Parsed(text).records.size(), kMaxRecords);
  text += "1\n";
  const DataListResult r = ParseDataList(text, ',');
  ASSERT_EQ(r.index(), 1u);
  EXPECT_EQ(std::get<1>(r).line, static_cast<int>(kMaxRecords) + 2);
}

// A value past kMaxValueBytes is cut at a character's start, whether quoted
// or not, and its record's line is listed; the others stay whole.
TEST(DataList, CutsOverlongValuesNamingTheirLines) {
  const std::size_t most = kMaxValueBytes;
  const std::string longValue(most * 4, 'v');
  // The "é" takes two bytes, the last one within the bound and the first one past it, so the cut
  // must drop both and leave most - 1 bytes.
  const std::string split = std::string(most - 1, 'e') + "\xC3\xA9tail";  // bound inside "é"
  const std::string text = "a,b\n"
                           "short,\"" + longValue + "\"\n" +
                           "x,y\n" +
                           split + ",\"q\"\"" + std::string(most, 'q') + "\"\n" +
                           std::string(most, 'z') + ",ok\n";
  const DataList list = Parsed(text);
  ASSERT_EQ(list.records.size(), 4u);
  EXPECT_EQ(list.records[0][0], "short");
  EXPECT_EQ(list.records[0][1], std::string(most, 'v'));
  EXPECT_EQ(list.records[1], (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(list.records[2][0], std::string(most - 1, 'e'));
  // The bound applies to the unescaped value: the doubled quote counts as one byte, so q, the
  // quote and most - 2 further q make exactly `most`.
  EXPECT_EQ(list.records[2][1], "q\"" + std::string(most - 2, 'q'));
  EXPECT_EQ(list.records[3][0], std::string(most, 'z'));
  EXPECT_EQ(list.cutLines, (std::vector<int>{2, 4}));
  // The 1 limits how many lines are named; the remaining record is summed up in the last message.
  const std::vector<std::string> messages = CutValueMessages(list, 1);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], "line 2: a value longer than 65536 bytes is cut to that");
  EXPECT_EQ(messages[1], "and 1 more record with a value cut");
}

TEST(DataList, DetectsUtf8AndWindows1252) {
  EXPECT_TRUE(IsUtf8("plain"));
  EXPECT_TRUE(IsUtf8("M\xC3\xBCller \xE2\x82\xAC"));
  EXPECT_FALSE(IsUtf8("M\xFCller"));
  EXPECT_FALSE(IsUtf8("\xC0\xAF"));          // overlong
  EXPECT_FALSE(IsUtf8("\xED\xA0\x80"));      // surrogate
  EXPECT_FALSE(IsUtf8("\xE2\x82"));          // cut short
  EXPECT_EQ(DecodeText("\xEF\xBB\xBFName"), "Name");
  EXPECT_EQ(DecodeText("M\xC3\xBCller"), "M\xC3\xBCller");
  // Bytes 0x80, 0x93 and 0x94 are control characters in Latin-1 but the euro sign and curly quotes
  // in Windows-1252, so this tells the two apart.
  EXPECT_EQ(DecodeText("M\xFCller \x80 \x93x\x94"), "M\xC3\xBCller \xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D");
  // A list that mixes the two: each line in its own.
  EXPECT_EQ(DecodeText("Name\nM\xC3\xBCller,K\xC3\xB6ln\nCaf\xE9,Paris\n"),
            "Name\nM\xC3\xBCller,K\xC3\xB6ln\nCaf\xC3\xA9,Paris\n");
}

TEST(DataList, ReadsAFileWhateverItsEncoding) {
  testing_support::TempDir dir("vellix-data-");
  const auto path = [&](const char* name) { return (dir.path() / name).string(); };
  testing_support::WriteFileBytes(path("bom.csv"), "\xEF\xBB\xBFName,City\nM\xC3\xBCller,K\xC3\xB6ln\n");
  testing_support::WriteFileBytes(path("ansi.csv"), "Name,City\nM\xFCller,K\xF6ln\n");
  for (const char* name : {"bom.csv", "ansi.csv"}) {
    const DataListResult r = ReadDataList(path(name));
    ASSERT_EQ(r.index(), 0u) << name;
    const DataList& list = std::get<0>(r);
    // A byte order mark left in bom.csv would stick to the first column's name and fail here.
    EXPECT_EQ(list.columns[0], "Name");
    EXPECT_EQ(list.records[0][0], "M\xC3\xBCller");
    EXPECT_EQ(list.path, path(name));
  }
  const DataListResult missing = ReadDataList(path("none.csv"));
  ASSERT_EQ(missing.index(), 1u);
  EXPECT_EQ(std::get<1>(missing).line, 0);
  EXPECT_NE(std::get<1>(missing).message().find("none.csv"), std::string::npos);
}

// The delimiter is the one that splits the header and the rows after it
// alike: a semicolon list with decimal commas, a pipe list whose values hold
// colons, a tab list named .csv; quoted delimiters do not count.
TEST(DataList, FindsTheDelimiterThatSplitsTheFirstLinesAlike) {
  // In the first case a comma splits the rows in two but the header not at all, while semicolons
  // give three parts throughout. The fallback '#' occurs in none of the texts, so getting it back
  // shows that no delimiter was found.
  const struct {
    std::string text;
    char delimiter;
  } cases[] = {
      {"Name;Price;City\nAnn;1,50;Leeds\nBo;2,75;York\n", ';'},
      {"Name,City\nAnn,Leeds\n", ','},
      {"Name\tCity\nAnn, Lee\tLeeds\n", '\t'},
      {"Name|Time\nAnn|10:30\nBo|11:45\n", '|'},
      {"Name:City\nAnn:Leeds\n", ':'},
      {"Name;City\n\"Lee; Ann\";Leeds\nBo;York\n", ';'},
      {"Name;City\nAnn;Leeds\nshort\nBo;York\n", ';'},  // one short record does not hide it
      {"Name\nAnn\n", '#'},                                // nothing splits: the fallback
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DetectDelimiter(c.text, '#'), c.delimiter);
  }
  EXPECT_EQ(DelimiterName(';'), "semicolons");
  EXPECT_EQ(DelimiterName('\t'), "tabs");
  // Words are matched in either case of letters, and an unknown or empty word gives 0.
  for (const auto& [word, delimiter] : std::vector<std::pair<std::string, char>>{
           {";", ';'}, {"\\t", '\t'}, {"\t", '\t'}, {"TAB", '\t'}, {"|", '|'}, {"pipe", '|'}, {"x", 0}, {"", 0}})
    EXPECT_EQ(DelimiterNamed(word), delimiter) << word;
}

TEST(DataList, ReadsAListWithoutAHeaderAndKeepsMalformedRecordsApart) {
  const DataListResult r = ParseDataList("Ann,Leeds\nBo,York\nshort\nCy,Hull\n", ListOptions{',', false});
  // The streamed message is evaluated only when the assertion fails; on success std::get for the
  // error would throw.
  ASSERT_EQ(r.index(), 0u) << std::get<DataListError>(r).message();
  const DataList& list = std::get<DataList>(r);
  EXPECT_EQ(list.columns, (std::vector<std::string>{"1", "2"}));
  ASSERT_EQ(list.records.size(), 3u);
  EXPECT_EQ(list.records[0], (std::vector<std::string>{"Ann", "Leeds"}));
  EXPECT_EQ(list.lines, (std::vector<int>{1, 2, 4}));
  ASSERT_EQ(list.malformed.size(), 1u);
  EXPECT_EQ(list.malformed[0].line, 3);
  EXPECT_EQ(list.malformed[0].reason, "1 value, but the first line has 2 columns");
}

TEST(DataList, ReadsASemicolonFileItsDelimiterFoundOrGiven) {
  testing_support::TempDir dir("vellix-data-");
  const std::string file = (dir.path() / "list.csv").string();
  testing_support::WriteFileBytes(file, "Name;Price\nAnn;1,50\nBo;2,75\n");
  // Without options the contents decide, even against the .csv extension.
  const DataListResult found = ReadDataList(file);
  ASSERT_EQ(found.index(), 0u) << std::get<DataListError>(found).message();
  EXPECT_EQ(std::get<DataList>(found).delimiter, ';');
  EXPECT_FALSE(std::get<DataList>(found).delimiterChosen);
  EXPECT_EQ(std::get<DataList>(found).records[1][1], "2,75");
  const DataListResult given = ReadDataList(file, ListOptions{',', true});
  ASSERT_EQ(given.index(), 0u);
  // A given comma is obeyed though it fits badly: the header holds none and becomes one column,
  // while "Ann;1,50" splits in two, so both rows are malformed and the read still succeeds.
  EXPECT_EQ(std::get<DataList>(given).columns, (std::vector<std::string>{"Name;Price"}));
  EXPECT_EQ(std::get<DataList>(given).malformed.size(), 2u);
  EXPECT_TRUE(std::get<DataList>(given).delimiterChosen);
}

// The text is start, count and an optional step, which is 1 when left out: 000100,500 ends at 100
// + 499 = 599, padded to the six digits of its start.
TEST(DataList, SerialNumbersKeepTheWidthTheirStartIsWrittenWith) {
  const auto parsed = ParseSerial("000100,500");
  ASSERT_EQ(parsed.index(), 0u) << std::get<std::string>(parsed);
  const DataList list = SerialList(std::get<SerialNumbers>(parsed));
  EXPECT_EQ(list.columns, std::vector<std::string>{"Serial"});
  ASSERT_EQ(list.records.size(), 500u);
  EXPECT_EQ(list.records.front()[0], "000100");
  EXPECT_EQ(list.records.back()[0], "000599");
  const DataList stepped = SerialList(std::get<SerialNumbers>(ParseSerial("98,3,5")));
  // The third number is 98 + 2 * 5 = 108, one digit more than the start has.
  EXPECT_EQ(stepped.records[2][0], "108");  // wider than its start when it must be
  // Refused are a missing or zero count, a zero step, a fourth part, a sign, letters, a space and
  // a count above 100000.
  for (const char* bad : {"", "1", "1,0", "a,2", "1,2,0", "1,2,3,4", "-1,5", "1,100001", "1, 2"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(ParseSerial(bad).index(), 1u);
  }
}

}  // namespace
}  // namespace vellix
