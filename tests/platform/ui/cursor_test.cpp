/*
 * Checks that the platform's cursor functions keep at most one entry on Qt's override cursor
 * stack. That stack belongs to the whole application, so a test has to leave it empty or it would
 * upset the next one.
 */
#include "platform/ui/cursor.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>

namespace {

// How many override cursors are pushed; leaves none behind.
int PopAllOverrides() {
  int depth = 0;
  // The bound of 100 ends the loop even if restoring fails to shrink the stack.
  for (; QGuiApplication::overrideCursor() && depth < 100; ++depth)
    QGuiApplication::restoreOverrideCursor();
  return depth;
}

TEST(CursorTest, EachCursorReplacesTheLastInsteadOfStacking) {
  platform::SetAppCursor(QCursor(Qt::CrossCursor));
  platform::SetWaitCursor();
  platform::SetAppCursor(QCursor(Qt::IBeamCursor));
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::IBeamCursor);
  // Three cursors were set, so stacking would give 3 here. Popping also cleans up for the next
  // test.
  EXPECT_EQ(PopAllOverrides(), 1);
}

TEST(CursorTest, WaitCursorIsTheHourglassAndRestoreLeavesNoOverride) {
  platform::SetWaitCursor();
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  platform::RestoreAppCursor();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  platform::RestoreAppCursor();  // nothing to restore: no harm
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(CursorTest, CustomBitmapCursorsKeepTheirHotspot) {
  QPixmap picture(32, 32);
  picture.fill(Qt::black);
  platform::SetAppCursor(QCursor(picture, 8, 22));
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(8, 22));
  platform::RestoreAppCursor();
  EXPECT_EQ(PopAllOverrides(), 0);
}

}  // namespace
