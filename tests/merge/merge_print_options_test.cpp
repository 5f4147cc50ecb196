// The print dialog's "One label per record" as merge/ adds it: its place
// in the dialog's tab order, and the dialog without it once it is gone.
#include "merge/merge_print_options.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <memory>
#include <vector>

#include "editor/editor_state.h"
#include "editor/merge_state.h"
#include "platform/ui/modal.h"
#include "printing/print_dialog.h"

namespace vellix {
namespace {

// The widgets Tab reaches after `from`, up to `count` of them.
std::vector<QWidget*> TabStopsAfter(QWidget& from, std::size_t count) {
  std::vector<QWidget*> stops;
  for (QWidget* w = from.nextInFocusChain(); w != &from && stops.size() < count;
       w = w->nextInFocusChain())
    if (w->focusPolicy() & Qt::TabFocus) stops.push_back(w);
  return stops;
}

class MergePrintOptionsTest : public testing::Test {
 protected:
  void SetUp() override {
    MergeVariables(state).Data = DataList{"list.csv", {"Name"}, {{"A"}, {"B"}}, {2, 3}, {}};
  }
  EditorState state;
};

TEST_F(MergePrintOptionsTest, ItsControlsComeRightAfterCancelInTheTabOrder) {
  PrintDialog dialog{state};
  MergePrintOptions options{state, dialog};
  const std::vector<QWidget*> expected = {&options.perRecordChoice, &options.startRowBox,
                                          &options.startColumnBox, &options.copiesEachBox,
                                          &options.orderList};
  EXPECT_EQ(TabStopsAfter(dialog.cancelButton, expected.size()), expected);
}

TEST_F(MergePrintOptionsTest, TheDialogShowsWithoutTheChoiceOnceItIsGone) {
  PrintDialog dialog{state};
  auto options = std::make_unique<MergePrintOptions>(state, dialog);
  options.reset();
  const platform::ScopedModalScript look([&](QDialog&) {
    EXPECT_EQ(dialog.height(), PrintDialog::kClientHeight);
    dialog.okButton.click();
  });
  const std::optional<PrintDialogChoice> chosen = dialog.run();
  ASSERT_TRUE(chosen);
  const auto* sheet = std::get_if<PrintChoice>(&*chosen);
  EXPECT_TRUE(sheet && std::holds_alternative<WholeSheet>(*sheet));
}

}  // namespace
}  // namespace vellix
