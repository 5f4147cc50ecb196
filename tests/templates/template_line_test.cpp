/*
 * Checks how a comma-separated template line becomes a LabelTemplate and back. TemplateField is
 * lenient, cutting what is too long and giving empty text for what is absent, while
 * ParseTemplateLine refuses such lines with a message. FormatTemplateLine must undo the parse, and
 * LoadTemplate applies a line of state.TemplateCatalogue to the current template or throws
 * platform::Error.
 */
#include <gtest/gtest.h>

#include <string>

#include "editor/editor_state.h"
#include "platform/ui/error.h"
#include "templates/template_field.h"
#include "templates/template_line.h"

namespace vellix {
namespace {

// Ten commas part eleven fields. The numbers stand in their shortest form, because the round-trip
// test expects FormatTemplateLine to give back exactly this text.
const std::string kBuiltInLine = "5260,Mailing Label,2.625,1,0.125,0,0.188,0.5,10,3,3";

TEST(TemplateField, SplitsTheBuiltInLineIntoElevenFields) {
  // The array index is the field number, counted from 1, so entries 0 and 12 lie outside the line
  // and must be empty.
  const char* expected[] = {"",    "5260", "Mailing Label", "2.625", "1", "0.125", "0",
                            "0.188", "0.5", "10",           "3",     "3", ""};
  for (int n = 0; n <= 12; ++n) EXPECT_EQ(TemplateField(kBuiltInLine, n), expected[n]) << n;
}

TEST(TemplateField, LastFieldKeepsFurtherCommasAndMissingFieldsAreEmpty) {
  EXPECT_EQ(TemplateField(kBuiltInLine + ",x", 11), "3,x");
  EXPECT_EQ(TemplateField("5260,Mailing Label,2.625", 4), "");
  EXPECT_EQ(TemplateField("5260,Mailing Label,2.625", 11), "");
  EXPECT_EQ(TemplateField("A, spaced out ,1", 2), " spaced out ");
}

TEST(TemplateField, CutsOverlongFieldsAndLinesAtTheirBuffers) {
  const std::string number(20, 'N');
  const std::string description(50, 'd');
  // Cutting field 1 to 15 characters must not shift the rest: field 2 still starts after the real
  // comma, and field 11 is still found.
  const std::string line = number + "," + description + ",1,1,0,0,0,0,1,1,1";
  EXPECT_EQ(TemplateField(line, 1), std::string(15, 'N'));
  EXPECT_EQ(TemplateField(line, 2), std::string(40, 'd'));
  EXPECT_EQ(TemplateField(line, 11), "1");
  // Only the first 400 characters of a line are looked at.
  const std::string longLine = "1," + std::string(396, 'x') + ",2,3";
  // The first two fields take 2 + 396 = 398 characters, so the next comma is character 399 and the
  // 2 is character 400, the last one read.
  EXPECT_EQ(TemplateField(longLine, 3), "2");
  EXPECT_EQ(TemplateField(longLine, 4), "");
}

TEST(ParseTemplateLine, BuiltInLineYieldsTheBuiltInTemplate) {
  const auto t = ParseTemplateLine(kBuiltInLine);
  ASSERT_TRUE(t);
  EXPECT_EQ(*t, BuiltInTemplate());
  EXPECT_EQ(FormatTemplateLine(*t), kBuiltInLine);
}

TEST(ParseTemplateLine, KeepsSpacesInTextFields) {
  const auto t = ParseTemplateLine(" 12 ,  Wide gap  ,4,2,0,0,0.1,0.2,5,2,1");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Number, " 12 ");
  EXPECT_EQ(t->Description, "  Wide gap  ");
  EXPECT_FLOAT_EQ(t->TopMargin, 0.2f);
}

TEST(ParseTemplateLine, RejectsMalformedLinesWithAMessage) {
  // The exact message shows which check caught the line. The length cases sit one above their
  // limits: 16, 41 and 21 + 380 = 401 characters.
  const struct {
    std::string line;
    std::string message;
  } cases[] = {
      {kBuiltInLine + ",x", "'3,x' is not a valid integer value"},        // eleven commas
      {"5260,Mailing Label,2.625,1,0.125,0,0.188,0.5,10,3", "'' is not a valid integer value"},  // nine
      {"5260,Mailing Label,2.6x,1,0.125,0,0.188,0.5,10,3,3", "'2.6x' is not a valid floating point value"},
      {"5260,Mailing Label, 2.625,1,0.125,0,0.188,0.5,10,3,3", "' 2.625' is not a valid floating point value"},
      {"5260,Mailing Label,inf,1,0.125,0,0.188,0.5,10,3,3", "'inf' is not a valid floating point value"},
      {"5260,Mailing Label,2.625,1,0.125,0,0.188,0.5,1.5,3,3", "'1.5' is not a valid integer value"},
      {"", "'' is not a valid floating point value"},
      {std::string(16, 'N') + ",d,1,1,0,0,0,0,1,1,1",
       "Field 1 of the template line is longer than 15 characters."},
      {"N," + std::string(41, 'd') + ",1,1,0,0,0,0,1,1,1",
       "Field 2 of the template line is longer than 40 characters."},
      {"N,d,1,1,0,0,0,0,1,1,1" + std::string(380, ' '),
       "The template line is longer than 400 characters."},
      // Nothing longer than the largest sheet: labels, gaps and margins.
      {"9001,W,1e30,1e30,1,0,0,0,2,2,3", kSheetTooLarge},
      {"9001,W,200.5,1,0,0,0,0,1,1,1", kSheetTooLarge},
      {"9001,W,1,1,0,0,1e6,1e6,1,1,1", kSheetTooLarge},
      {"9001,W,1,1,-300,0,0,0,2,2,1", kSheetTooLarge},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_FALSE(ParseTemplateLine(c.line, &why)) << c.line;
    EXPECT_EQ(why, c.message) << c.line;
  }
}

TEST(FormatTemplateLine, WritesShortestNumbersWithAPoint) {
  LabelTemplate t = BuiltInTemplate();
  t.Number = "A4x";
  t.Width = 0.1f;
  t.Height = 3.902f;
  t.Shape = 2;
  const std::string line = FormatTemplateLine(t);
  // A float cannot hold 0.1 exactly, so the writer must pick the fewest digits that read back as
  // the same float; the parse below shows that none were lost.
  EXPECT_EQ(line, "A4x,Mailing Label,0.1,3.902,0.125,0,0.188,0.5,10,3,2");
  EXPECT_EQ(ParseTemplateLine(line), t);
}

class LoadTemplateTest : public ::testing::Test {
 protected:
  EditorState state;
};

TEST_F(LoadTemplateTest, CopiesTheLineIntoTheCurrentTemplate) {
  state.TemplateCatalogue = {kBuiltInLine, "L7160,A4 Address,2.5,1.5,0.1,0,0.284,0.596,7,3,2"};
  LoadTemplate(state, 1);
  EXPECT_EQ(state.CurrentTemplate.Number, "L7160");
  EXPECT_FLOAT_EQ(state.CurrentTemplate.Height, 1.5f);
  EXPECT_EQ(state.CurrentTemplate.Rows, 7);
  EXPECT_EQ(state.CurrentTemplate.Shape, 2);
}

TEST_F(LoadTemplateTest, MalformedLineOrIndexLeavesTheTemplateWhole) {
  state.TemplateCatalogue = {"9999,Broken,4,oops,0,0,0,0,1,1,1"};
  state.CurrentTemplate.Number = "before";
  // The line's number, 9999, is well formed and comes before the bad height, so a field-by-field
  // copy would already have replaced "before". Comparing the whole template catches that.
  const LabelTemplate before = state.CurrentTemplate;
  try {
    LoadTemplate(state, 0);
    FAIL() << "no error";
  } catch (const platform::Error& e) {
    EXPECT_STREQ(e.what(), "'oops' is not a valid floating point value");
  }
  EXPECT_EQ(state.CurrentTemplate, before);
  // The catalogue holds one line and indexes count from 0, so 1 is just past its end.
  EXPECT_THROW(LoadTemplate(state, 1), platform::Error);
  EXPECT_EQ(state.CurrentTemplate, before);
}

}  // namespace
}  // namespace vellix
