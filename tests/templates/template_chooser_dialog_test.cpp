/*
 * Drives the template chooser as a user would and checks what it lists, sketches and returns. Each
 * showing is modal, so a test hands its clicks and checks to a script that runs while the dialog
 * is up and has to close it; the result is examined afterwards. Row and result are different
 * numbers: the list leaves out blank lines and filtered entries, while the result counts catalogue
 * lines first and database products after them. One dialog object serves several showings, so the
 * tests also see what one showing leaves to the next.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>
#include <cstddef>
#include <functional>
#include <optional>

#include "dialogs_fixture.h"
#include "platform/ui/message_script.h"
#include "platform/ui/modal.h"
#include "templates/chooser_commands.h"
#include "templates/product_database.h"
#include "templates/product_loading.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"
#include "templates/template_chooser_dialog.h"

namespace vellix {
namespace {

class ChooserTest : public testing_support::TemplateDialogsTest {
 protected:
  // Shows the chooser as its callers do; `chosen_` is what it gave.
  void choose(const std::function<void()>& act) {
    // The script has to exist before the dialog is shown, because run returns only once act has
    // closed it.
    platform::ScopedModalScript script([&](QDialog&) { act(); });
    chosen_ = pickone_.run();
  }
  void runNew(const std::function<void()>& act) {
    platform::ScopedModalScript script([&](QDialog&) { act(); });
    // The command shows the chooser itself, so chosen_ is not set here; the tests look at the
    // state instead.
    NewCommand(state(), pickone_, window_);
  }

  TemplateChooserDialog pickone_{state()};
  std::optional<std::size_t> chosen_;
  MainWindowLink window_{[] { return CanvasSize{1000, 700}; }, {}, {}};
  platform::ScriptedMessages messages_;
};

TEST_F(ChooserTest, ListsTheCatalogueAndSketchesTheFirstLine) {
  choose([&] {
    ASSERT_EQ(pickone_.rowCount(), 3);
    EXPECT_EQ(pickone_.rowText(0), "5260   Mailing Label");
    EXPECT_EQ(pickone_.rowText(2), "AB12   Four Across");
    EXPECT_EQ(pickone_.currentRow(), 0);
    // 5260: the first label's top edge at y 15, portrait page.
    EXPECT_EQ(pickone_.sketch().at(60, 15), gdi::kBlack);
    EXPECT_EQ(pickone_.sketch().at(31, 200), gdi::kWhite);
    // Choosing another line redraws: four columns need a landscape page.
    pickone_.setCurrentRow(2);
    // Pixel (0, 0) lies outside the page, so equal colours mean that the page no longer reaches
    // (31, 200).
    EXPECT_EQ(pickone_.sketch().at(31, 200), pickone_.sketch().at(0, 0));
    EXPECT_EQ(pickone_.sketch().at(9, 28), gdi::kBlack);
    pickone_.okButton.click();
  });
  EXPECT_EQ(chosen_, 2u);
  EXPECT_TRUE(messages_.shown().empty());
}

TEST_F(ChooserTest, CancelEscapeAndClosingChooseNothing) {
  const std::function<void()> ways[] = {
      [&] { pickone_.cancelButton.click(); },
      [&] { QTest::keyClick(&pickone_, Qt::Key_Escape); },
      [&] { pickone_.close(); },
  };
  for (const auto& way : ways) {
    choose([&] {
      // A row is chosen first, so an empty result comes from the way of closing and not from a
      // missing selection.
      pickone_.setCurrentRow(1);
      way();
    });
    EXPECT_EQ(chosen_, std::nullopt);
  }
}

TEST_F(ChooserTest, AnEmptyCatalogueSaysSoAndOkChoosesNothing) {
  state().TemplateCatalogue.clear();
  choose([&] {
    ASSERT_EQ(pickone_.rowCount(), 1);
    EXPECT_EQ(pickone_.rowText(0), TemplateChooserDialog::kEmptyCatalogueText);
    // The text takes up a row but is no choice, hence no current row.
    EXPECT_EQ(pickone_.currentRow(), -1);
    pickone_.okButton.click();
  });
  EXPECT_EQ(chosen_, std::nullopt);
}

TEST_F(ChooserTest, AMalformedLineShowsAnEmptyPageWithoutAnErrorAndBlankLinesAreNotListed) {
  state().TemplateCatalogue = {"", "5163,Shipping Label,x,2,0.188,0,0.156,0.5,5,2,3", "  ",
                               "9,Too Many,1,1,0,0,0,0,501,1,1"};
  choose([&] {
    ASSERT_EQ(pickone_.rowCount(), 2);
    EXPECT_EQ(pickone_.rowText(0), "5163   Shipping Label");
    // In the sketch of 5260 this point is black, on a label's edge; white means that no label was
    // drawn.
    EXPECT_EQ(pickone_.sketch().at(60, 15), gdi::kWhite);
    pickone_.setCurrentRow(1);
    EXPECT_EQ(pickone_.sketch().at(60, 15), gdi::kWhite);
    pickone_.okButton.click();
  });
  // The chosen row is the catalogue's line 3.
  EXPECT_EQ(chosen_, 3u);
  EXPECT_TRUE(messages_.shown().empty());
}

TEST_F(ChooserTest, NewStartsABlankLabelOnTheChosenTemplate) {
  state().CurrentLabelFile = "/somewhere/user/5260KOld.BMP";
  runNew([&] {
    pickone_.setCurrentRow(1);
    pickone_.okButton.click();
  });
  EXPECT_EQ(state().CurrentTemplate.Number, "5163");
  EXPECT_EQ(state().CanvasWidth, 1000);
  // Template 5163 is 4 by 2 inches, so a width of 1000 pixels gives 1000 * 2 / 4 = 500 of height.
  EXPECT_EQ(state().CanvasHeight, 500);
  const gdi::Bitmap& canvas = state().CanvasWindow.pixels();
  EXPECT_EQ(canvas.at(0, 0), gdi::kBlack);  // rounded corner
  EXPECT_EQ(canvas.at(500, 250), gdi::kWhite);
  EXPECT_EQ(state().Snapshot.picture().at(500, 250), gdi::kWhite);
  EXPECT_EQ(state().Snapshot.picture().at(0, 0), gdi::kBlack);
  EXPECT_EQ(state().CurrentLabelFile, "/somewhere/user/5260KOld.BMP");
}

// Entry 999 is a template like any other once a catalogue (or the product
// database) offers a thousand of them.
TEST_F(ChooserTest, TheThousandthTemplateCanBeChosen) {
  setCatalogue(ManyLines(1200));
  runNew([&] {
    pickone_.setCurrentRow(999);
    pickone_.okButton.click();
  });
  EXPECT_EQ(state().CurrentTemplate.Number, "T999");
}

TEST_F(ChooserTest, CancellingNewLeavesTheDesignAsItWas) {
  {
    // Leaves a mark, so that a canvas blanked by the command would differ from the copy taken
    // below. The inner block ends the drawing context before the pixels are read.
    CanvasDC dc(state().CanvasWindow);
    dc->FillRect({100, 100, 200, 200}, gdi::Brush::Solid(0x00FF00));
  }
  const gdi::Bitmap before = state().CanvasWindow.pixels();
  const LabelTemplate templateBefore = state().CurrentTemplate;
  runNew([&] {
    pickone_.setCurrentRow(1);
    pickone_.cancelButton.click();
  });
  EXPECT_EQ(state().CanvasWindow.pixels(), before);
  EXPECT_EQ(state().CurrentTemplate, templateBefore);
  EXPECT_EQ(state().CanvasWidth, 1000);
  // The size of the 5260 label: 1000 / 2.625 is 380.95, rounded to 381.
  EXPECT_EQ(state().CanvasHeight, 381);
}

}  // namespace
}  // namespace vellix

namespace vellix {
namespace {

// The chooser with products of the product database after the catalogue.
class ProductChooserTest : public ChooserTest {
 protected:
  // The base class fills the state first; the products follow its three catalogue lines and so get
  // the indices 3 and 4.
  void SetUp() override {
    ChooserTest::SetUp();
    ProductTemplate avery;
    avery.Sheet = {"AVERY-5160", "Avery 5160 Address Labels", 2.625f, 1, 0.15625f, 0, 0.15625f, 0.5f,
                   10, 3, kShapeRounded};
    ProductTemplate round;
    round.Sheet = {"TESTA-R40", "Testa R40 Round labels", 1.5748f, 1.5748f, 0.2362f, 0.2362f,
                   0.6299f, 0.5315f, 6, 4, kShapeRound};
    state().ProductDatabase.Products = {avery, round};
  }
};

TEST_F(ProductChooserTest, ProductsFollowTheCatalogueAndTheFilterNarrowsThem) {
  choose([&] {
    ASSERT_EQ(pickone_.rowCount(), 5);
    EXPECT_EQ(pickone_.rowText(3), "AVERY-5160   Avery 5160 Address Labels");
    EXPECT_EQ(pickone_.rowText(4), "TESTA-R40   Testa R40 Round labels");
    // Letter case is ignored, and only the second product has this word. The row left over becomes
    // the current one.
    QTest::keyClicks(&pickone_.filterBox, "ROUND");
    ASSERT_EQ(pickone_.rowCount(), 1);
    EXPECT_EQ(pickone_.currentRow(), 0);
    const gdi::Bitmap round = pickone_.sketch();
    QTest::keyClicks(&pickone_.filterBox, "x");
    ASSERT_EQ(pickone_.rowCount(), 1);
    EXPECT_EQ(pickone_.rowText(0), TemplateListModel::kNoMatchText);
    EXPECT_EQ(pickone_.currentRow(), -1);
    EXPECT_NE(pickone_.sketch(), round) << "no template, an empty page";
    // The words are looked for separately and in any order: label is found inside Labels, and 5160
    // stands before it in the row. The 5260 line has the first word but not the second.
    pickone_.filterBox.setText("label 5160");
    ASSERT_EQ(pickone_.rowCount(), 1);
    pickone_.okButton.click();
  });
  // Row 0 of the filtered list is still index 3: the filter changes what is shown, not what an
  // index means.
  EXPECT_EQ(chosen_, 3u);
  // The next showing starts from the whole list again.
  choose([&] {
    EXPECT_EQ(pickone_.filterBox.text(), "");
    EXPECT_EQ(pickone_.rowCount(), 5);
    pickone_.cancelButton.click();
  });
}

TEST_F(ProductChooserTest, TheSelectionSurvivesAFilterThatKeepsItAndArrowsMoveIt) {
  choose([&] {
    pickone_.setCurrentRow(4);
    const gdi::Bitmap round = pickone_.sketch();
    pickone_.filterBox.setText("testa");
    EXPECT_EQ(pickone_.currentRow(), 0);
    // The row number changed from 4 to 0, so the equal sketch is what shows that the same template
    // is still selected.
    EXPECT_EQ(pickone_.sketch(), round);
    pickone_.filterBox.setText("");
    EXPECT_EQ(pickone_.currentRow(), 4);
    // The key goes to the filter box and must still move the list, so a user can type and choose
    // without changing the focus.
    QTest::keyClick(&pickone_.filterBox, Qt::Key_Up);
    EXPECT_EQ(pickone_.currentRow(), 3);
    EXPECT_NE(pickone_.sketch(), round);
    QTest::keyClick(&pickone_.filterBox, Qt::Key_Down);
    pickone_.okButton.click();
  });
  EXPECT_EQ(chosen_, 4u);
}

TEST_F(ProductChooserTest, NewOnAProductStartsItsLabel) {
  runNew([&] {
    // Only the second product contains r40, so the selection lands on it without a call to
    // setCurrentRow.
    pickone_.filterBox.setText("r40");
    pickone_.okButton.click();
  });
  EXPECT_EQ(state().CurrentTemplate, state().ProductDatabase.Products[1].Sheet);
  const gdi::Bitmap& canvas = state().CanvasWindow.pixels();
  EXPECT_EQ(canvas.at(0, 0), gdi::kBlack);  // round: the corners stay black
  EXPECT_EQ(canvas.at(state().CanvasWidth / 2, state().CanvasHeight / 2), gdi::kWhite);
}

TEST_F(ProductChooserTest, OpensOnTheTemplateInUse) {
  state().CurrentTemplate.Number = "testa-r40";  // numbers match without regard to case
  choose([&] {
    EXPECT_EQ(pickone_.currentRow(), 4);
    pickone_.cancelButton.click();
  });
  state().CurrentTemplate.Number = "NOT-OFFERED";
  choose([&] {
    EXPECT_EQ(pickone_.currentRow(), 0);
    pickone_.cancelButton.click();
  });
}

// Long descriptions and many rows widen and heighten the first showing; a
// size the user gives is kept, the list taking the room.
TEST_F(ProductChooserTest, FitsItsRowsThenKeepsTheSizeTheUserGives) {
  // Forty products and three catalogue lines make 43 rows.
  std::vector<ProductTemplate> many(40, state().ProductDatabase.Products.front());
  many[7].Sheet.Description = std::string(120, 'W');
  state().ProductDatabase.Products = many;
  QSize first;
  choose([&] {
    first = pickone_.size();
    EXPECT_GT(first.width(), TemplateChooserDialog::kClientWidth);
    EXPECT_GT(first.height(), TemplateChooserDialog::kClientHeight);
    const int row = pickone_.templateList.sizeHintForRow(0);
    // sizeHintForRow gives the height of a row in pixels, so this asks for at least twelve visible
    // rows.
    EXPECT_GE(pickone_.templateList.viewport()->height() / row, 12);
    EXPECT_EQ(pickone_.minimumSize(), QSize(TemplateChooserDialog::kClientWidth, TemplateChooserDialog::kClientHeight));
    pickone_.resize(first.width() + 50, first.height() + 30);
    // QRect counts its right edge as left + width - 1, so width - 11 leaves a margin of 10 pixels;
    // likewise height - 14 leaves 13 below the button.
    EXPECT_EQ(pickone_.templateList.geometry().right(), pickone_.width() - 11);
    EXPECT_EQ(pickone_.okButton.geometry().bottom(), pickone_.height() - 14);
    pickone_.cancelButton.click();
  });
  choose([&] {
    EXPECT_EQ(pickone_.size(), QSize(first.width() + 50, first.height() + 30));
    pickone_.cancelButton.click();
  });
}

}  // namespace
}  // namespace vellix

namespace vellix {
namespace {

// The window reads the product database beside it; the chooser, opened
// before the read ends, waits for it and lists every product.
TEST_F(ChooserTest, AProductDatabaseStillBeingReadIsWaitedForAndListed) {
  // Declared before the reads, so that it outlives them: whatever they store under XDG_CACHE_HOME
  // stays out of the user's own cache.
  const testing_support::TempDir cache;
  const testing_support::ScopedEnv cacheHome("XDG_CACHE_HOME", cache.path().string());
  const std::string folder = std::string(VELLIX_FIXTURES) + "/products";
  // This direct read only supplies the number to expect; the state gets its products from the read
  // started below.
  const std::size_t products = ReadProductDatabase(folder).Products.size();
  ASSERT_GT(products, 0u);
  state().ProductDatabase.Folder = folder;
  StartProductDatabaseRead(state());
  choose([&] {
    // A chooser that did not wait would list just the three catalogue lines.
    EXPECT_EQ(pickone_.rowCount(), static_cast<int>(3 + products));
    pickone_.cancelButton.click();
  });
  EXPECT_FALSE(ProductDatabasePending(state()));
}

}  // namespace
}  // namespace vellix
