/*
 * Tests the message box at two levels: with a ScriptedMessages that records requests and supplies
 * the answers, and with a real QMessageBox. The real box holds its caller in a modal loop, so a
 * timer set beforehand has to find it, read it and press a button. The default caption comes from
 * the application's display name, which is global, so a fixture sets that name and puts the old
 * one back.
 */
#include "platform/ui/message_box.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "platform/ui/message_script.h"

namespace {

using platform::MessageButtons;
using platform::MessageKind;
using platform::MessageResult;

// Gives the application the program's title for one test.
class TitledApp : public testing::Test {
 protected:
  void SetUp() override {
    previous_ = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName("Vellix");
  }
  void TearDown() override { QGuiApplication::setApplicationDisplayName(previous_); }

 private:
  QString previous_;
};

TEST_F(TitledApp, ScriptRecordsEveryBoxWithTheApplicationTitleAsDefaultCaption) {
  platform::ScriptedMessages messages;
  // Neither buttons nor a caption are given, so the recorded request must have them filled in: Ok
  // and the application's title.
  platform::MessageBox(MessageKind::Warning, "Careful");
  platform::MessageBox(MessageKind::Confirmation, "Delete it?", MessageButtons::YesNo);
  platform::MessageBox(MessageKind::Information, "Done", MessageButtons::Ok, "About");

  ASSERT_EQ(messages.shown().size(), 3u);
  const platform::MessageRequest& warning = messages.shown()[0];
  EXPECT_EQ(warning.kind, MessageKind::Warning);
  EXPECT_EQ(warning.text, "Careful");
  EXPECT_EQ(warning.buttons, MessageButtons::Ok);
  EXPECT_EQ(warning.caption, "Vellix");
  EXPECT_EQ(messages.shown()[1].kind, MessageKind::Confirmation);
  EXPECT_EQ(messages.shown()[1].buttons, MessageButtons::YesNo);
  EXPECT_EQ(messages.last().caption, "About");
  EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Careful", "Delete it?", "Done"}));
}

TEST(MessageScriptTest, YesNoBoxesTakeTheQueuedAnswersAndOkBoxesDoNot) {
  platform::ScriptedMessages messages;
  // Answers are used in the order they were queued: No, Yes and No go to the first three
  // questions, and the OK box between them takes none.
  messages.answer(MessageResult::No);
  messages.answer(MessageResult::Yes);
  messages.answer(MessageResult::No);

  EXPECT_EQ(platform::MessageBox(MessageKind::Confirmation, "1?", MessageButtons::YesNo),
            MessageResult::No);
  // An OK box can only be answered OK and leaves the queue alone.
  EXPECT_EQ(platform::MessageBox(MessageKind::Information, "note"), MessageResult::Ok);
  EXPECT_EQ(platform::MessageBox(MessageKind::Confirmation, "2?", MessageButtons::YesNo),
            MessageResult::Yes);
  EXPECT_EQ(platform::MessageBox(MessageKind::Confirmation, "3?", MessageButtons::YesNo),
            MessageResult::No);
  // Nothing queued: the user agrees.
  EXPECT_EQ(platform::MessageBox(MessageKind::Confirmation, "4?", MessageButtons::YesNo),
            MessageResult::Yes);
  // Four questions and one note: a box is recorded whether its answer was queued or not.
  EXPECT_EQ(messages.shown().size(), 5u);
}

TEST(MessageScriptTest, ScriptsNestAndRestoreTheHandlerTheyReplaced) {
  platform::ScriptedMessages outer;
  {
    // The inner script takes over the global handler when constructed and gives it back at the end
    // of its block. Scripts therefore have to end in the reverse order of their creation.
    platform::ScriptedMessages inner;
    platform::MessageBox(MessageKind::Information, "inner");
    EXPECT_EQ(inner.texts(), std::vector<std::string>{"inner"});
  }
  platform::MessageBox(MessageKind::Information, "outer");
  EXPECT_EQ(outer.texts(), std::vector<std::string>{"outer"});
}

// The real box, pressed by a timer inside its own loop: kind, caption, text
// and buttons reach the QMessageBox, and its answer comes back.
// Runs `act` on the real message box once it is up inside its own loop.
void WhenBoxIsUp(std::function<void(QMessageBox&)> act) {
  // The timer fires after this function has returned, so act is captured by value. Whatever act
  // itself refers to must live until the box has been answered.
  QTimer::singleShot(0, [act] {
    // The timer may fire before the box is up. The lookup then gives null and a new timer is set,
    // which repeats until a box appears.
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
      act(*box);
    else
      WhenBoxIsUp(act);
  });
}

// What the box showed, copied while it is up so that the checks can run after MessageBox has
// returned.
struct Pressed {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString title, text;
  QMessageBox::StandardButtons buttons;
};

TEST_F(TitledApp, RealBoxShowsTheRequestAndReturnsThePressedButton) {
  struct Case {
    MessageKind kind;
    MessageButtons buttons;
    QMessageBox::StandardButton press;
    QMessageBox::Icon icon;
    MessageResult result;
  };
  // Yes and No have a row each, so a result that ignored the pressed button would fail one of
  // them.
  const Case cases[] = {
      {MessageKind::Warning, MessageButtons::Ok, QMessageBox::Ok, QMessageBox::Warning,
       MessageResult::Ok},
      {MessageKind::Information, MessageButtons::Ok, QMessageBox::Ok, QMessageBox::Information,
       MessageResult::Ok},
      {MessageKind::Confirmation, MessageButtons::YesNo, QMessageBox::Yes, QMessageBox::Question,
       MessageResult::Yes},
      {MessageKind::Confirmation, MessageButtons::YesNo, QMessageBox::No, QMessageBox::Question,
       MessageResult::No},
      {MessageKind::Error, MessageButtons::Ok, QMessageBox::Ok, QMessageBox::Critical,
       MessageResult::Ok},
  };
  for (const Case& c : cases) {
    Pressed seen;
    // Has to be set up before MessageBox is called, because that call does not return until a
    // button is pressed.
    WhenBoxIsUp([&](QMessageBox& box) {
      // Read before the click, since the click ends the box.
      seen = {box.icon(), box.windowTitle(), box.text(), box.standardButtons()};
      box.button(c.press)->click();
    });
    EXPECT_EQ(platform::MessageBox(c.kind, "Some text", c.buttons), c.result);
    EXPECT_EQ(seen.icon, c.icon);
    EXPECT_EQ(seen.title, "Vellix");
    EXPECT_EQ(seen.text, "Some text");
    // The OK arm is wrapped so that both arms are sets of buttons, the type that standardButtons()
    // returns.
    const auto expected = c.buttons == MessageButtons::YesNo
                              ? QMessageBox::Yes | QMessageBox::No
                              : QMessageBox::StandardButtons(QMessageBox::Ok);
    EXPECT_EQ(seen.buttons, expected);
  }
}

TEST(MessageBoxTest, ClosingAYesNoBoxAnswersNo) {
  bool closed = false;
  WhenBoxIsUp([&](QMessageBox& box) {
    box.close();
    // A box that refuses to close stays visible. The click on No then ends its loop, and the test
    // fails at its last check instead of waiting without end.
    closed = !box.isVisible();
    if (!closed) box.button(QMessageBox::No)->click();  // do not hang the test
  });
  EXPECT_EQ(platform::MessageBox(MessageKind::Confirmation, "Sure?", MessageButtons::YesNo),
            MessageResult::No);
  // The answer alone proves little, because the fallback click gives No as well; this flag shows
  // that the close itself ended the box.
  EXPECT_TRUE(closed);
}

}  // namespace
