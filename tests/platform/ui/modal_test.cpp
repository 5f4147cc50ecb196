/*
 * Checks both ways ShowModal can run a dialog: handing it to an installed script while it is
 * shown, or, with no script, running its event loop until it closes. The installed script is state
 * shared by the whole program, so the tests set it through ScopedModalScript, which puts the
 * previous one back at the end of its scope.
 */
#include "platform/ui/modal.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <optional>
#include <string>

namespace {

// A small dialog that returns its result as a value, as the program's
// dialogs do: the name typed, or nothing when it was not confirmed.
class NameDialog : public QDialog {
 public:
  NameDialog() {
    // The children are also members: they are destroyed before the QDialog base and detach
    // themselves, so the parent does not delete them again.
    edit.setParent(this);
    ok.setParent(this);
    ok.setObjectName("ok");
    connect(&ok, &QPushButton::clicked, this, [this] {
      // The name is stored before closing; close() only hides this dialog, so run() can still read
      // it.
      name_ = edit.text().toStdString();
      close();
    });
  }
  std::optional<std::string> run() {
    // Without this, a run that is not confirmed would return the name from an earlier run.
    name_.reset();
    platform::ShowModal(*this);
    return name_;
  }
  QLineEdit edit;
  QPushButton ok{"OK"};

 private:
  std::optional<std::string> name_;
};

TEST(ModalTest, ScriptActsOnTheShownDialogAndItsResultIsReturned) {
  NameDialog dialog;
  QDialog* seen = nullptr;
  bool visibleDuringScript = false;
  platform::ScopedModalScript script([&](QDialog& d) {
    seen = &d;
    visibleDuringScript = d.isVisible();
    auto* edit = d.findChild<QLineEdit*>();
    // A failed ASSERT here leaves only the lambda; the test body goes on to its own checks.
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, "party");
    QTest::mouseClick(d.findChild<QPushButton*>("ok"), Qt::LeftButton);
  });

  const std::optional<std::string> name = dialog.run();

  EXPECT_EQ(seen, &dialog);
  EXPECT_TRUE(visibleDuringScript);
  EXPECT_EQ(name, "party");
  EXPECT_FALSE(dialog.isVisible());
}

TEST(ModalTest, DialogIsHiddenEvenWhenTheScriptLeavesItOpen) {
  NameDialog dialog;
  platform::ScopedModalScript script([](QDialog&) {});
  EXPECT_EQ(dialog.run(), std::nullopt);
  EXPECT_FALSE(dialog.isVisible());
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
  // Called directly, without ShowModal, so a count going from 1 to 2 shows that this is the outer
  // script.
  previous(dialog);
  EXPECT_EQ(outerRuns, 2);
  platform::SetModalScript(std::move(previous));
}

TEST(ModalTest, WithoutAScriptTheDialogRunsItsOwnLoopUntilClosed) {
  NameDialog dialog;
  dialog.edit.setText("typed");
  // Something inside the dialog's own loop presses OK, as a user would.
  QTimer::singleShot(0, &dialog, [&] { dialog.ok.click(); });
  // The timer was queued earlier but fires only once events are processed, which here happens
  // inside run().
  EXPECT_EQ(dialog.run(), "typed");
  EXPECT_FALSE(dialog.isVisible());
}

TEST(ModalTest, ProcessMessagesRunsPostedWork) {
  bool ran = false;
  QTimer::singleShot(0, [&] { ran = true; });
  platform::ProcessMessages();
  EXPECT_TRUE(ran);
}

}  // namespace
