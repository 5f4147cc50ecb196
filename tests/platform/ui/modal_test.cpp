/*
 * Tests ShowModal, which shows a dialog and either lets an installed script act on it or runs the
 * dialog's own loop until it closes. Results come back through a state object that caller and
 * dialog share. The script in force is global: a ScopedModalScript installs one and restores the
 * previous one when its scope ends.
 */
#include "platform/ui/modal.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>

namespace {

// A small dialog that passes its result out through a shared variable, as the
// program's dialogs do.
struct SharedResult {
  int DialogMode = 0;
  std::string TextBuffer;
};

class NameDialog : public QDialog {
 public:
  explicit NameDialog(SharedResult& state) : state_(state) {
    // Parenting puts the widgets inside the dialog and lets findChild reach them. As members they
    // are destroyed before the QDialog base, which removes them from its child list, so they are
    // not deleted twice.
    edit.setParent(this);
    ok.setParent(this);
    ok.setObjectName("ok");
    connect(&ok, &QPushButton::clicked, this, [this] {
      // The state is filled in before close(), so it is complete when ShowModal returns.
      state_.TextBuffer = edit.text().toStdString();
      state_.DialogMode = 1;
      close();
    });
  }
  QLineEdit edit;
  QPushButton ok{"OK"};

 private:
  SharedResult& state_;
};

TEST(ModalTest, ScriptActsOnTheShownDialogAndItsResultTravelsThroughTheState) {
  SharedResult state;
  NameDialog dialog(state);
  QDialog* seen = nullptr;
  bool visibleDuringScript = false;
  platform::ScopedModalScript script([&](QDialog& d) {
    seen = &d;
    visibleDuringScript = d.isVisible();
    auto* edit = d.findChild<QLineEdit*>();
    // On failure this leaves the script and not the test, so the checks after ShowModal still run.
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, "party");
    QTest::mouseClick(d.findChild<QPushButton*>("ok"), Qt::LeftButton);
  });

  platform::ShowModal(dialog);

  EXPECT_EQ(seen, &dialog);
  EXPECT_TRUE(visibleDuringScript);
  EXPECT_EQ(state.TextBuffer, "party");
  EXPECT_EQ(state.DialogMode, 1);
  EXPECT_FALSE(dialog.isVisible());
}

TEST(ModalTest, DialogIsHiddenEvenWhenTheScriptLeavesItOpen) {
  SharedResult state;
  NameDialog dialog(state);
  // The script does nothing, so hiding the dialog falls to ShowModal, and DialogMode stays 0
  // because OK was not pressed.
  platform::ScopedModalScript script([](QDialog&) {});
  platform::ShowModal(dialog);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(state.DialogMode, 0);
}

TEST(ModalTest, ScriptsNestAndTheScopeRestoresThePreviousOne) {
  int outerRuns = 0, innerRuns = 0;
  platform::ScopedModalScript outer([&](QDialog&) { ++outerRuns; });
  {
    platform::ScopedModalScript inner([&](QDialog&) { ++innerRuns; });
    QDialog dialog;
    platform::ShowModal(dialog);
  }
  QDialog dialog;
  platform::ShowModal(dialog);
  EXPECT_EQ(innerRuns, 1);
  EXPECT_EQ(outerRuns, 1);

  // SetModalScript hands back the script it replaced.
  platform::ModalScript previous = platform::SetModalScript({});
  ASSERT_TRUE(previous);
  // Calling it by hand takes outerRuns from 1 to 2, which shows that the script handed back is the
  // outer one.
  previous(dialog);
  EXPECT_EQ(outerRuns, 2);
  platform::SetModalScript(std::move(previous));
}

TEST(ModalTest, WithoutAScriptTheDialogRunsItsOwnLoopUntilClosed) {
  SharedResult state;
  NameDialog dialog(state);
  dialog.edit.setText("typed");
  // Something inside the dialog's own loop presses OK, as a user would.
  QTimer::singleShot(0, &dialog, [&] { dialog.ok.click(); });
  platform::ShowModal(dialog);
  EXPECT_EQ(state.TextBuffer, "typed");
  EXPECT_FALSE(dialog.isVisible());
}

TEST(ModalTest, ProcessMessagesRunsPostedWork) {
  bool ran = false;
  QTimer::singleShot(0, [&] { ran = true; });
  // singleShot returns before its work is done, so ran turns true when ProcessMessages handles the
  // pending events.
  platform::ProcessMessages();
  EXPECT_TRUE(ran);
}

}  // namespace
