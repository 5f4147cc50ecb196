/*
 * Checks how failures become messages: the wording of the standard errors, their display in an
 * error box, and the places where an exception is caught. The inner catch is Guarded or
 * GuardedSlot around a handler; behind it stands the Application object, which catches what
 * escapes from event delivery. A ScriptedMessages on the stack takes the boxes in place of the
 * screen, so a test can read back what the user would have seen. The helper classes fail once or
 * for one event type, which lets a test show that later input still gets through.
 */
#include "platform/ui/error.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <new>
#include <stdexcept>

#include "platform/ui/application.h"
#include "platform/ui/message_script.h"

namespace {

using platform::MessageButtons;
using platform::MessageKind;

TEST(ErrorTest, StandardFailuresAreWordedAsThePlatformWordsThem) {
  const struct {
    platform::Error error;
    const char* text;
  } cases[] = {
      {platform::CannotOpenFile("/x/b1.kdt"), "Cannot open file \"/x/b1.kdt\"."},
      {platform::CannotOpenFile("/x/b1.kdt", "No such file or directory."),
       "Cannot open file \"/x/b1.kdt\". No such file or directory."},
      {platform::CannotCreateFile("/x/user/5260Ka.BMP"),
       "Cannot create file \"/x/user/5260Ka.BMP\"."},
      {platform::CannotCreateFile("/x/a.BMP", "Permission denied."),
       "Cannot create file \"/x/a.BMP\". Permission denied."},
      {platform::NotAnInteger("12a"), "'12a' is not a valid integer value"},
      {platform::NotAnInteger(""), "'' is not a valid integer value"},
      {platform::NotAFloat("2,6x"), "'2,6x' is not a valid floating point value"},
      {platform::ListIndexOutOfBounds(-1), "List index out of bounds (-1)"},
      {platform::ListIndexOutOfBounds(12), "List index out of bounds (12)"},
  };
  // The texts must match to the character: the file messages end in a full stop, with a given
  // reason following after a space, while the number and index messages have none.
  for (const auto& c : cases) EXPECT_STREQ(c.error.what(), c.text);
}

TEST(ErrorTest, ReportErrorShowsAnErrorBoxWithOk) {
  platform::ScriptedMessages messages;
  platform::ReportError(platform::NotAFloat("abc"));
  // The what() text of bad_alloc is up to the standard library, so the box is expected to carry a
  // fixed wording instead.
  platform::ReportError(std::bad_alloc());
  ASSERT_EQ(messages.shown().size(), 2u);
  EXPECT_EQ(messages.shown()[0].kind, MessageKind::Error);
  EXPECT_EQ(messages.shown()[0].buttons, MessageButtons::Ok);
  EXPECT_EQ(messages.shown()[0].text, "'abc' is not a valid floating point value");
  EXPECT_EQ(messages.shown()[1].text, "Out of memory.");
}

TEST(ErrorTest, ReportErrorNeverThrowsEvenIfTheBoxFails) {
  // The handler is global, so the previous one is kept and put back by hand. EXPECT_NO_THROW does
  // not leave the test when it fails, so the restore runs in that case as well.
  platform::MessageHandler previous = platform::SetMessageHandler(
      [](const platform::MessageRequest&) -> platform::MessageResult {
        throw std::runtime_error("no box");
      });
  EXPECT_NO_THROW(platform::ReportError(std::runtime_error("x")));
  platform::SetMessageHandler(std::move(previous));
}

TEST(ErrorTest, GuardedReportsAndStopsOnlyTheHandler) {
  platform::ScriptedMessages messages;
  int stepsDone = 0;
  // The exception ends the lambda but is turned into a box inside Guarded, so control returns here
  // with stepsDone at 1.
  platform::Guarded([&] {
    ++stepsDone;
    throw platform::ListIndexOutOfBounds(3);
    ++stepsDone;  // never reached: the command stops where it failed
  });
  EXPECT_EQ(stepsDone, 1);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"List index out of bounds (3)"});
}

// A button whose click handler fails on its first press only.
class FailingOnce : public QPushButton {
 public:
  int clicks = 0;
  void fail() {
    // The count goes up before the throw, so the failed press is counted too: two presses give
    // clicks 2 and one failure.
    if (++clicks == 1) throw platform::CannotOpenFile("/missing/b1.kdt");
  }
};

TEST(ErrorTest, GuardedSlotReportsWithoutTheFailureLeavingTheSlot) {
  platform::ScriptedMessages messages;
  FailingOnce button;
  // This handler takes the bool that clicked carries, while the one in the mouse click test takes
  // nothing; GuardedSlot has to accept both.
  QObject::connect(&button, &QPushButton::clicked, &button,
                   platform::GuardedSlot([&](bool) { button.fail(); }));
  // click() emits directly, with no event around it: only the slot's own
  // guard stands between the failure and the test.
  button.click();
  button.click();
  EXPECT_EQ(button.clicks, 2);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Cannot open file \"/missing/b1.kdt\"."});
}

TEST(ApplicationTest, TestsRunInsideTheProgramsApplicationObject) {
  // The tests below depend on this, because the catch around event delivery belongs to
  // platform::Application. The cast gives null for an application object of another class.
  ASSERT_NE(qobject_cast<platform::Application*>(QCoreApplication::instance()), nullptr);
}

TEST(ApplicationTest, FailureInAGuardedClickSlotIsShownAndTheButtonGoesOn) {
  platform::ScriptedMessages messages;
  FailingOnce button;
  button.resize(80, 24);
  button.show();
  QObject::connect(&button, &QPushButton::clicked, &button,
                   platform::GuardedSlot([&] { button.fail(); }));

  // Here clicked is emitted from inside Qt's mouse handling, so the application's catch lies
  // around the slot's guard. Exactly one box shows that the failure is not reported twice.
  QTest::mouseClick(&button, Qt::LeftButton);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.last().kind, MessageKind::Error);
  EXPECT_EQ(messages.last().text, "Cannot open file \"/missing/b1.kdt\".");

  // The next event is handled as usual, and the button is not stuck down.
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(button.clicks, 2);
  EXPECT_FALSE(button.isDown());
  EXPECT_EQ(messages.shown().size(), 1u);
}

// A widget whose mouse handler fails on its first press only.
class FailingWidget : public QWidget {
 public:
  int presses = 0;

 protected:
  void mousePressEvent(QMouseEvent*) override {
    if (++presses == 1) throw platform::NotAnInteger("x1");
  }
};

// The application's catch is the backstop for handlers nobody guarded. The
// failure still crosses Qt's own frames, which then do not free their
// temporaries (a few bytes, reported by the leak checker): hence GuardedSlot.
#if defined(__SANITIZE_ADDRESS__)
#define SKIP_WHEN_LEAKS_ARE_CHECKED() GTEST_SKIP() << "Qt leaks when a failure crosses it"
#else
#define SKIP_WHEN_LEAKS_ARE_CHECKED() (void)0
#endif

TEST(ApplicationTest, FailureInAnUnguardedHandlerIsShownAndTheProgramGoesOn) {
  // GTEST_SKIP returns from the test body, so this stands first, before a failure can be thrown.
  SKIP_WHEN_LEAKS_ARE_CHECKED();
  platform::ScriptedMessages messages;
  FailingWidget widget;
  widget.resize(40, 40);
  widget.show();
  FailingOnce button;
  button.resize(80, 24);
  button.show();
  // Connected without GuardedSlot on purpose: the failure has to travel out of the click and up to
  // the application.
  QObject::connect(&button, &QPushButton::clicked, &button, [&] { button.fail(); });

  QTest::mouseClick(&widget, Qt::LeftButton);
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(messages.texts(), (std::vector<std::string>{"'x1' is not a valid integer value",
                                                        "Cannot open file \"/missing/b1.kdt\"."}));

  // The second round does not fail, so both counters reach 2 while the number of boxes stays at 2.
  QTest::mouseClick(&widget, Qt::LeftButton);
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(widget.presses, 2);
  EXPECT_EQ(button.clicks, 2);
  EXPECT_FALSE(button.isDown());
  EXPECT_EQ(messages.shown().size(), 2u);
}

// An object whose event handler fails for one kind of event.
class FailingReceiver : public QObject {
 public:
  // Both types lie above QEvent::User, the range Qt leaves to programs, so Qt's own events do not
  // trigger the failure or the count.
  static inline const QEvent::Type kFail = static_cast<QEvent::Type>(QEvent::User + 1);
  static inline const QEvent::Type kCount = static_cast<QEvent::Type>(QEvent::User + 2);
  int counted = 0;

  bool event(QEvent* e) override {
    if (e->type() == kFail) throw platform::NotAnInteger("K7");
    if (e->type() == kCount) {
      ++counted;
      return true;
    }
    return QObject::event(e);
  }
};

TEST(ApplicationTest, FailureInAnEventHandlerIsShownAndLaterEventsStillArrive) {
  platform::ScriptedMessages messages;
  FailingReceiver receiver;

  QEvent fail(FailingReceiver::kFail);
  // sendEvent delivers at once and returns the handler's answer. When the handler throws there is
  // no answer, and false, meaning not handled, is expected in its place.
  EXPECT_FALSE(QCoreApplication::sendEvent(&receiver, &fail));
  // The event queue owns posted events and deletes them, hence new here and a stack object for
  // sendEvent above.
  QCoreApplication::postEvent(&receiver, new QEvent(FailingReceiver::kFail));
  QCoreApplication::postEvent(&receiver, new QEvent(FailingReceiver::kCount));
  // The failing event is first in the queue, and its failure must not keep the counted one from
  // arriving. With the direct send above, that makes two boxes and a count of 1.
  QCoreApplication::sendPostedEvents(&receiver);

  EXPECT_EQ(messages.texts(), (std::vector<std::string>{"'K7' is not a valid integer value",
                                                        "'K7' is not a valid integer value"}));
  EXPECT_EQ(receiver.counted, 1);
}

TEST(ApplicationTest, FailureInATimerHandlerIsShown) {
  platform::ScriptedMessages messages;
  bool later = false;
  QTimer::singleShot(0, [] { throw platform::NotAFloat("1.2.3"); });
  QTimer::singleShot(0, [&] { later = true; });
  // qWaitFor runs the event loop until later is set or a second has passed. The exception of the
  // other timer must not end that loop.
  EXPECT_TRUE(QTest::qWaitFor([&] { return later; }, 1000));
  EXPECT_EQ(messages.texts(),
            std::vector<std::string>{"'1.2.3' is not a valid floating point value"});
}

TEST(ApplicationTest, AFailureThatIsNotAStandardExceptionIsShownToo) {
  platform::ScriptedMessages messages;
  FailingReceiver receiver;
  // A thrown int has no what() to show, so a general sentence is expected.
  QObject::connect(&receiver, &QObject::objectNameChanged, &receiver, [] { throw 42; });
  // The name is changed from a timer so that the throw happens beneath event delivery, where the
  // application can catch it. Changed directly, it would throw straight into the test.
  QTimer::singleShot(0, &receiver, [&] { receiver.setObjectName("x"); });
  QCoreApplication::processEvents();
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"An unexpected error occurred."});
}

}  // namespace
