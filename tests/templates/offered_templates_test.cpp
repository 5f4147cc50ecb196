// The templates offered: the catalogue's, then the product database's, found
// by number and by a design's file name, and made the template in force.
#include "templates/offered_templates.h"

#include <gtest/gtest.h>

#include "editor/editor_state.h"
#include "platform/ui/error.h"
#include "templates/template_filter.h"
#include "templates/template_line.h"

namespace vellix {
namespace {

// Builds five offers: three catalogue lines at indices 0 to 2, then two products at 3 and 4.
// AVERY-5160 stands in both lists so that a search has to choose between them, and "bad line" is
// no template yet still takes up index 2.
EditorState WithProducts() {
  EditorState state;
  state.TemplateCatalogue = {"5260,Mailing Label,2.625,1,0.125,0,0.188,0.5,10,3,3",
                             "AVERY-5160,My own,1,1,0,0,0,0,1,1,1", "bad line"};
  ProductTemplate avery;
  avery.Sheet = {"AVERY-5160", "Avery 5160 Address Labels", 2.625f, 1, 0.15625f, 0, 0.15625f, 0.5f, 10, 3,
                 kShapeRounded};
  ProductTemplate round;
  round.Sheet = {"TESTA-R40", "Testa R40 Round 40 mm", 1.5748f, 1.5748f, 0.2362f, 0.2362f, 0.6299f,
                 0.5315f, 6, 4, kShapeRound};
  state.ProductDatabase.Products = {avery, round};
  return state;
}

TEST(OfferedTemplates, TheCatalogueComesFirstThenTheProducts) {
  EditorState state = WithProducts();
  EXPECT_EQ(OfferedCount(state), 5u);
  // Index 2 belongs to the catalogue and index 5 is one past the end; both give null, so a caller
  // has to check the pointer before using it.
  EXPECT_EQ(OfferedProduct(state, 2), nullptr);
  ASSERT_NE(OfferedProduct(state, 4), nullptr);
  EXPECT_EQ(OfferedProduct(state, 5), nullptr);
  EXPECT_EQ(OfferedText(state, 0), "5260   Mailing Label");
  EXPECT_EQ(OfferedText(state, 4), "TESTA-R40   Testa R40 Round 40 mm");
  // The reason is written only through an optional pointer: the call with index 5 passes none and
  // must still just return false.
  std::string why;
  EXPECT_FALSE(OfferedTemplate(state, 2, &why));
  EXPECT_FALSE(why.empty());
  EXPECT_FALSE(OfferedTemplate(state, 5));

  // A number names the catalogue's line before a product of that number.
  EXPECT_EQ(FindOfferedTemplate(state, "avery-5160"), 1u);
  EXPECT_EQ(FindOfferedTemplate(state, "testa-r40"), 4u);
  // A search needs the whole number: "TESTA" merely begins TESTA-R40, so it finds nothing.
  EXPECT_EQ(FindOfferedTemplate(state, "TESTA"), std::nullopt);
  // In a file name the number ends at the K, in either case: "testa-r40kx.bmp" gives testa-r40,
  // which is index 4.
  EXPECT_EQ(OfferedTemplateOfFile(state, "TESTA-R40KJam jars.BMP"), 4u);
  EXPECT_EQ(OfferedTemplateOfFile(state, "testa-r40kx.bmp"), 4u);

  // Index 4 less the three catalogue lines is product 1.
  LoadTemplate(state, 4);
  EXPECT_EQ(state.CurrentTemplate, state.ProductDatabase.Products[1].Sheet);
  EXPECT_THROW(LoadTemplate(state, 5), platform::Error);
  EXPECT_THROW(LoadTemplate(state, 2), platform::Error);
  // Both refused loads must leave the template in force as it was.
  EXPECT_EQ(state.CurrentTemplate.Number, "TESTA-R40");
}

TEST(TemplateFilter, KeepsTextsHoldingEveryWordWhateverTheCase) {
  const struct {
    const char* typed;
    const char* text;
    bool kept;
  } cases[] = {
      {"", "anything", true},
      {"   ", "anything", true},
      {"avery", "AVERY-5160   Avery 5160 Address Labels", true},
      {"5160 ADDRESS", "AVERY-5160   Avery 5160 Address Labels", true},
      {"address 5160", "AVERY-5160   Avery 5160 Address Labels", true},
      {"avery 5161", "AVERY-5160   Avery 5160 Address Labels", false},
      {"3274.1", "AVERY-3274_1   Avery 3274.1 Square Labels", true},
      {"round  mm", "TESTA-R40   Testa R40 Round 40 mm", true},
      {"roundmm", "TESTA-R40   Testa R40 Round 40 mm", false},
  };
  // Words are parted by blanks and each must occur somewhere in the text, in any order: "round
  // mm" is two words that both occur, while "roundmm" is one that does not.
  for (const auto& c : cases)
    EXPECT_EQ(TemplateFilter(c.typed).matches(c.text), c.kept) << c.typed << " / " << c.text;
}

}  // namespace
}  // namespace vellix
