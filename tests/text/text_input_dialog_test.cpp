#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>
#include <optional>
#include <string>

#include "editor/editor_state.h"
#include "platform/ui/modal.h"
#include "text/text_input_dialog.h"

namespace vellix {
namespace {

class TextInputDialogTest : public ::testing::Test {
 protected:
  // Shows the dialog for `job`; `act` stands in for the user. Returns the
  // dialog's result.
  template <class Act>
  std::optional<std::string> show(TextInputJob job, Act act) {
    platform::ScopedModalScript script([&](QDialog&) { act(); });
    return dialog_.run(job);
  }

  std::string& textBuffer() { return state_.TextBuffer; }

  EditorState state_;
  TextInputDialog dialog_{state_};
};

constexpr TextInputJob kText = TextInputJob::LabelText;
constexpr TextInputJob kFileName = TextInputJob::FileName;

TEST_F(TextInputDialogTest, TextModeOffersTheLastTextSelectedAndOkGivesTheNewText) {
  textBuffer() = "Hello";
  const auto entered = show(kText, [&] {
    EXPECT_EQ(dialog_.windowTitle(), "Enter Text to be Displayed:");
    EXPECT_EQ(dialog_.textBox.text(), "Hello");
    EXPECT_EQ(dialog_.textBox.selectedText(), "Hello");
    dialog_.textBox.setText("World");
    dialog_.okButton.click();
  });
  EXPECT_EQ(entered, "World");
  EXPECT_FALSE(dialog_.isVisible());
}

TEST_F(TextInputDialogTest, CancelAndEscapeGiveNoText) {
  textBuffer() = "Hello";
  EXPECT_EQ(show(kText, [&] { dialog_.cancelButton.click(); }), std::nullopt);
  EXPECT_EQ(dialog_.textBox.text(), "");
  textBuffer() = "Again";
  EXPECT_EQ(show(kText, [&] { QTest::keyClick(&dialog_.textBox, Qt::Key_Escape); }), std::nullopt);
  // A script that leaves the dialog open gives nothing either.
  EXPECT_EQ(show(kText, [] {}), std::nullopt);
}

TEST_F(TextInputDialogTest, TheTextHoldsAtMost255SingleByteCharacters) {
  auto entered = show(kText, [&] {
    dialog_.textBox.setText(QString(300, 'x'));
    dialog_.okButton.click();
  });
  EXPECT_EQ(entered, std::string(255, 'x'));
  // Code page 1252: the euro sign is one byte, a character beyond it is left out.
  entered = show(kText, [&] {
    dialog_.textBox.setText(QString::fromUtf8("\xE2\x82\xAC 5 \xC3\xA9 \xE4\xB8\xAD"));
    dialog_.okButton.click();
  });
  EXPECT_EQ(entered, "\x80 5 \xE9 ");
  textBuffer() = entered.value_or("");
  entered = show(kText, [&] { dialog_.okButton.click(); });  // offered again as it was
  EXPECT_EQ(entered, "\x80 5 \xE9 ");
}

TEST_F(TextInputDialogTest, FileNameModeLeavesTheTextBufferAlone) {
  textBuffer() = "Keep";
  const auto entered = show(kFileName, [&] {
    EXPECT_EQ(dialog_.windowTitle(), "Enter File Name:");
    EXPECT_EQ(dialog_.textBox.text(), "");
    dialog_.textBox.setText("Invoice");
    dialog_.okButton.click();
  });
  EXPECT_EQ(entered, "Invoice");
  EXPECT_EQ(dialog_.textBox.text(), "");
  const auto cancelled = show(kFileName, [&] {
    dialog_.textBox.setText("Other");
    dialog_.cancelButton.click();
  });
  EXPECT_EQ(cancelled, std::nullopt);
  EXPECT_EQ(textBuffer(), "Keep");
}

TEST_F(TextInputDialogTest, EnterInTheEditBoxIsOkOnce) {
  int accepted = 0;
  QObject::connect(&dialog_, &QDialog::accepted, [&] { ++accepted; });
  const auto entered = show(kFileName, [&] {
    QTest::keyClicks(&dialog_.textBox, "Typed");
    QTest::keyClick(&dialog_.textBox, Qt::Key_Return);
  });
  EXPECT_EQ(entered, "Typed");
  EXPECT_EQ(accepted, 1);
}

}  // namespace
}  // namespace vellix
