/*
 * Drives the text input dialog through its real controls and checks what it leaves in the editor
 * state. Each test fills the buffer it cares about, then show sets DialogMode, registers a script
 * that plays the user and runs the dialog modally; results are read after it closes. Mode 0 edits
 * TextBuffer and mode 1 EnteredFileName.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>
#include <string>

#include "editor/editor_state.h"
#include "editor/label_files_state.h"
#include "platform/ui/modal.h"
#include "text/text_input_dialog.h"

namespace vellix {
namespace {

class TextInputDialogTest : public ::testing::Test {
 protected:
  // Editor() is shared between tests, so state left by an earlier one is cleared here. The dialog
  // is a member and already built by now.
  void SetUp() override {
    ResetEditor();
    LabelFileVariables(Editor()) = {};
  }
  void TearDown() override { LabelFileVariables(Editor()) = {}; }

  // Shows the dialog in `mode`; `act` stands in for the user.
  template <class Act>
  void show(int mode, Act act) {
    Editor().DialogMode = mode;
    // The script has to be in place before ShowModal, which does not return until the dialog is
    // closed.
    platform::ScopedModalScript script([&](QDialog&) { act(); });
    platform::ShowModal(dialog_);
  }

  std::string& textBuffer() { return Editor().TextBuffer; }
  std::string& enteredFileName() { return LabelFileVariables(Editor()).EnteredFileName; }

  TextInputDialog dialog_{Editor()};
};

TEST_F(TextInputDialogTest, TextModeOffersTheLastTextSelectedAndOkReplacesIt) {
  textBuffer() = "Hello";
  show(0, [&] {
    EXPECT_EQ(dialog_.windowTitle(), "Enter Text to be Displayed:");
    EXPECT_EQ(dialog_.textBox.text(), "Hello");
    // Selected text is replaced by the first key the user types.
    EXPECT_EQ(dialog_.textBox.selectedText(), "Hello");
    dialog_.textBox.setText("World");
    dialog_.okButton.click();
  });
  EXPECT_EQ(textBuffer(), "World");
  EXPECT_FALSE(dialog_.isVisible());
}

TEST_F(TextInputDialogTest, CancelAndEscapeEmptyTheTextBuffer) {
  textBuffer() = "Hello";
  show(0, [&] { dialog_.cancelButton.click(); });
  EXPECT_EQ(textBuffer(), "");
  EXPECT_EQ(dialog_.textBox.text(), "");
  // The first cancel emptied the buffer, so it is filled again; otherwise the Escape check would
  // pass without Escape doing anything.
  textBuffer() = "Again";
  show(0, [&] { QTest::keyClick(&dialog_.textBox, Qt::Key_Escape); });
  EXPECT_EQ(textBuffer(), "");
}

TEST_F(TextInputDialogTest, TheTextBufferHoldsAtMost255SingleByteCharacters) {
  show(0, [&] {
    dialog_.textBox.setText(QString(300, 'x'));
    dialog_.okButton.click();
  });
  EXPECT_EQ(textBuffer(), std::string(255, 'x'));
  // Code page 1252: the euro sign is one byte, a character beyond it is left out.
  show(0, [&] {
    dialog_.textBox.setText(QString::fromUtf8("\xE2\x82\xAC 5 \xC3\xA9 \xE4\xB8\xAD"));
    dialog_.okButton.click();
  });
  // Three UTF-8 bytes of euro sign become 0x80 and two of e acute become 0xE9. The last character
  // is dropped but the space before it stays, which leaves six bytes.
  EXPECT_EQ(textBuffer(), "\x80 5 \xE9 ");
  show(0, [&] { dialog_.okButton.click(); });  // offered again as it was
  EXPECT_EQ(textBuffer(), "\x80 5 \xE9 ");
}

TEST_F(TextInputDialogTest, FileNameModeLeavesTheTextBufferAlone) {
  textBuffer() = "Keep";
  show(1, [&] {
    EXPECT_EQ(dialog_.windowTitle(), "Enter File Name:");
    EXPECT_EQ(dialog_.textBox.text(), "");
    dialog_.textBox.setText("Invoice");
    dialog_.okButton.click();
  });
  EXPECT_EQ(enteredFileName(), "Invoice");
  EXPECT_EQ(dialog_.textBox.text(), "");
  show(1, [&] {
    dialog_.textBox.setText("Other");
    dialog_.cancelButton.click();
  });
  // Cancel also clears the name accepted earlier: neither "Other" nor "Invoice" remains.
  EXPECT_EQ(enteredFileName(), "");
  EXPECT_EQ(textBuffer(), "Keep");
}

TEST_F(TextInputDialogTest, EnterInTheEditBoxIsOkOnce) {
  int accepted = 0;
  // Counting the signal shows whether one Return closes the dialog by two routes, such as the edit
  // box and the default button.
  QObject::connect(&dialog_, &QDialog::accepted, [&] { ++accepted; });
  show(1, [&] {
    QTest::keyClicks(&dialog_.textBox, "Typed");
    QTest::keyClick(&dialog_.textBox, Qt::Key_Return);
  });
  EXPECT_EQ(enteredFileName(), "Typed");
  EXPECT_EQ(accepted, 1);
}

}  // namespace
}  // namespace vellix
