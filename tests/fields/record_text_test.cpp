#include <gtest/gtest.h>

#include "fields/record_text.h"

namespace vellix {
namespace {

TEST(RecordText, FillsColumnsAndKeepsLiteralText) {
  DataList list;
  list.columns = {"Name", "City", "Price $"};
  const std::vector<std::string> record = {"Anna", "Leeds", "9"};
  const struct {
    std::string text, filled;
  } cases[] = {
      {"${Name}\n${City}", "Anna\nLeeds"},
      {"To: ${Name} (${Name})", "To: Anna (Anna)"},
      {"${Price $} $5 ${", "9 $5 ${"},
      {"${Unknown}|${name}|", "||"},
      {"${}", ""},
      {"no columns", "no columns"},
  };
  for (const auto& c : cases) EXPECT_EQ(FillTemplate(c.text, &list, &record), c.filled) << c.text;
  // Without a record the template shows as it is.
  EXPECT_EQ(FillTemplate("${Name}", &list, nullptr), "${Name}");
  EXPECT_EQ(FillTemplate("${Name}", nullptr, nullptr), "${Name}");
}

TEST(RecordText, ListsTheColumnsAListLacks) {
  DataList list;
  list.columns = {"Name", "SKU"};
  MergeField text;
  text.text = "${Name}\n${Street}\n${City} ${Street}";
  MergeField code;
  code.kind = FieldKind::Barcode;
  code.text = "${SKU}${Code}";
  EXPECT_EQ(ColumnsUsed(text.text), (std::vector<std::string>{"Name", "Street", "City"}));
  const std::vector<std::string> unknown = UnknownColumns({text, code}, list);
  EXPECT_EQ(unknown, (std::vector<std::string>{"Street", "City", "Code"}));
  EXPECT_EQ(ColumnList(unknown), "${Street}, ${City}, ${Code}");
  // Names come from a file: shown escaped, and a long list is cut short.
  EXPECT_EQ(ColumnList({std::string("Na\0me", 5), "\x1b[2J"}), "${Na\\0me}, ${\\x1B[2J}");
  std::vector<std::string> many;
  for (int i = 0; i < 25; ++i) many.push_back("c" + std::to_string(i));
  EXPECT_EQ(ColumnList(many).substr(ColumnList(many).rfind('}')), "} and 15 more");
}

// A field's text is filled to kMaxFieldTextBytes at most, cut at a
// character's start; nothing longer is ever built.
TEST(RecordText, BoundsTheFilledText) {
  const std::size_t most = kMaxFieldTextBytes;
  DataList list;
  list.columns = {"Name", "E"};
  const std::string longName(100000, 'N');
  // "é" is two bytes; placed so the bound falls inside it.
  const std::vector<std::string> record = {longName, std::string(most - 1, 'x') + "\xC3\xA9"};
  std::string repeated;
  for (int i = 0; i < 50000; ++i) repeated += "${Name}";
  const struct {
    std::string text;
    std::size_t length;
    bool cut;
  } cases[] = {
      {"${Name}", most, true},
      {repeated, most, true},
      {"${E}", most - 1, true},
      {"ab${E}", most, true},
      {std::string(most, 'a'), most, false},
      {std::string(most - 2, 'a') + "${Name}", most, true},
      {"short ${Name}x", most, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 20));
    const std::string filled = FillTemplate(c.text, &list, &record);
    EXPECT_EQ(filled.size(), c.length);
    EXPECT_EQ(FillIsCut(c.text, &list, &record), c.cut);
  }
  EXPECT_EQ(FillTemplate("ab${E}", &list, &record).substr(most - 2), "xx");
  // A template shown without a record is bounded as well.
  EXPECT_EQ(FillTemplate(repeated, nullptr, nullptr).size(), most);
  EXPECT_TRUE(FillIsCut(repeated, nullptr, nullptr));
  EXPECT_FALSE(FillIsCut("${Name}", nullptr, nullptr));
}

// ${#} is the record's number in the list; with empty = drop a line whose
// columns are all empty closes up, a literal line stays.
TEST(RecordText, NumbersRecordsAndDropsLinesWhoseColumnsAreAllEmpty) {
  DataList list;
  list.columns = {"Name", "Street2", "City"};
  list.records = {{"Ann", "", "Leeds"}, {"Bo", "Flat B", ""}};
  MergeField f;
  f.text = "${#}. ${Name}\n${Street2}\n\nTel: ${City}";
  EXPECT_EQ(FillField(f, &list, &list.records[1]), "2. Bo\nFlat B\n\nTel: ");
  f.dropEmpty = true;
  EXPECT_EQ(FillField(f, &list, &list.records[0]), "1. Ann\n\nTel: Leeds");
  EXPECT_EQ(FillField(f, &list, &list.records[1]), "2. Bo\nFlat B\n");
  EXPECT_EQ(FillField(f, nullptr, nullptr), f.text);
  EXPECT_TRUE(UnknownColumns({f}, list).empty());
}

}  // namespace
}  // namespace vellix
