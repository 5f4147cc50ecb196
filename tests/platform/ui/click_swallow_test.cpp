#include "platform/ui/click_swallow.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTest>
#include <QWidget>

namespace {

class PressCounter : public QWidget {
 public:
  int presses = 0;
  int releases = 0;

 protected:
  void mousePressEvent(QMouseEvent*) override { ++presses; }
  void mouseDoubleClickEvent(QMouseEvent*) override { ++presses; }
  void mouseReleaseEvent(QMouseEvent*) override { ++releases; }
};

class ClickSwallow : public ::testing::Test {
 protected:
  void SetUp() override {
    interval_ = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(100);
    below.resize(100, 100);
    below.show();
  }
  void TearDown() override { QGuiApplication::styleHints()->setMouseDoubleClickInterval(interval_); }

  PressCounter below;  // the canvas under a picker that closed on a press
  int interval_ = 0;
};

TEST_F(ClickSwallow, TheRestOfADoubleClickIsDroppedALaterClickIsNot) {
  platform::SwallowRestOfClick();
  QTest::mouseRelease(&below, Qt::LeftButton, {}, {10, 10});
  QTest::qWait(50);
  QTest::mousePress(&below, Qt::LeftButton, {}, {10, 10});  // the second click
  QTest::mouseRelease(&below, Qt::LeftButton, {}, {10, 10});
  EXPECT_EQ(below.presses, 0);
  EXPECT_EQ(below.releases, 0);
  QTest::qWait(250);
  QTest::mouseClick(&below, Qt::LeftButton, {}, {10, 10});
  EXPECT_EQ(below.presses, 1);
  EXPECT_EQ(below.releases, 1);
}

TEST_F(ClickSwallow, AButtonHeldLongKeepsItsReleaseAway) {
  QTest::mousePress(&below, Qt::LeftButton, {}, {10, 10});
  EXPECT_EQ(below.presses, 1);
  platform::SwallowRestOfClick();  // the picker closed on that press
  QTest::qWait(250);               // longer than a double click: still held
  QTest::mouseRelease(&below, Qt::LeftButton, {}, {10, 10});
  EXPECT_EQ(below.releases, 0);
  QTest::qWait(250);
  QTest::mouseClick(&below, Qt::LeftButton, {}, {20, 20});
  EXPECT_EQ(below.presses, 2);
}

// The release aimed at the closed picker's window can be lost with it: the
// next click, later than a double click could come, must still go through.
TEST_F(ClickSwallow, AClickAfterALostReleaseIsNotDropped) {
  QTest::mousePress(&below, Qt::LeftButton, {}, {10, 10});
  platform::SwallowRestOfClick();  // the picker closed on that press; its release never comes
  QTest::qWait(250);
  QTest::mouseClick(&below, Qt::LeftButton, {}, {20, 20});
  EXPECT_EQ(below.presses, 2);
  EXPECT_EQ(below.releases, 1);
}

}  // namespace
