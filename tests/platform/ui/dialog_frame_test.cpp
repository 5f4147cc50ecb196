#include "platform/ui/dialog_frame.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>
#include <QWidget>

namespace {

using platform::DialogButtons;
using platform::DialogPlace;

TEST(DialogFrame, TheTitleBarOffersOnlyTheButtonsAsked) {
  struct Case {
    DialogButtons buttons;
    bool close, maximise;
  };
  for (const Case c : {Case{DialogButtons::None, false, false}, Case{DialogButtons::Close, true, false},
                       Case{DialogButtons::CloseAndMaximize, true, true}}) {
    QWidget owner;
    QDialog dialog(&owner);
    platform::SetDialogFrame(dialog, c.buttons);
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_EQ(dialog.parentWidget(), &owner);  // transient for the owner's window
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(bool(flags & Qt::WindowCloseButtonHint), c.close);
    EXPECT_EQ(bool(flags & Qt::WindowMaximizeButtonHint), c.maximise);
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);  // no buttons added by Qt
  }
}

TEST(DialogFrame, ADialogPlacedAtAPointShowsThereEveryTime) {
  QWidget owner;
  QDialog dialog(&owner);
  dialog.setFixedSize(200, 100);
  platform::SetDialogFrame(dialog, DialogButtons::Close, DialogPlace::At(82, 100));
  for (int showing = 0; showing < 3; ++showing) {
    dialog.show();
    EXPECT_EQ(dialog.frameGeometry().topLeft(), QPoint(82, 100)) << showing;
    dialog.move(300, 300);  // the user drags it away
    dialog.hide();
  }
}

TEST(DialogFrame, AMinimisedDialogComesBackWithItsOwner) {
  QWidget owner;
  owner.show();
  QDialog dialog(&owner);
  platform::SetDialogFrame(dialog, DialogButtons::None);
  dialog.show();
  // What openbox does: the dialog and the window it belongs to go together.
  owner.setWindowState(Qt::WindowMinimized);
  dialog.setWindowState(Qt::WindowMinimized);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !(dialog.windowState() & Qt::WindowMinimized); }, 1000));
  EXPECT_FALSE(owner.windowState() & Qt::WindowMinimized);
  EXPECT_TRUE(dialog.isVisible());

  // A hidden dialog leaves its owner as the user left it.
  dialog.hide();
  owner.setWindowState(Qt::WindowMinimized);
  QTest::qWait(50);
  EXPECT_TRUE(owner.windowState() & Qt::WindowMinimized);
}

TEST(DialogFrame, AMessageBoxBelongsToTheMainWindowWhenNoneIsActive) {
  QWidget main;
  main.show();
  QDialog dialog(&main);
  dialog.show();
  dialog.hide();  // the dialog that was active is gone
  EXPECT_EQ(platform::OwnerWindow(), &main);
  main.hide();
  EXPECT_EQ(platform::OwnerWindow(), nullptr);
}

}  // namespace
