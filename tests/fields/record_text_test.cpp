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
}

}  // namespace
}  // namespace vellix
